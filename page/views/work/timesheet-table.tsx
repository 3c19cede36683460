// The week grid: heading, one row per project and task, the footer sums and the
// add-row form. Heading, footer and first column stay in view while it scrolls.
import { Plus } from 'lucide-react';
import type { Project, Task } from '../../store/records';
import { TimesheetAddRow } from './timesheet-add-row';
import { TimesheetCell } from './timesheet-cell';
import { cellText, dayDate, dayName, fmt, type TimesheetRow } from './timesheet-model';

interface FormProps {
  open: boolean;
  projects: readonly Project[];
  tasks: readonly Task[];
  projectId: string;
  taskId: string;
  onOpen: () => void;
  onClose: () => void;
  onProject: (id: string) => void;
  onTask: (id: string) => void;
  onAdd: () => void;
}

const stickyLeft = 'sticky left-0 z-10 bg-surface';
const headCell = 'sticky top-0 z-20 bg-surface px-2 py-3 text-center';
const footCell = 'sticky bottom-0 z-20 bg-surface px-2 py-3 text-center';

export function TimesheetTable({
  days,
  dayKeys,
  todayKey,
  rows,
  sums,
  editing,
  onStart,
  onChange,
  onCommit,
  onCancel,
  form,
}: {
  days: readonly Date[];
  dayKeys: readonly string[];
  todayKey: string;
  rows: readonly TimesheetRow[];
  sums: readonly number[];
  editing: { key: string; day: number; text: string } | null;
  onStart: (key: string, day: number, current: number) => void;
  onChange: (text: string) => void;
  onCommit: () => void;
  onCancel: () => void;
  form: FormProps;
}) {
  const week = sums.reduce((a, b) => a + b, 0);
  return (
    <div className="glass-panel custom-scrollbar max-h-[calc(100vh-15rem)] min-h-[320px] overflow-auto">
      <table
        className="w-full min-w-[800px] border-separate border-spacing-0 text-sm"
        data-testid="timesheet"
      >
        <thead className="text-[11px] font-bold uppercase tracking-wider text-muted">
          <tr>
            <th
              className={`sticky left-0 top-0 z-30 w-[30%] min-w-[250px] bg-surface px-3 py-3 text-left`}
            >
              Projekt / Zadanie
            </th>
            {days.map((d, i) => {
              const today = dayKeys[i] === todayKey;
              return (
                <th
                  key={dayKeys[i]}
                  data-today={today || undefined}
                  className={`${headCell}${today ? ' text-purple-500' : ''}`}
                >
                  <div>{dayName(d)}</div>
                  <div className="mt-0.5 font-normal">{dayDate(d)}</div>
                </th>
              );
            })}
            <th className={headCell}>Suma</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.key} data-testid="timesheet-row" data-row-key={row.key}>
              <td
                className={`${stickyLeft} border-t border-zinc-200 px-3 py-2 dark:border-white/5`}
              >
                <div className="flex min-w-0 items-center gap-2">
                  <span
                    className={`h-2.5 w-2.5 shrink-0 rounded-full ${row.project.color || 'bg-gray-500'}`}
                  />
                  <span className="truncate font-bold text-main">{row.project.name}</span>
                </div>
                <div className="truncate pl-[18px] text-xs text-muted">{row.label}</div>
              </td>
              {row.minutes.map((m, i) => (
                <TimesheetCell
                  key={dayKeys[i]}
                  minutes={m}
                  today={dayKeys[i] === todayKey}
                  editText={
                    editing && editing.key === row.key && editing.day === i
                      ? editing.text
                      : undefined
                  }
                  onStart={() => onStart(row.key, i, m)}
                  onChange={onChange}
                  onCommit={onCommit}
                  onCancel={onCancel}
                />
              ))}
              <td
                className="border-t border-zinc-200 px-2 text-center font-bold text-main dark:border-white/5"
                data-testid="row-total"
              >
                {fmt(row.total)}
              </td>
            </tr>
          ))}
          {form.open && (
            <TimesheetAddRow
              projects={form.projects}
              tasks={form.tasks}
              projectId={form.projectId}
              taskId={form.taskId}
              onProject={form.onProject}
              onTask={form.onTask}
              onAdd={form.onAdd}
              onClose={form.onClose}
            />
          )}
        </tbody>
        <tfoot className="text-xs font-bold uppercase tracking-wider">
          <tr data-testid="timesheet-footer">
            <td className="sticky bottom-0 left-0 z-30 border-t border-zinc-200 bg-surface px-3 py-3 text-left dark:border-white/10">
              <div className="flex flex-wrap items-center gap-3">
                <span className="text-muted">Suma dzienna</span>
                {!form.open && (
                  <button
                    type="button"
                    onClick={form.onOpen}
                    className="inline-flex items-center gap-1 text-purple-500 hover:underline"
                  >
                    <Plus size={12} aria-hidden /> DODAJ PROJEKT
                  </button>
                )}
              </div>
            </td>
            {sums.map((m, i) => (
              <td
                key={dayKeys[i]}
                className={`${footCell} border-t border-zinc-200 text-main dark:border-white/10`}
              >
                {cellText(m)}
              </td>
            ))}
            <td
              className={`${footCell} border-t border-zinc-200 text-purple-500 dark:border-white/10`}
              data-testid="week-total"
            >
              {fmt(week)}
            </td>
          </tr>
        </tfoot>
      </table>
    </div>
  );
}
