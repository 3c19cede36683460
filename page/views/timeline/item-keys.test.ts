import type { TimeEntry } from '../../store/records';
import { entry } from './fixtures';
import { itemKeys, reuseItems } from './item-keys';
import { buildTimeline } from './model';

// Oldest first: "p:a" is an entry of id a in project p.
function list(...oldestFirst: string[]): TimeEntry[] {
  return oldestFirst
    .map((item) => {
      const [projectId, id] = item.split(':');
      return entry({ id, projectId });
    })
    .reverse();
}

/** The keys of each render of these lists, one after the other. */
function keysOver(...lists: TimeEntry[][]): string[][] {
  let previous: ReadonlyMap<string, string> = new Map();
  return lists.map((entries) => {
    const next = itemKeys(buildTimeline(entries, true), previous);
    previous = next.byMember;
    return next.keys;
  });
}

describe('itemKeys', () => {
  it.each<[string, TimeEntry[][], string[][]]>([
    [
      'a first member moving to the front keeps the cluster key',
      [list('p:a', 'p:b'), list('p:b', 'p:a')],
      [['cluster:cluster_a'], ['cluster:cluster_a']],
    ],
    [
      'a deleted first member keeps the key with the rest',
      [list('p:a', 'p:b', 'p:c'), list('p:b', 'p:c')],
      [['cluster:cluster_a'], ['cluster:cluster_a']],
    ],
    [
      'a new entry before and a joiner keep it',
      [list('p:a', 'p:b'), list('p:a', 'p:b', 'p:c', 'q:d')],
      [['cluster:cluster_a'], ['entry:d', 'cluster:cluster_a']],
    ],
    [
      'a cluster split in two: the older half keeps the key, the newer gets its own',
      [list('p:a', 'p:b', 'p:c', 'p:d'), list('p:a', 'p:b', 'q:x', 'p:c', 'p:d')],
      [['cluster:cluster_a'], ['cluster:cluster_c', 'entry:x', 'cluster:cluster_a']],
    ],
    [
      'a cluster whose own key another cluster carries is told apart',
      [
        list('p:h', 'p:m', 'p:n'),
        list('p:m', 'p:n', 'q:x', 'p:h'),
        list('p:m', 'p:n', 'q:x', 'p:h', 'p:z'),
      ],
      [
        ['cluster:cluster_h'],
        ['entry:h', 'entry:x', 'cluster:cluster_h'],
        ['cluster:cluster_h@0', 'entry:x', 'cluster:cluster_h'],
      ],
    ],
    [
      'a cluster that fell apart and formed again is a new card',
      [list('p:a', 'p:b'), list('p:a', 'q:x', 'p:b'), list('p:a', 'p:b')],
      [['cluster:cluster_a'], ['entry:b', 'entry:x', 'entry:a'], ['cluster:cluster_a']],
    ],
  ])('%s', (_name, lists, expected) => {
    const keys = keysOver(...lists);
    expect(keys).toEqual(expected);
    for (const k of keys) expect(new Set(k).size).toBe(k.length);
  });
});

describe('reuseItems', () => {
  // One entry of the list changed: only its own item (or its cluster) is new.
  it.each<[string, (entries: TimeEntry[]) => TimeEntry[], boolean[]]>([
    ['nothing changed', (l) => [...l], [true, true, true]],
    [
      'a lone entry changed',
      (l) => l.map((e) => (e.id === 'x' ? { ...e, isBillable: false } : e)),
      [true, false, true],
    ],
    [
      'a cluster member changed',
      (l) => l.map((e) => (e.id === 'b' ? { ...e, userVerified: true } : e)),
      [false, true, true],
    ],
    [
      'a member joined the cluster',
      (l) => [entry({ id: 'c', projectId: 'p' }), ...l],
      [false, true, true],
    ],
  ])('%s', (_name, change, kept) => {
    const before = list('q:m', 'q:n', 'r:x', 'p:a', 'p:b');
    const previous = buildTimeline(before, true);
    const next = reuseItems(previous, buildTimeline(change(before), true));
    const byKey = new Map(previous.map((it) => [it.type + it.item.id, it]));
    expect(next.map((it) => byKey.get(it.type + it.item.id) === it)).toEqual(kept);
  });
});
