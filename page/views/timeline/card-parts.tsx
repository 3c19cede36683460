// Small pieces shared by the timeline's cards.
import type { ReactNode } from 'react';
import type { Project } from '../../store/records';
import { findProject } from './model';

/** A switch track with the theme's toggle classes; the whole control is one button. */
export function Switch({
  on,
  label,
  onToggle,
  className = '',
}: {
  on: boolean;
  label: string;
  onToggle: () => void;
  className?: string;
}) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      onClick={onToggle}
      className={`inline-flex items-center gap-2 text-xs font-bold text-muted ${className}`}
    >
      <span
        className={`toggle-track relative inline-block h-5 w-9 shrink-0${on ? ' is-active' : ''}`}
      >
        <span className="toggle-thumb absolute left-0.5 top-0.5 h-3.5 w-3.5" />
      </span>
      <span>{label}</span>
    </button>
  );
}

/** The project's colour dot and client name, when the id names a known project. */
export function ProjectBadge({
  projects,
  projectId,
}: {
  projects: readonly Project[];
  projectId: string | undefined;
}) {
  const project = findProject(projects, projectId);
  if (!project) return null;
  return (
    <div className="mb-2 flex justify-end">
      <span
        className="duration-badge inline-flex items-center gap-1.5 px-2 py-0.5 text-[10px] font-bold tracking-wide text-muted"
        data-testid="project-badge"
      >
        <span className={`inline-block h-2 w-2 rounded-full ${project.color}`} />
        {project.client}
      </span>
    </div>
  );
}

/** The round marker that sits on the timeline's line. */
export function Marker({ className, children }: { className: string; children: ReactNode }) {
  return (
    <div
      className={`absolute left-5 top-4 z-10 flex h-9 w-9 -translate-x-1/2 items-center justify-center rounded-full border-2 text-[10px] font-black uppercase md:left-1/2 ${className}`}
      data-testid="marker"
    >
      {children}
    </div>
  );
}
