// One entry on the timeline: review, billing, project and phase, rule, delete.
import { memo } from 'react';
import { Check, Trash2 } from 'lucide-react';
import { appStore } from '../../store/app-store';
import type { Project, Tag, Task, TimeEntry } from '../../store/records';
import { Marker, ProjectBadge, Switch } from './card-parts';
import {
  appBadge,
  cardDurationText,
  deleteEntryName,
  entryTaskText,
  findProject,
  phaseOptions,
  projectOptions,
  tagChips,
  timeRangeText,
} from './model';
import { RuleSelect } from './rule-select';

/** The footer's acceptance box, the same in both of its states. */
const ACCEPT_SLOT = 'inline-flex h-7 min-w-[7rem] items-center whitespace-nowrap';

export function EntryMarker({ entry }: { entry: TimeEntry }) {
  // The 700 shade: white badge letters on the lighter greens fall below 4.5:1.
  const look = entry.userVerified
    ? 'border-emerald-700 bg-emerald-700 text-white'
    : 'border-zinc-300 bg-white text-zinc-700 dark:border-white/20 dark:bg-zinc-900 dark:text-zinc-200';
  return <Marker className={look}>{appBadge(entry.application)}</Marker>;
}

interface EntryCardProps {
  entry: TimeEntry;
  projects: readonly Project[];
  tasks: readonly Task[];
  tags: readonly Tag[];
}

function EntryCardImpl({ entry, projects, tasks, tags }: EntryCardProps) {
  const isPrivate = entry.category === 'untracked';
  const isBreak = entry.category === 'break';
  const project = findProject(projects, entry.projectId);
  const phases = phaseOptions(project);
  const chips = tagChips(tags, entry.tags);
  const classes = ['timeline-card'];
  if (isPrivate) classes.push('is-private');
  if (entry.userVerified) classes.push('is-verified');

  return (
    <article className={classes.join(' ')} data-testid="entry-card" data-entry-id={entry.id}>
      {!isPrivate && <ProjectBadge projects={projects} projectId={entry.projectId} />}
      <div className="mb-2 flex items-center justify-between gap-2 text-xs font-bold text-muted">
        <span>{timeRangeText(entry.startTime, entry.endTime)}</span>
        <span className="duration-badge px-2 py-0.5 text-main">
          {cardDurationText(entry.durationMinutes)}
        </span>
      </div>
      {isPrivate ? (
        <div>
          <h3 className="text-base font-black text-main">Czas Niekodowany (Prywatny)</h3>
          <p className="text-xs text-muted">Reguły Ostrev zablokowały zczytywanie szczegółów.</p>
        </div>
      ) : (
        <div>
          <h3 className="text-base font-black text-main">{entry.application}</h3>
          <p className="truncate text-xs text-muted" title={entry.windowTitle}>
            {entry.windowTitle}
          </p>
          {entry.taskId !== undefined && (
            <p className="mt-1 text-xs font-bold text-purple-400">
              {entryTaskText(tasks, entry.taskId)}
            </p>
          )}
          {chips.length > 0 && (
            <div className="mt-1 flex flex-wrap gap-1">
              {chips.map((chip, i) => (
                <span key={i} className="duration-badge px-1.5 text-[10px] font-bold text-muted">
                  {chip}
                </span>
              ))}
            </div>
          )}
          {isBreak ? (
            <p className="mt-2 text-xs font-bold text-muted">Czas Przerwy</p>
          ) : (
            <Switch
              className="mt-3"
              on={entry.isBillable !== false}
              label="Billable"
              onToggle={() =>
                appStore.getState().updateEntryBillable(entry.id, entry.isBillable === false)
              }
            />
          )}
        </div>
      )}
      {!isBreak && (
        <div className="mt-3 flex flex-col gap-2">
          <select
            aria-label="Projekt"
            value={entry.projectId ?? ''}
            onChange={(event) =>
              appStore.getState().updateEntryProject(entry.id, event.target.value)
            }
            className="min-w-0 flex-1 px-2 py-1.5 text-xs"
          >
            {projectOptions(projects).map((o) => (
              <option key={o.value} value={o.value}>
                {o.label}
              </option>
            ))}
          </select>
          {phases.length > 0 && (
            <select
              aria-label="Etap procesu"
              value={entry.phaseIdx === undefined ? '' : String(entry.phaseIdx)}
              onChange={(event) =>
                appStore.getState().updateEntryPhase(entry.id, parseInt(event.target.value, 10))
              }
              className="min-w-0 flex-1 px-2 py-1.5 text-xs"
            >
              <option value="" disabled>
                Wybierz etap procesu...
              </option>
              {phases.map((o) => (
                <option key={o.value} value={o.value}>
                  {o.label}
                </option>
              ))}
            </select>
          )}
        </div>
      )}
      <footer className="mt-3 flex flex-wrap items-center justify-between gap-2 border-t border-white/5 pt-3">
        {/* One box for both states, as tall as the button and as wide as the
            wider of the two, so that accepting never reflows the footer. */}
        {entry.userVerified ? (
          <span
            className={`${ACCEPT_SLOT} gap-1 text-xs font-bold text-emerald-700 dark:text-emerald-400`}
          >
            <Check size={14} /> Zweryfikowane
          </span>
        ) : (
          <button
            type="button"
            className={`${ACCEPT_SLOT} btn-secondary justify-center px-3 text-xs`}
            onClick={() => appStore.getState().acceptEntry(entry.id)}
          >
            Zaakceptuj
          </button>
        )}
        <div className="flex items-center gap-2">
          <RuleSelect application={entry.application} />
          <button
            type="button"
            title="Usuń wpis"
            aria-label={deleteEntryName(entry)}
            className="btn-danger p-1.5"
            onClick={() => appStore.getState().deleteEntry(entry.id)}
          >
            <Trash2 size={14} />
          </button>
        </div>
      </footer>
    </article>
  );
}

/** Redrawn only when its entry or the lists it names change, not on the live tick. */
export const EntryCard = memo(EntryCardImpl);
