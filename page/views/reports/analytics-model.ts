// Totals and revenue over the whole recorded history, as plain figures the
// analytics view only draws. Like the rankings, they are summed in parts (the
// archived days once, the live day on every change) and the parts added up;
// stored minutes are whole, so the sums are exact in any grouping.
import type { Project, TimeEntry } from '../../store/records';
import { isActive } from './entry-sets';
import { daySpan, TimeSpan } from './time-span';

export { computeRankings, NO_PROJECT, type RankingRow, type Rankings } from './rankings-model';

export interface Totals {
  totalMinutes: number;
  billableMinutes: number;
  /** Whole per cent of billable time; 0 without any time. */
  efficiency: number;
}

export interface Revenue {
  today: number;
  month: number;
}

/** Unrounded active and billable minutes of one part of the history. */
export interface TotalsPart {
  total: number;
  billable: number;
}

export function totalsPart(analysed: readonly TimeEntry[]): TotalsPart {
  let total = 0;
  let billable = 0;
  for (const e of analysed) {
    if (!isActive(e)) continue;
    total += e.durationMinutes;
    if (e.isBillable === true) billable += e.durationMinutes;
  }
  return { total, billable };
}

export function mergeTotals(parts: readonly TotalsPart[]): Totals {
  let total = 0;
  let billable = 0;
  for (const p of parts) {
    total += p.total;
    billable += p.billable;
  }
  const billableMinutes = Math.round(billable);
  const efficiency = total === 0 ? 0 : Math.round((billableMinutes / total) * 100);
  return { totalMinutes: total, billableMinutes, efficiency };
}

export function computeTotals(analysed: readonly TimeEntry[]): Totals {
  return mergeTotals([totalsPart(analysed)]);
}

/**
 * Billable minutes per project today and this month, in order of each
 * project's first entry; turned into money only when the parts are merged, so
 * a change of rates redoes no history.
 */
export interface RevenuePart {
  today: Map<string, number>;
  month: Map<string, number>;
}

const addTo = (sums: Map<string, number>, key: string, minutes: number) =>
  sums.set(key, (sums.get(key) ?? 0) + minutes);

export function revenuePart(analysed: readonly TimeEntry[], now: Date): RevenuePart {
  const day = daySpan(now);
  const month = new TimeSpan(
    new Date(now.getFullYear(), now.getMonth(), 1).getTime(),
    new Date(now.getFullYear(), now.getMonth() + 1, 1).getTime(),
  );
  const part: RevenuePart = { today: new Map(), month: new Map() };
  for (const e of analysed) {
    if (!isActive(e) || e.isBillable !== true || e.projectId === undefined) continue;
    const start = e.startTime;
    // A bare clock time names no day, so it counts for both.
    const bare = !start.includes('T');
    if (bare || day.holds(start)) addTo(part.today, e.projectId, e.durationMinutes);
    if (bare || month.holds(start)) addTo(part.month, e.projectId, e.durationMinutes);
  }
  return part;
}

/** Billable revenue today and this month, by each project's own rate, whole numbers. */
export function mergeRevenue(parts: readonly RevenuePart[], projects: readonly Project[]): Revenue {
  const rateById = new Map<string, number>();
  for (const p of projects) {
    if (rateById.has(p.id)) continue;
    rateById.set(p.id, typeof p.hourlyRate === 'number' ? p.hourlyRate : 0);
  }
  const earned = (pick: (p: RevenuePart) => Map<string, number>) => {
    const minutes = new Map<string, number>();
    for (const part of parts) for (const [id, m] of pick(part)) addTo(minutes, id, m);
    let sum = 0;
    for (const [id, m] of minutes) {
      const rate = rateById.get(id);
      if (rate) sum += (m / 60) * rate;
    }
    return Math.round(sum);
  };
  return { today: earned((p) => p.today), month: earned((p) => p.month) };
}

export function computeRevenue(
  analysed: readonly TimeEntry[],
  projects: readonly Project[],
  now: Date,
): Revenue {
  return mergeRevenue([revenuePart(analysed, now)], projects);
}
