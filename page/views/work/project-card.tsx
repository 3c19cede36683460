// One project card: name and colour, badges, phases with their marks and time,
// the total and the budget block.
import { AlertTriangle, Building2, Check, Pencil, Trash2 } from 'lucide-react';
import type { Project } from '../../store/records';
import { formatDuration } from '../../store/time-helpers';
import {
  billingLabel,
  budgetBlock,
  statusLabel,
  type BudgetTone,
  type ProjectTime,
} from './projects-model';

// Darker shades in the light theme: the 500s are below 4.5:1 on white.
const TONE_TEXT: Record<BudgetTone, string> = {
  over: 'text-red-700 dark:text-red-400',
  warning: 'text-amber-700 dark:text-amber-400',
  normal: 'text-main',
};
const TONE_BAR: Record<BudgetTone, string> = {
  over: 'bg-red-500',
  warning: 'bg-amber-500',
  normal: 'bg-purple-500',
};

function Budget({ project, time }: { project: Project; time: ProjectTime }) {
  const block = budgetBlock(project.budgetHours, time);
  if (!block) return null;
  return (
    <div className="mt-3 space-y-2" data-testid="budget">
      <div className="flex items-center justify-between text-xs font-bold">
        <span className="text-muted">{block.caption}</span>
        <span className={`inline-flex items-center gap-1 ${TONE_TEXT[block.tone]}`}>
          {block.tone === 'warning' && (
            <AlertTriangle size={12} className="animate-pulse" aria-hidden />
          )}
          {block.status}
        </span>
      </div>
      <div className="h-2 w-full overflow-hidden rounded-full bg-zinc-200 dark:bg-white/10">
        <div
          data-testid="budget-bar"
          className={`h-full ${TONE_BAR[block.tone]}`}
          style={{ width: `${block.percent}%` }}
        />
      </div>
      <p
        className={`whitespace-pre-line text-xs ${block.tone === 'over' ? TONE_TEXT.over : 'text-muted'}`}
      >
        {block.note}
        {block.forecast !== undefined && ` ${block.forecast}`}
      </p>
    </div>
  );
}

function Phases({
  project,
  time,
  onToggle,
}: {
  project: Project;
  time: ProjectTime;
  onToggle: (idx: number) => void;
}) {
  const completed = project.completedPhases ?? [];
  return (
    <div className="mt-4">
      <p className="mb-2 text-[10px] font-bold uppercase tracking-wider text-muted">Etapy</p>
      <ul className="space-y-1">
        {project.phases.map((phase, idx) => {
          const done = completed.includes(idx);
          const minutes = time.phaseMinutes.get(idx) ?? 0;
          return (
            <li key={idx}>
              <button
                type="button"
                data-testid="phase-row"
                aria-pressed={done}
                onClick={() => onToggle(idx)}
                className="flex w-full items-center gap-2 rounded px-1 py-1 text-left text-sm hover:bg-zinc-100 dark:hover:bg-white/5"
              >
                <span
                  className={`flex h-4 w-4 shrink-0 items-center justify-center border ${done ? 'border-purple-500 bg-purple-500 text-white' : 'border-zinc-400 dark:border-white/30'}`}
                >
                  {done && <Check size={12} aria-hidden />}
                </span>
                <span
                  className={`flex-1 truncate ${done ? 'text-muted line-through' : 'text-main'}`}
                >
                  {phase}
                </span>
                {minutes > 0 && (
                  <span className="duration-badge px-1.5 py-0.5 text-[10px] font-bold">
                    {formatDuration(minutes * 60)}
                  </span>
                )}
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}

export function ProjectCard({
  project,
  time,
  onEdit,
  onDelete,
  onTogglePhase,
}: {
  project: Project;
  time: ProjectTime;
  onEdit: () => void;
  onDelete: () => void;
  onTogglePhase: (idx: number) => void;
}) {
  const badge = 'inline-flex items-center gap-1 px-2 py-0.5 text-[10px] font-bold duration-badge';
  return (
    <article
      className="glass-panel group relative p-5"
      data-testid="project-card"
      data-project-id={project.id}
    >
      <div className="flex items-start justify-between gap-2">
        <h2 className="flex min-w-0 items-center gap-2 text-lg font-black text-main">
          <span className="truncate">{project.name}</span>
          <span className={`h-2.5 w-2.5 shrink-0 rounded-full ${project.color}`} />
        </h2>
        <div className="absolute right-3 top-3 flex gap-1 opacity-0 transition-opacity group-focus-within:opacity-100 group-hover:opacity-100">
          <button
            type="button"
            aria-label={`Edytuj: ${project.name}`}
            onClick={onEdit}
            className="btn-secondary p-1.5"
          >
            <Pencil size={14} />
          </button>
          <button
            type="button"
            aria-label={`Usuń: ${project.name}`}
            onClick={onDelete}
            className="btn-danger p-1.5"
          >
            <Trash2 size={14} />
          </button>
        </div>
      </div>
      <div className="mt-2 flex flex-wrap gap-1.5 text-muted">
        <span className={badge}>
          <Building2 size={10} aria-hidden /> {project.client || 'Wewnętrzne'}
        </span>
        <span className={badge}>{statusLabel(project.status)}</span>
        <span className={badge}>{billingLabel(project.billingType)}</span>
      </div>
      {project.phases.length > 0 && (
        <Phases project={project} time={time} onToggle={onTogglePhase} />
      )}
      <div className="mt-4 flex items-center justify-between border-t border-zinc-200 pt-3 text-sm dark:border-white/5">
        <span className="text-muted">Całkowity czas</span>
        <span className="font-bold text-main" data-testid="project-total">
          {formatDuration(time.minutes * 60)}
        </span>
      </div>
      <Budget project={project} time={time} />
    </article>
  );
}
