// The view "timesheet": one week of project time as a grid, where a typed total
// adds the difference as a manual entry.
import { useMemo, useState } from 'react';
import { ChevronLeft, ChevronRight } from 'lucide-react';
import { appStore, useAppStore } from '../../store/app-store';
import { localDayKey, startOfWeek } from '../../store/time-helpers';
import { commitCell } from './timesheet-entry';
import {
  buildMinuteTable,
  daySums,
  prefill,
  rowKey,
  shiftWeek,
  splitRowKey,
  weekDays,
  weekRange,
  weekRows,
} from './timesheet-model';
import { TimesheetTable } from './timesheet-table';

interface Editing {
  key: string;
  day: number;
  text: string;
  /** The cell's minutes when the edit began. */
  current: number;
}

export function TimesheetView() {
  // Only these fields: the one-second tick changes none of them.
  const entries = useAppStore((s) => s.entries);
  const projects = useAppStore((s) => s.projects);
  const tasks = useAppStore((s) => s.tasks);
  const [weekStart, setWeekStart] = useState(() => startOfWeek(Date.now()));
  const [editing, setEditing] = useState<Editing | null>(null);
  const [message, setMessage] = useState<string | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [chosen, setChosen] = useState({ projectId: '', taskId: '' });
  const [addedRows, setAddedRows] = useState<string[]>([]);

  const table = useMemo(() => buildMinuteTable(entries), [entries]);
  const days = useMemo(() => weekDays(weekStart), [weekStart]);
  const dayKeys = useMemo(() => days.map(localDayKey), [days]);
  const rows = weekRows(table, dayKeys, projects, tasks, addedRows);
  const sums = daySums(table, dayKeys);

  const commit = () => {
    if (!editing) return;
    const result = commitCell(editing.text, editing.current);
    setEditing(null);
    if (result.kind === 'refused') return setMessage(result.message);
    setMessage(null);
    if (result.kind === 'add') {
      const { projectId, taskId } = splitRowKey(editing.key);
      appStore.getState().addManualEntry(dayKeys[editing.day]!, result.minutes, projectId, taskId);
    }
  };

  return (
    <div className="mx-auto max-w-7xl space-y-6 p-4 md:p-8" data-testid="timesheet-view">
      <header className="flex flex-col gap-4 md:flex-row md:items-end md:justify-between">
        <div>
          <h1 className="neon-text text-3xl font-black tracking-tight">Timesheet</h1>
          <p className="mt-1 text-sm text-muted">Wprowadzaj czas pracy w układzie tygodniowym.</p>
        </div>
        <div className="glass-panel flex items-center gap-2 p-1.5">
          <button
            type="button"
            aria-label="Poprzedni tydzień"
            className="btn-secondary p-2"
            onClick={() => setWeekStart((w) => shiftWeek(w, -1))}
          >
            <ChevronLeft size={16} />
          </button>
          <span
            className="min-w-[140px] text-center text-sm font-bold text-main"
            data-testid="week-range"
          >
            {weekRange(days)}
          </span>
          <button
            type="button"
            aria-label="Następny tydzień"
            className="btn-secondary p-2"
            onClick={() => setWeekStart((w) => shiftWeek(w, 1))}
          >
            <ChevronRight size={16} />
          </button>
        </div>
      </header>
      {message !== null && (
        <p
          role="alert"
          data-testid="timesheet-message"
          className="border border-amber-500/40 bg-amber-500/10 px-4 py-3 text-sm font-bold text-amber-700 dark:text-amber-300"
        >
          {message}
        </p>
      )}
      <TimesheetTable
        days={days}
        dayKeys={dayKeys}
        todayKey={localDayKey(Date.now())}
        rows={rows}
        sums={sums}
        editing={editing}
        onStart={(key, day, current) => {
          setMessage(null);
          setEditing({ key, day, current, text: prefill(current) });
        }}
        onChange={(text) => setEditing((e) => (e ? { ...e, text } : e))}
        onCommit={commit}
        onCancel={() => setEditing(null)}
        form={{
          open: formOpen,
          projects,
          tasks,
          ...chosen,
          onOpen: () => setFormOpen(true),
          onClose: () => setFormOpen(false),
          onProject: (projectId) => setChosen({ projectId, taskId: '' }),
          onTask: (taskId) => setChosen((c) => ({ ...c, taskId })),
          onAdd: () => {
            if (chosen.projectId === '') return;
            const key = rowKey(chosen.projectId, chosen.taskId || undefined);
            setAddedRows((list) => (list.includes(key) ? list : [...list, key]));
            setChosen({ projectId: '', taskId: '' });
            setFormOpen(false);
          },
        }}
      />
    </div>
  );
}
