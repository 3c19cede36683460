// A run of related entries shown as one card; members are listed on demand.
import { memo } from 'react';
import { ChevronRight, Layers, Trash2 } from 'lucide-react';
import { appStore } from '../../store/app-store';
import type { Project, Tag, Task } from '../../store/records';
import { Marker, ProjectBadge } from './card-parts';
import {
  cardDurationText,
  deleteEntryName,
  clusterRangeText,
  clusterTaskText,
  isFullyVerified,
  tagChips,
  type WorkCluster,
} from './model';

export function ClusterMarker({ cluster }: { cluster: WorkCluster }) {
  const look = isFullyVerified(cluster)
    ? 'border-emerald-500 bg-emerald-500 text-white'
    : 'border-amber-500 bg-amber-500 text-white';
  return (
    <Marker className={look}>
      <Layers size={16} />
    </Marker>
  );
}

interface ClusterCardProps {
  cluster: WorkCluster;
  /** Whether the members are shown: kept by the list, which outlives a card scrolled out. */
  open: boolean;
  onOpenChange: (open: boolean) => void;
  projects: readonly Project[];
  tasks: readonly Task[];
  tags: readonly Tag[];
}

function ClusterCardImpl({ cluster, open, onOpenChange, projects, tasks, tags }: ClusterCardProps) {
  return (
    <article className="timeline-card" data-testid="cluster-card" data-cluster-id={cluster.id}>
      <ProjectBadge projects={projects} projectId={cluster.projectId} />
      <div className="mb-2 flex items-center justify-between gap-2 text-xs font-bold text-muted">
        <span>{clusterRangeText(cluster)}</span>
        <span className="duration-badge px-2 py-0.5 text-main">
          {cardDurationText(cluster.durationMinutes)}
        </span>
      </div>
      <h3 className="text-base font-black text-main">Work Cluster (Sesja Tematyczna)</h3>
      <div className="mt-2 flex flex-wrap items-center gap-1.5 text-xs text-muted">
        <span className="font-bold">Aplikacje:</span>
        {cluster.applications.map((app) => (
          <span key={app} className="duration-badge px-2 py-0.5 text-[10px] font-bold text-main">
            {app}
          </span>
        ))}
      </div>
      <details
        className="mt-3"
        open={open}
        onToggle={(event) => onOpenChange((event.currentTarget as HTMLDetailsElement).open)}
      >
        <summary className="flex cursor-pointer list-none items-center gap-1 text-xs font-bold text-purple-400">
          <ChevronRight
            size={14}
            className={`transition-transform ${open ? 'rotate-90' : ''}`}
            aria-hidden
          />
          {`Pokaż ${cluster.entries.length} składowych`}
        </summary>
        <ul className="mt-2 space-y-1.5">
          {cluster.entries.map((member) => {
            const chips = tagChips(tags, member.tags);
            const hasTags = member.tags !== undefined && member.tags.length > 0;
            return (
              <li
                key={member.id}
                className="group flex items-start justify-between gap-2 text-xs"
                data-testid="cluster-member"
              >
                <div className="min-w-0">
                  <p className="truncate text-main">
                    <b>{member.application}</b>
                    {' - '}
                    {member.windowTitle}{' '}
                    <span className="text-muted">({member.durationMinutes}m)</span>
                  </p>
                  {(member.taskId !== undefined || hasTags) && (
                    <p className="text-[10px] text-muted">
                      {clusterTaskText(tasks, member.taskId)}
                      {chips.map((chip, i) => (
                        <span key={i} className="duration-badge ml-1 px-1">
                          {chip}
                        </span>
                      ))}
                    </p>
                  )}
                </div>
                <button
                  type="button"
                  title="Usuń składową"
                  aria-label={deleteEntryName(member, true)}
                  className="shrink-0 text-zinc-400 opacity-0 transition-opacity hover:text-red-400 focus:opacity-100 group-hover:opacity-100"
                  onClick={() => appStore.getState().deleteEntry(member.id)}
                >
                  <Trash2 size={12} />
                </button>
              </li>
            );
          })}
        </ul>
      </details>
    </article>
  );
}

export const ClusterCard = memo(ClusterCardImpl);
