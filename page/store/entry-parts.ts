// The live entries as the desktop host keeps them: one part per hour of their
// start (the hour as the entry's time text names it), and one small part with
// the list's order. The list is kept most recently written first, not by
// start, so the order part holds it as runs of entries from one hour:
// [["2025-03-07T09",30],["2025-03-07T08",30],...]. An hour holds a bounded
// share of a busy day, so a change of one entry writes a few kilobytes
// however many days are left open.
import type { TimeEntry } from './records';
import { replacedPlaces } from './replaced-places';

export const ENTRY_PREFIX = 'entries:';
export const ORDER_PART = 'entry-order';

type Run = [group: string, count: number];

/** The hour an entry is kept in; an entry without a readable start shares one part. */
export function entryGroup(entry: TimeEntry): string {
  const start = (entry as Partial<TimeEntry> | null)?.startTime;
  return typeof start === 'string' ? start.slice(0, 13) : '';
}

export function entryPartName(group: string): string {
  return ENTRY_PREFIX + group;
}

interface Grouping {
  groups: Map<string, TimeEntry[]>;
  runs: Run[];
  order: string;
}

function runsOf(entries: TimeEntry[], runs: Run[] = []): Run[] {
  let run: Run | null = null;
  for (const entry of entries) {
    const group = entryGroup(entry);
    if (run && run[0] === group) run[1]++;
    else runs.push((run = [group, 1]));
  }
  return runs;
}

function regroup(entries: TimeEntry[], before: Map<string, TimeEntry[]>): Grouping {
  const groups = new Map<string, TimeEntry[]>();
  const runs = runsOf(entries);
  for (const entry of entries) {
    const group = entryGroup(entry);
    const list = groups.get(group);
    if (list) list.push(entry);
    else groups.set(group, [entry]);
  }
  // An hour whose entries are all as they were keeps its list, so it is not written.
  for (const [group, list] of groups) {
    const old = before.get(group);
    if (old && sameItems(old, list)) groups.set(group, old);
  }
  return { groups, runs, order: JSON.stringify(runs) };
}

function sameItems(a: TimeEntry[], b: TimeEntry[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

/**
 * The grouping after entries were replaced in place, each within its hour
 * (an edit of a flag, a project, a phase), or null when the list changed
 * otherwise. Only the changed entries' hours are looked at.
 */
function editedInPlace(prev: TimeEntry[], next: TimeEntry[], before: Grouping): Grouping | null {
  const places = replacedPlaces(prev, next, Infinity);
  if (places === null) return null;
  let groups: Map<string, TimeEntry[]> | null = null;
  const copied = new Set<string>();
  for (const i of places) {
    const group = entryGroup(next[i]!);
    if (group !== entryGroup(prev[i]!)) return null;
    groups ??= new Map(before.groups);
    let list = groups.get(group)!;
    if (!copied.has(group)) {
      list = list.slice();
      groups.set(group, list);
      copied.add(group);
    }
    const at = list.indexOf(prev[i]!);
    if (at < 0) return null;
    list[at] = next[i]!;
  }
  return groups ? { ...before, groups } : before;
}

/** The most entries put in front at once that are taken in without a regrouping. */
const FEW = 64;

/**
 * The grouping after a few entries were put in front of the list as it was
 * (a tracked entry, a timesheet entry), or null when the list changed otherwise.
 */
function prepended(prev: TimeEntry[], next: TimeEntry[], before: Grouping): Grouping | null {
  const added = next.length - prev.length;
  if (added < 1 || added > FEW) return null;
  for (let i = 0; i < prev.length; i++) if (next[added + i] !== prev[i]) return null;
  const fresh = next.slice(0, added);
  const groups = new Map(before.groups);
  for (let i = added - 1; i >= 0; i--) {
    const group = entryGroup(fresh[i]!);
    groups.set(group, [fresh[i]!, ...(groups.get(group) ?? [])]);
  }
  const runs = runsOf(fresh);
  const last = runs[runs.length - 1]!;
  const [first, ...rest] = before.runs;
  if (first && first[0] === last[0]) runs[runs.length - 1] = [last[0], last[1] + first[1]];
  else if (first) runs.push(first);
  for (const run of rest) runs.push(run);
  return { groups, runs, order: JSON.stringify(runs) };
}

/** A part whose stored text is not known to match any list: rewritten at the next write. */
const UNKNOWN = Symbol('unknown');

interface Slot {
  value: TimeEntry[] | typeof UNKNOWN;
  seq: number;
}

export interface EntryPut {
  name: string;
  place: number;
  body: string;
}

/** What the host holds of the live entries, and the parts a new list needs written. */
export class EntryPartPlanner {
  private seen: TimeEntry[] | null = null;
  private grouping: Grouping = { groups: new Map(), runs: [], order: '[]' };
  private host = new Map<string, Slot>();
  private order: string | null;
  private orderSeq = 0;

  /**
   * `stored`: the hours the host holds and its order text. With `entries`, the
   * list read from them: the parts are then known to hold it where it groups
   * into exactly those hours and that order.
   */
  constructor(stored: { groups: string[]; order: string | null }, entries?: TimeEntry[]) {
    this.order = stored.order;
    for (const group of stored.groups) this.host.set(group, { value: UNKNOWN, seq: 0 });
    if (!entries) return;
    const grouping = regroup(entries, new Map());
    const same =
      grouping.order === stored.order &&
      grouping.groups.size === stored.groups.length &&
      stored.groups.every((g) => grouping.groups.has(g));
    if (!same) return;
    this.seen = entries;
    this.grouping = grouping;
    for (const [group, list] of grouping.groups) this.host.set(group, { value: list, seq: 0 });
  }

  /** Puts the changed hours and order into `put`, the emptied hours' names into `remove`. */
  plan(entries: TimeEntry[], seq: number, put: EntryPut[], remove: string[]) {
    if (entries !== this.seen) {
      const prev = this.seen;
      this.grouping =
        (prev &&
          (editedInPlace(prev, entries, this.grouping) ??
            prepended(prev, entries, this.grouping))) ??
        regroup(entries, this.grouping.groups);
      this.seen = entries;
    }
    const { groups, order } = this.grouping;
    for (const [group, list] of groups) {
      if (this.host.get(group)?.value === list) continue;
      put.push({ name: entryPartName(group), place: 0, body: JSON.stringify(list) });
      this.host.set(group, { value: list, seq });
    }
    if (this.host.size > groups.size) {
      for (const group of this.host.keys()) {
        if (groups.has(group)) continue;
        remove.push(entryPartName(group));
        this.host.delete(group);
      }
    }
    if (order !== this.order) {
      put.push({ name: ORDER_PART, place: 0, body: order });
      this.order = order;
      this.orderSeq = seq;
    }
  }

  /** The part names the current list keeps, which a retried removal must spare. */
  liveNames(): string[] {
    return [ORDER_PART, ...[...this.grouping.groups.keys()].map(entryPartName)];
  }

  /** A write was refused: what it carried is unknown on the host until written again. */
  failed(seq: number) {
    if (this.orderSeq === seq) this.order = null;
    for (const slot of this.host.values()) if (slot.seq === seq) slot.value = UNKNOWN;
  }

  get clean(): boolean {
    if (this.order === null) return false;
    for (const slot of this.host.values()) if (slot.value === UNKNOWN) return false;
    return true;
  }
}

/**
 * The live list from the order text and the hours' bodies, or null where they
 * do not make one whole list (a missing hour, a count that does not match).
 */
export function joinEntries(order: string, bodies: Map<string, string>): TimeEntry[] | null {
  let runs: unknown;
  const lists = new Map<string, { items: TimeEntry[]; used: number }>();
  try {
    runs = JSON.parse(order);
    for (const [group, body] of bodies) {
      const items: unknown = JSON.parse(body);
      if (!Array.isArray(items)) return null;
      lists.set(group, { items: items as TimeEntry[], used: 0 });
    }
  } catch {
    return null;
  }
  if (!Array.isArray(runs)) return null;
  const entries: TimeEntry[] = [];
  for (const run of runs as unknown[]) {
    if (!Array.isArray(run) || typeof run[0] !== 'string' || !Number.isInteger(run[1])) {
      return null;
    }
    const list = lists.get(run[0]);
    const count = run[1] as number;
    if (!list || count < 1 || list.used + count > list.items.length) return null;
    for (let i = 0; i < count; i++) entries.push(list.items[list.used++]!);
  }
  for (const list of lists.values()) if (list.used !== list.items.length) return null;
  return entries;
}
