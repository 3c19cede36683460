// The day drawer: one day as a 24-hour schedule of blocks. It shows the day as
// it was when opened; a project chosen here is written to the store and laid
// over that copy, so the drawer shows it at once.
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { motion } from 'motion/react';
import { Activity, Clock, X } from 'lucide-react';
import { usePanelKeyboard } from '../../shell/layout/use-panel-keyboard';
import type { Project, Tag, Task, TimeEntry } from '../../store/records';
import { formatClock, localDayKey } from '../../store/time-helpers';
import type { DayRecord } from './calendar-model';
import { DayBlock } from './day-block';
import { DayScale } from './day-schedule';
import {
  DAY_HEIGHT,
  SCROLL_DELAY_MS,
  blockDescription,
  blockTooltip,
  clusterEntries,
  layoutClusters,
  scrollTarget,
  type Cluster,
} from './drawer-model';

export interface DayDetailDrawerProps {
  date: Date;
  record: DayRecord | undefined;
  onClose: () => void;
  projects: readonly Project[];
  tasks: readonly Task[];
  tags: readonly Tag[];
  updateEntryProject: (id: string, projectId: string) => void;
}

function withProject(e: TimeEntry, projectId: string): TimeEntry {
  if (e.projectId === projectId) return e;
  const { phaseIdx: _dropped, ...rest } = e;
  return { ...rest, projectId };
}

function extras(c: Cluster, tasks: readonly Task[], tags: readonly Tag[]) {
  const first = c.entries[0]!;
  const out: { task?: string; tags?: string } = {};
  if (first.taskId)
    out.task = tasks.find((t) => t.id === first.taskId)?.title ?? 'Nieznane zadanie';
  if (first.tags && first.tags.length > 0)
    out.tags = first.tags
      .map((id) => tags.find((t) => t.id === id)?.name)
      .filter((n): n is string => n !== undefined)
      .join(', ');
  return out;
}

export function DayDetailDrawer(props: DayDetailDrawerProps) {
  const { date, record, onClose, projects, tasks, tags, updateEntryProject } = props;
  const [chosen, setChosen] = useState<Map<string, string>>(new Map());
  // The block is remembered by an entry it holds, so it stays selected when a
  // new project joins or splits blocks.
  const [selectedEntry, setSelectedEntry] = useState<string | null>(null);
  const body = useRef<HTMLDivElement>(null);
  const panel = useRef<HTMLElement>(null);
  usePanelKeyboard(panel, { onClose });

  const entries = useMemo(
    () =>
      (record?.entries ?? []).map((e) => {
        const p = chosen.get(e.id);
        return p === undefined ? e : withProject(e, p);
      }),
    [record, chosen],
  );
  const clusters = useMemo(() => clusterEntries(entries), [entries]);
  const layout = useMemo(() => layoutClusters(clusters), [clusters]);
  const selected = clusters.findIndex((c) => c.entries.some((e) => e.id === selectedEntry));

  useEffect(() => {
    const top = scrollTarget(record?.entries ?? []);
    if (top === null) return;
    const timer = setTimeout(
      () => body.current?.scrollTo({ top, behavior: 'smooth' }),
      SCROLL_DELAY_MS,
    );
    return () => clearTimeout(timer);
  }, [record]);

  // A project can join the block to a neighbour or split it off, and the choice
  // is then drawn anew: the keyboard stays on it instead of falling out of the panel.
  const keepChoiceFocused = useRef(false);
  useLayoutEffect(() => {
    if (!keepChoiceFocused.current) return;
    keepChoiceFocused.current = false;
    const root = panel.current;
    if (!root || root.contains(document.activeElement)) return;
    root.querySelector<HTMLSelectElement>('[data-selected] select')?.focus();
  }, [chosen]);

  const chooseProject = (c: Cluster, projectId: string) => {
    keepChoiceFocused.current = true;
    for (const e of c.entries) updateEntryProject(e.id, projectId);
    setChosen((m) => {
      const next = new Map(m);
      for (const e of c.entries) next.set(e.id, projectId);
      return next;
    });
  };

  const isToday = localDayKey(date) === localDayKey(Date.now());
  const hasEntries = entries.length > 0;
  return (
    <div className="fixed inset-0 z-40 flex justify-end" data-testid="day-drawer">
      <div
        className="absolute inset-0 bg-black/50"
        onClick={onClose}
        data-testid="drawer-backdrop"
      />
      <motion.aside
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-labelledby="day-drawer-title"
        tabIndex={-1}
        initial={{ x: '100%' }}
        animate={{ x: 0 }}
        transition={{ type: 'spring', stiffness: 400, damping: 40 }}
        className="glass-panel relative flex h-full w-1/2 min-w-[600px] max-w-full flex-col bg-surface outline-none"
      >
        <header className="flex items-start justify-between border-b border-zinc-200 p-6 dark:border-white/10">
          <div>
            <h2
              id="day-drawer-title"
              className="text-xl font-black text-main first-letter:uppercase"
            >
              {date.toLocaleDateString('pl-PL', {
                weekday: 'long',
                day: 'numeric',
                month: 'long',
                year: 'numeric',
              })}
            </h2>
            <p
              className="mt-1 flex items-center gap-1.5 text-sm text-muted"
              data-testid="drawer-total"
            >
              <Clock size={14} aria-hidden />
              {isToday ? 'Dziś: ' : 'Łącznie: '}
              {formatClock(record?.totalSeconds ?? 0)}
            </p>
          </div>
          <button
            type="button"
            aria-label="Zamknij"
            onClick={onClose}
            className="btn-secondary p-1.5"
          >
            <X size={16} />
          </button>
        </header>
        <div
          ref={body}
          data-testid="drawer-body"
          className="custom-scrollbar flex-1 overflow-y-auto p-4"
          onClick={() => setSelectedEntry(null)}
        >
          {!hasEntries ? (
            <div className="flex h-48 flex-col items-center justify-center gap-2 text-sm text-muted">
              <Activity size={24} aria-hidden />
              Brak zebranych danych tego dnia.
            </div>
          ) : (
            <div className="relative" style={{ height: DAY_HEIGHT }}>
              <DayScale />
              <div className="absolute bottom-0 left-16 right-4 top-0">
                {clusters.map((c, i) => {
                  const minutes = layout[i]!.roundedMinutes;
                  const extra = extras(c, tasks, tags);
                  return (
                    <DayBlock
                      key={c.id}
                      cluster={c}
                      layout={layout[i]!}
                      selected={i === selected}
                      tooltip={blockTooltip(c, minutes, extra)}
                      description={blockDescription(c, minutes, extra)}
                      projects={projects}
                      onSelect={() => setSelectedEntry(i === selected ? null : c.entries[0]!.id)}
                      onProject={(p) => chooseProject(c, p)}
                    />
                  );
                })}
              </div>
            </div>
          )}
        </div>
      </motion.aside>
    </div>
  );
}
