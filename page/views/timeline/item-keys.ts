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

const baseKey = (item: TimelineItem) => item.type + ':' + item.item.id;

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
  const keys: Array<string | undefined> = new Array(items.length);
  const used = new Set<string>();
  const carried = items.map((it) => {
    if (it.type !== 'cluster') return [];
    const found: string[] = [];
    for (const member of it.item.entries) {
      const key = previousByMember.get(member.id);
      if (key !== undefined) found.push(key);
    }
    return found;
  });
  const take = (i: number, key: string) => {
    keys[i] = key;
    used.add(key);
  };
  items.forEach((it, i) => {
    const own = baseKey(it);
    if (carried[i].includes(own) && !used.has(own)) take(i, own);
  });
  items.forEach((_, i) => {
    if (keys[i] !== undefined) return;
    const key = carried[i].find((k) => !used.has(k));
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

function sameMembers(a: readonly TimelineItem['item'][], b: readonly TimelineItem['item'][]) {
  return a.length === b.length && a.every((e, i) => e === b[i]);
}

/**
 * `next` with every item that shows exactly what an item of `previous` showed
 * (the same entry record, or a cluster of the very same members) replaced by
 * that item, so that its card is not drawn again when one other entry changes.
 */
export function reuseItems(
  previous: readonly TimelineItem[],
  next: TimelineItem[],
): TimelineItem[] {
  if (previous.length === 0) return next;
  const byId = new Map(previous.map((it) => [baseKey(it), it]));
  return next.map((it) => {
    const old = byId.get(baseKey(it));
    if (old === undefined) return it;
    if (it.type === 'entry') return old.item === it.item ? old : it;
    return old.type === 'cluster' && sameMembers(old.item.entries, it.item.entries) ? old : it;
  });
}
