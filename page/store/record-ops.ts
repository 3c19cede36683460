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

// Which entry ids an archived day holds, worked out once per report record:
// records are never changed in place, so a day's ids stay true for as long as
// its record lives, and an edit of a live entry can tell in a few lookups that
// no day of a long history holds it, instead of walking every archived entry.
const idsByReport = new WeakMap<SyncedReport, Set<string>>();

export function reportEntryIds(report: SyncedReport): ReadonlySet<string> {
  let ids = idsByReport.get(report);
  if (!ids) {
    ids = new Set();
    for (const e of report.entries) ids.add(e.id);
    idsByReport.set(report, ids);
  }
  return ids;
}

function holdsAny(report: SyncedReport, ids: ReadonlySet<string>): boolean {
  const held = reportEntryIds(report);
  for (const id of ids) if (held.has(id)) return true;
  return false;
}

function editList(list: TimeEntry[], ids: ReadonlySet<string>, edit: (e: TimeEntry) => TimeEntry) {
  if (!list.some((e) => ids.has(e.id))) return list;
  return list.map((e) => (ids.has(e.id) ? edit(e) : e));
}

/**
 * `edit` applied to the entries with one of `ids`, in the live list and in the
 * archived days that hold them. A list or a day that holds none of them stays
 * the very same value, so the views and the stored document redo only what
 * changed.
 */
export function editEntries(
  entries: TimeEntry[],
  reports: SyncedReport[],
  ids: ReadonlySet<string>,
  edit: (entry: TimeEntry) => TimeEntry,
): { entries: TimeEntry[]; syncedReports: SyncedReport[] } {
  let syncedReports = reports;
  reports.forEach((report, i) => {
    if (!holdsAny(report, ids)) return;
    if (syncedReports === reports) syncedReports = reports.slice();
    syncedReports[i] = { ...report, entries: editList(report.entries, ids, edit) };
  });
  return { entries: editList(entries, ids, edit), syncedReports };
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
