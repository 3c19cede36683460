// The weekly timesheet's numbers and texts: the minute table over the live
// entries, the week's rows and sums, the duration forms and the reading of a
// typed total. Pure functions; the view only draws what they give.
import type { Project, Task, TimeEntry } from '../../store/records';
import { localDayKey } from '../../store/time-helpers';

/** Row key ("projectId|taskId", nothing after the bar without a task) → day key → minutes. */
export type MinuteTable = Map<string, Map<string, number>>;

export const rowKey = (projectId: string, taskId?: string) => `${projectId}|${taskId ?? ''}`;

export function splitRowKey(key: string): { projectId: string; taskId?: string } {
  const bar = key.indexOf('|');
  const projectId = key.slice(0, bar);
  const taskId = key.slice(bar + 1);
  return taskId === '' ? { projectId } : { projectId, taskId };
}

/** One pass over the entries; an entry counts wholly on the local day it starts. */
export function buildMinuteTable(entries: readonly TimeEntry[]): MinuteTable {
  const table: MinuteTable = new Map();
  for (const e of entries) {
    if (!e.projectId) continue;
    const key = rowKey(e.projectId, e.taskId);
    let row = table.get(key);
    if (!row) {
      row = new Map();
      table.set(key, row);
    }
    const day = localDayKey(e.startTime);
    row.set(day, (row.get(day) ?? 0) + e.durationMinutes);
  }
  return table;
}

/** Monday to Sunday from the week start, by calendar days (local midnight kept across DST). */
export function weekDays(weekStart: Date): Date[] {
  return Array.from(
    { length: 7 },
    (_, i) => new Date(weekStart.getFullYear(), weekStart.getMonth(), weekStart.getDate() + i),
  );
}

export const shiftWeek = (weekStart: Date, weeks: number) =>
  new Date(weekStart.getFullYear(), weekStart.getMonth(), weekStart.getDate() + weeks * 7);

const DAY_NAMES = ['Niedz', 'Pon', 'Wt', 'Śr', 'Czw', 'Pt', 'Sob'];
const two = (n: number) => String(n).padStart(2, '0');

export const dayName = (d: Date) => DAY_NAMES[d.getDay()]!;
export const dayDate = (d: Date) => `${two(d.getDate())}.${two(d.getMonth() + 1)}`;

export function weekRange(days: readonly Date[]): string {
  const f = (d: Date) => d.toLocaleDateString('pl-PL', { day: 'numeric', month: 'short' });
  return `${f(days[0]!)} - ${f(days[6]!)}`;
}

/** 30 → "0h 30m", 120 → "2h " (the blank stays), 135 → "2h 15m". */
export function fmt(minutes: number): string {
  const rest = minutes % 60;
  return `${Math.floor(minutes / 60)}h ${rest > 0 ? `${rest}m` : ''}`;
}

/** Day cells and day sums read "-" for nothing. */
export const cellText = (minutes: number) => (minutes === 0 ? '-' : fmt(minutes));

/** The edit text a cell starts with. */
export function prefill(minutes: number): string {
  const h = Math.floor(minutes / 60);
  const m = minutes % 60;
  if (h > 0 && m > 0) return `${h}h ${m}m`;
  if (h > 0) return `${h}h`;
  if (m > 0) return `${m}m`;
  return '';
}

export interface TimesheetRow {
  key: string;
  project: Project;
  /** The task's title, or the general-time text. */
  label: string;
  /** Minutes per day of the shown week, Monday first. */
  minutes: number[];
  total: number;
}

/**
 * The shown rows: every row key whose project exists, in table order, then the
 * rows added by hand that have no time yet.
 */
export function weekRows(
  table: MinuteTable,
  dayKeys: readonly string[],
  projects: readonly Project[],
  tasks: readonly Task[],
  addedRows: readonly string[] = [],
): TimesheetRow[] {
  const byId = new Map(projects.map((p) => [p.id, p]));
  const taskById = new Map(tasks.map((t) => [t.id, t]));
  const keys = [...table.keys()];
  for (const k of addedRows) if (!table.has(k) && !keys.includes(k)) keys.push(k);
  const rows: TimesheetRow[] = [];
  for (const key of keys) {
    const { projectId, taskId } = splitRowKey(key);
    const project = byId.get(projectId);
    if (!project) continue;
    const row = table.get(key);
    const minutes = dayKeys.map((d) => row?.get(d) ?? 0);
    const task = taskId === undefined ? undefined : taskById.get(taskId);
    rows.push({
      key,
      project,
      label: task?.title ?? 'Ogólny czas (brak zadania)',
      minutes,
      total: minutes.reduce((a, b) => a + b, 0),
    });
  }
  return rows;
}

/** Each day's minutes over the whole table, rows of deleted projects included. */
export function daySums(table: MinuteTable, dayKeys: readonly string[]): number[] {
  const sums = dayKeys.map(() => 0);
  for (const row of table.values()) dayKeys.forEach((d, i) => (sums[i]! += row.get(d) ?? 0));
  return sums;
}
