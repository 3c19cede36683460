// Pure list operations behind the record and entry actions. Every change makes
// new records and new lists; nothing is changed in place.
import type { SyncedReport, TimeEntry } from './records';

interface WithId {
  id: string;
}

/** The record goes last with the new id as its last key, replacing any id it carried. */
export function appendRecord<T extends WithId>(list: T[], record: Omit<T, 'id'>, id: string): T[] {
  const { id: _given, ...fields } = record as Omit<T, 'id'> & { id?: unknown };
  return [...list, { ...fields, id } as unknown as T];
}

// An id that matches nothing leaves the very same list, so nothing needs storing.

/** Every element with that id becomes a copy with the changes laid over it. */
export function updateRecord<T extends WithId>(list: T[], id: string, changes: Partial<T>): T[] {
  if (!list.some((r) => r.id === id)) return list;
  return list.map((r) => (r.id === id ? { ...r, ...changes } : r));
}

export function removeRecord<T extends WithId>(list: T[], id: string): T[] {
  if (!list.some((r) => r.id === id)) return list;
  return list.filter((r) => r.id !== id);
}

/** Applies `patch` to the matching entries of the live list and of every archived day. */
export function patchEntriesEverywhere(
  entries: TimeEntry[],
  reports: SyncedReport[],
  matches: (entry: TimeEntry) => boolean,
  patch: Partial<TimeEntry>,
): { entries: TimeEntry[]; syncedReports: SyncedReport[] } {
  const apply = (list: TimeEntry[]) => list.map((e) => (matches(e) ? { ...e, ...patch } : e));
  return { entries: apply(entries), syncedReports: mapReportEntries(reports, matches, apply) };
}

/**
 * Reports that hold a matching entry get their entries from `apply`; the others
 * stay the very same records, so the stored document rewrites only the days
 * that changed.
 */
export function mapReportEntries(
  reports: SyncedReport[],
  matches: (entry: TimeEntry) => boolean,
  apply: (entries: TimeEntry[]) => TimeEntry[],
): SyncedReport[] {
  if (!reports.some((r) => r.entries.some(matches))) return reports;
  return reports.map((r) => (r.entries.some(matches) ? { ...r, entries: apply(r.entries) } : r));
}

/** The entries without `id`, and the seconds that leave today's total with them. */
export function removeEntry(
  entries: TimeEntry[],
  id: string,
): { entries: TimeEntry[]; removedSeconds: number } {
  if (!entries.some((e) => e.id === id)) return { entries, removedSeconds: 0 };
  let removedSeconds = 0;
  const kept = entries.filter((e) => {
    if (e.id !== id) return true;
    removedSeconds += e.durationMinutes * 60;
    return false;
  });
  return { entries: kept, removedSeconds };
}
