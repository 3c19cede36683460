// The view "calendar": the six weeks ending with this one, each day with its
// archived or live record, and the day drawer over it.
import { useMemo, useState } from 'react';
import { BarChart3, Clock } from 'lucide-react';
import { appStore, useAppStore } from '../../store/app-store';
import { formatClock, localDayKey } from '../../store/time-helpers';
import {
  CALENDAR_DAY_NAMES,
  buildDayMap,
  cellLines,
  weeksGrid,
  type DayRecord,
} from './calendar-model';
import { DayDetailDrawer } from './day-detail-drawer';

function DayCell({
  date,
  record,
  today,
  thisMonth,
  onOpen,
}: {
  date: Date;
  record: DayRecord | undefined;
  today: boolean;
  thisMonth: boolean;
  onOpen: () => void;
}) {
  const { lines, more } = record ? cellLines(record) : { lines: [], more: 0 };
  const number = today ? 'btn-primary' : thisMonth ? 'text-main' : 'text-muted/85';
  return (
    <div
      role="button"
      tabIndex={0}
      data-testid="calendar-cell"
      data-day={localDayKey(date)}
      onClick={onOpen}
      onKeyDown={(e) => {
        if (e.key !== 'Enter' && e.key !== ' ') return;
        // Space would also scroll the page under the drawer it opens.
        e.preventDefault();
        onOpen();
      }}
      className={`relative min-h-[160px] min-w-0 border-l border-t border-zinc-200 p-2 dark:border-white/5 ${record || today ? 'cursor-pointer' : 'cursor-default'} ${today ? 'bg-purple-500/10' : 'hover:bg-zinc-100 dark:hover:bg-white/5'}`}
    >
      <span
        className={`inline-flex h-7 w-7 items-center justify-center rounded-full text-xs font-bold ${number}`}
      >
        {date.getDate()}
      </span>
      {record && (
        <div className="mt-2 space-y-1">
          <span className="duration-badge inline-flex items-center gap-1 px-1.5 py-0.5 text-[10px] font-bold text-main">
            <Clock size={10} aria-hidden />
            {formatClock(record.totalSeconds)}
          </span>
          {lines.map((l, i) => (
            <p key={i} className="truncate text-[10px] text-main" data-testid="cell-line">
              <b>{l.application}</b>
              {l.title !== undefined && <span className="text-muted"> - {l.title}</span>}
            </p>
          ))}
          {more > 0 && <p className="text-[10px] font-bold text-muted">+{more} aktywności</p>}
        </div>
      )}
      {record?.archived && (
        <span
          className="absolute bottom-2 right-2 text-emerald-500"
          title="Dzień zarchiwizowany na tym komputerze"
          aria-label="Dzień zarchiwizowany na tym komputerze"
          data-testid="archived-mark"
        >
          <BarChart3 size={14} aria-hidden />
        </span>
      )}
    </div>
  );
}

export function CalendarView({
  showOnlyBillable: _filterNotApplied,
}: {
  showOnlyBillable: boolean;
}) {
  const reports = useAppStore((s) => s.syncedReports);
  const entries = useAppStore((s) => s.entries);
  const totalSecondsToday = useAppStore((s) => s.totalSecondsToday);
  const projects = useAppStore((s) => s.projects);
  const tasks = useAppStore((s) => s.tasks);
  const tags = useAppStore((s) => s.tags);
  const [weeks] = useState(() => weeksGrid(6));
  const [selected, setSelected] = useState<{ date: Date; record: DayRecord | undefined } | null>(
    null,
  );

  const now = new Date();
  const todayKey = localDayKey(now);
  const dayMap = useMemo(
    () => buildDayMap(reports, entries, totalSecondsToday, todayKey),
    [reports, entries, totalSecondsToday, todayKey],
  );

  return (
    <div className="mx-auto max-w-7xl p-4 md:p-8" data-testid="calendar-view">
      <div className={selected ? 'pointer-events-none select-none opacity-50 blur-sm' : ''}>
        <header>
          <h1 className="neon-text text-3xl font-black tracking-tight">Kalendarz</h1>
          <p className="mt-1 text-sm text-muted">Podsumowanie tydzień po tygodniu.</p>
        </header>
        <div className="glass-panel mt-6 overflow-hidden">
          <div className="grid grid-cols-7 text-center text-[11px] font-bold uppercase tracking-wider text-muted">
            {CALENDAR_DAY_NAMES.map((n) => (
              <div key={n} className="py-3">
                {n}
              </div>
            ))}
          </div>
          {weeks.map((week) => (
            <div
              key={localDayKey(week[0]!)}
              className="grid grid-cols-7"
              data-testid="calendar-week"
            >
              {week.map((d) => {
                const key = localDayKey(d);
                return (
                  <DayCell
                    key={key}
                    date={d}
                    record={dayMap.get(key)}
                    today={key === todayKey}
                    thisMonth={d.getMonth() === now.getMonth()}
                    onOpen={() => setSelected({ date: d, record: dayMap.get(key) })}
                  />
                );
              })}
            </div>
          ))}
        </div>
      </div>
      {selected && (
        <DayDetailDrawer
          date={selected.date}
          record={selected.record}
          onClose={() => setSelected(null)}
          projects={projects}
          tasks={tasks}
          tags={tags}
          updateEntryProject={(id, p) => appStore.getState().updateEntryProject(id, p)}
        />
      )}
    </div>
  );
}
