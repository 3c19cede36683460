// The entry sets the statistics views read: the live day, the whole recorded
// history (live entries followed by every archived day), and that history
// narrowed by the header's billable-only filter.
import type { SyncedReport, TimeEntry } from '../../store/records';

/** Live entries first, then each archived day in stored order, each day's entries as stored. */
export function combinedEntries(
  entries: readonly TimeEntry[],
  syncedReports: readonly SyncedReport[],
): TimeEntry[] {
  const out = entries.slice();
  for (const r of syncedReports) for (const e of r.entries) out.push(e);
  return out;
}

/**
 * With the filter on, only entries not marked non-billable stay: an entry
 * stored without the flag (older documents) is kept.
 */
export function analysedEntries(
  combined: readonly TimeEntry[],
  showOnlyBillable: boolean,
): readonly TimeEntry[] {
  if (!showOnlyBillable) return combined;
  return combined.filter((e) => (e as { isBillable?: boolean }).isBillable !== false);
}

/** Tracked time (and time restored by recovery or the away dialog); focus and manual entries are "idle". */
export function isActive(entry: TimeEntry): boolean {
  return entry.status === 'active';
}

/** Milliseconds of a time text, or NaN when it is no valid moment. */
export function momentOf(text: string): number {
  return Date.parse(text);
}

/** Local midnight of the day holding `now`, moved by whole calendar days (DST-safe). */
export function localMidnight(now: Date, dayOffset = 0): Date {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + dayOffset);
}
