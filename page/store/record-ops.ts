// Pure list operations behind the record and entry actions. Every change makes
// new records and new lists; nothing is changed in place.
import type { SyncedReport, TimeEntry } from './records';
import { noteReplaced } from './replaced-places';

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

// The place of each id in a list of entries, for lists whose ids are unique.
// An edit that keeps the ids keeps the places, so the index passes to the
// list it makes: a run of edits of a long live list finds its entries in a
// few lookups instead of asking every entry for its id each time.
const placesByList = new WeakMap<readonly TimeEntry[], ReadonlyMap<string, number> | null>();

function placesOf(list: readonly TimeEntry[]): ReadonlyMap<string, number> | null {
  let places = placesByList.get(list);
  if (places === undefined) {
    const built = new Map<string, number>();
    for (let i = 0; i < list.length; i++) built.set(list[i]!.id, i);
    places = built.size === list.length ? built : null;
    placesByList.set(list, places);
  }
  return places;
}

/** The places, in order, of the entries with one of `ids`. */
function placesWith(list: readonly TimeEntry[], ids: ReadonlySet<string>): number[] {
  const index = ids.size < list.length ? placesOf(list) : null;
  const out: number[] = [];
  if (index) {
    for (const id of ids) {
      const at = index.get(id);
      if (at !== undefined && list[at]?.id === id) out.push(at);
      // A place that no longer holds its id: the index is not to be trusted.
      else if (at !== undefined) return scanPlaces(list, ids);
    }
    return out.sort((a, b) => a - b);
  }
  return scanPlaces(list, ids);
}

function scanPlaces(list: readonly TimeEntry[], ids: ReadonlySet<string>): number[] {
  const out: number[] = [];
  for (let i = 0; i < list.length; i++) if (ids.has(list[i]!.id)) out.push(i);
  return out;
}

function editList(list: TimeEntry[], ids: ReadonlySet<string>, edit: (e: TimeEntry) => TimeEntry) {
  const places = placesWith(list, ids);
  if (places.length === 0) return list;
  const out = list.slice();
  let sameIds = true;
  for (const at of places) {
    const next = edit(list[at]!);
    if (next.id !== list[at]!.id) sameIds = false;
    out[at] = next;
  }
  noteReplaced(list, out, places);
  const index = placesByList.get(list);
  if (index && sameIds) placesByList.set(out, index);
  return out;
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
