// Which card of the previous list each timeline item continues. A cluster's id
// names its first member, and that changes while the user works: a window
// on the list that comes to the front again absorbs the new stretch and moves
// to the front, so the oldest member may leave the head of its cluster, and a
// deleted first member hands the id to the next. Keyed by its id the card
// would be built afresh each time, fading in again and forgetting that the
// user had opened it; keyed as below it stays the same card while it keeps
// any member it had.
import type { TimelineItem } from './model';

export interface ItemKeys {
  /** One key per item, in list order, unique within the list. */
  keys: string[];
  /** The key of the cluster each member stands in (only members of clusters). */
  byMember: Map<string, string>;
}

// The key texts of entries are kept with their records (which are never
// changed in place), so that a long list does not build them anew, nor hash
// them anew, at every change.
const entryKeys = new WeakMap<TimelineItem['item'], string>();

function baseKey(item: TimelineItem): string {
  let key = entryKeys.get(item.item);
  if (key === undefined) {
    key = item.type + ':' + item.item.id;
    entryKeys.set(item.item, key);
  }
  return key;
}

/**
 * Entries are keyed by their id. A cluster keeps the key its members stood
 * under in the previous list: its own id's key when one of them stood under
 * it, else the first such key (members oldest first) no cluster of this list
 * took before; a cluster without one gets its own.
 */
export function itemKeys(
  items: readonly TimelineItem[],
  previousByMember: ReadonlyMap<string, string>,
): ItemKeys {
  const keys: Array<string | undefined> = new Array(items.length).fill(undefined);
  const used = new Set<string>();
  // Only clusters carry keys over; entries are keyed by their id alone.
  const carried = new Map<number, string[]>();
  items.forEach((it, i) => {
    if (it.type !== 'cluster') return;
    const found: string[] = [];
    for (const member of it.item.entries) {
      const key = previousByMember.get(member.id);
      if (key !== undefined) found.push(key);
    }
    if (found.length > 0) carried.set(i, found);
  });
  const take = (i: number, key: string) => {
    keys[i] = key;
    used.add(key);
  };
  carried.forEach((found, i) => {
    const own = baseKey(items[i]);
    if (found.includes(own) && !used.has(own)) take(i, own);
  });
  carried.forEach((found, i) => {
    if (keys[i] !== undefined) return;
    const key = found.find((k) => !used.has(k));
    if (key !== undefined) take(i, key);
  });
  const byMember = new Map<string, string>();
  const out = items.map((it, i) => {
    let key = keys[i];
    if (key === undefined) {
      key = baseKey(it);
      // Another cluster may carry this one's own key: the index tells them apart.
      if (used.has(key)) key += '@' + i;
      used.add(key);
    }
    if (it.type === 'cluster') for (const member of it.item.entries) byMember.set(member.id, key);
    return key;
  });
  return { keys: out, byMember };
}

/**
 * Whether the two lists hold items of the same ids, each cluster of the same
 * member ids, in the same order: their keys are then the same, as the keys
 * follow the ids alone.
 */
export function sameIds(a: readonly TimelineItem[], b: readonly TimelineItem[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) {
    const x = a[i]!;
    const y = b[i]!;
    if (x === y) continue;
    if (!sameId(x, y)) return false;
    if (x.type === 'cluster' && y.type === 'cluster') {
      const m = x.item.entries;
      const n = y.item.entries;
      if (m.length !== n.length || m.some((e, j) => e.id !== n[j]!.id)) return false;
    }
  }
  return true;
}

function sameMembers(a: readonly TimelineItem['item'][], b: readonly TimelineItem['item'][]) {
  return a.length === b.length && a.every((e, i) => e === b[i]);
}

const sameId = (a: TimelineItem, b: TimelineItem) => a.type === b.type && a.item.id === b.item.id;

/** The previous item if it shows exactly what `next` shows, else `next`. */
function kept(old: TimelineItem, next: TimelineItem): TimelineItem {
  if (next.type === 'entry') return old.item === next.item ? old : next;
  return old.type === 'cluster' && sameMembers(old.item.entries, next.item.entries) ? old : next;
}

/**
 * `next` with every item that shows exactly what an item of `previous` showed
 * (the same entry record, or a cluster of the very same members) replaced by
 * that item, so that its card is not drawn again when one other entry changes.
 * An item is looked for where it stood, or as far from there as the list grew
 * (entries come and go at the top), before the whole previous list is asked.
 */
export function reuseItems(
  previous: readonly TimelineItem[],
  next: TimelineItem[],
): TimelineItem[] {
  if (previous.length === 0) return next;
  const shift = next.length - previous.length;
  let byId: Map<string, TimelineItem> | undefined;
  return next.map((it, i) => {
    const here = previous[i];
    if (here !== undefined && sameId(here, it)) return kept(here, it);
    const moved = previous[i - shift];
    if (moved !== undefined && sameId(moved, it)) return kept(moved, it);
    byId ??= new Map(previous.map((p) => [baseKey(p), p]));
    const old = byId.get(baseKey(it));
    return old === undefined ? it : kept(old, it);
  });
}
