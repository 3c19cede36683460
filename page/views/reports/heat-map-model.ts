// The weekday-by-hour grid of the live entries: every entry lands in today's
// row at its own hour, and each cell is judged calm focus or chaos.
import type { TimeEntry } from '../../store/records';

export const WEEKDAY_LABELS = ['Pon', 'Wt', 'Śr', 'Czw', 'Pt', 'Sob', 'Ndz'];

export interface HeatCell {
  activeMinutes: number;
  /** Entries placed in the cell. */
  switches: number;
  chaos: boolean;
  focus: boolean;
}

export interface HeatMap {
  /** Seven rows, Monday first, of 24 hours each. */
  rows: HeatCell[][];
  totalFocus: number;
  totalChaos: number;
}

export type CellState = 'chaos' | 'focus' | 'lekka';

/** The hour an entry starts at, or null when it names none. */
export function entryHour(startTime: string): number | null {
  if (startTime.includes('T')) {
    const ms = Date.parse(startTime);
    return Number.isNaN(ms) ? 0 : new Date(ms).getHours();
  }
  if (startTime.includes(':')) {
    const hour = Number.parseInt(startTime.slice(0, startTime.indexOf(':')), 10);
    return Number.isNaN(hour) ? null : hour;
  }
  return 0;
}

const emptyCell = (): HeatCell => ({ activeMinutes: 0, switches: 0, chaos: false, focus: false });

export function buildHeatMap(entries: readonly TimeEntry[], now: Date): HeatMap {
  const rows = WEEKDAY_LABELS.map(() => Array.from({ length: 24 }, emptyCell));
  const today = rows[(now.getDay() + 6) % 7];
  for (const e of entries) {
    const hour = entryHour(e.startTime);
    if (hour === null || hour < 0 || hour > 23) continue;
    const cell = today[hour];
    cell.activeMinutes += e.durationMinutes;
    cell.switches += 1;
    cell.chaos = cell.switches > 3;
    cell.focus = cell.switches <= 2 && cell.activeMinutes > 20;
  }
  let totalFocus = 0;
  let totalChaos = 0;
  for (const row of rows) {
    for (const cell of row) {
      if (cell.focus) totalFocus++;
      if (cell.chaos) totalChaos++;
    }
  }
  return { rows, totalFocus, totalChaos };
}

export function cellState(cell: HeatCell): CellState {
  return cell.chaos ? 'chaos' : cell.focus ? 'focus' : 'lekka';
}

export function cellColor(cell: HeatCell): string {
  if (cell.chaos) return 'bg-blue-300 dark:bg-blue-900';
  if (cell.focus) return 'bg-blue-600 dark:bg-blue-500';
  if (cell.activeMinutes > 0) return 'bg-blue-400 dark:bg-blue-700';
  return 'bg-slate-100 dark:bg-white/5';
}

export function cellHoverText(row: number, hour: number, cell: HeatCell): string {
  return (
    `${WEEKDAY_LABELS[row]} ${hour}:00 - ${cell.activeMinutes}m akt., ` +
    `${cell.switches} zmian (stan: ${cellState(cell)})`
  );
}
