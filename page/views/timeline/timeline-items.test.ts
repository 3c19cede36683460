import type { TimeEntry } from '../../store/records';
import { editEntries } from '../../store/record-ops';
import { entry } from './fixtures';
import { itemKeys, reuseItems, sameIds } from './item-keys';
import { buildTimeline, type TimelineItem } from './model';
import { NO_TIMELINE, timelineAfter, type KeptTimeline } from './timeline-items';

// Newest first: a lone entry, a cluster of three in p, an entry without a
// project (development), a cluster of two in q, a lone entry in r.
function day(): TimeEntry[] {
  return [
    entry({ id: 'n', projectId: 'r' }),
    entry({ id: 'a3', projectId: 'p' }),
    entry({ id: 'a2', projectId: 'p' }),
    entry({ id: 'a1', projectId: 'p' }),
    entry({ id: 'x' }),
    entry({ id: 'b2', projectId: 'q' }),
    entry({ id: 'b1', projectId: 'q' }),
    entry({ id: 'm', projectId: 'r' }),
  ];
}

const edit = (ids: string[], change: Partial<TimeEntry>) => (list: TimeEntry[]) =>
  editEntries(list, [], new Set(ids), (e) => ({ ...e, ...change })).entries;
const replaceAt = (at: number, change: Partial<TimeEntry>) => (list: TimeEntry[]) =>
  list.map((e, i) => (i === at ? { ...e, ...change } : e));

const CHANGES: [string, (list: TimeEntry[]) => TimeEntry[]][] = [
  ['nothing but a new list', (l) => [...l]],
  ['a lone entry switched off Billable', edit(['n'], { isBillable: false })],
  ['the newest member of a cluster', edit(['a3'], { userVerified: true })],
  ['the oldest member of a cluster', edit(['a1'], { isBillable: false })],
  ['members of two clusters at once', edit(['a2', 'b1'], { isBillable: false })],
  ['an entry without a project gets another category', edit(['x'], { category: 'design' })],
  ['a project set to the same', edit(['b2'], { projectId: 'q' })],
  ['the no-project text for none', edit(['x'], { projectId: '' })],
  ['a member moved to another project splits its cluster', edit(['a2'], { projectId: 'r' })],
  ['an entry joins its neighbours', edit(['x'], { projectId: 'q' })],
  ['a record of another id in the same place', replaceAt(1, { id: 'z' })],
  ['an entry put in front', (l) => [entry({ id: 'f', projectId: 'r' }), ...l]],
  ['an entry deleted', (l) => l.filter((e) => e.id !== 'a2')],
  ['every entry edited', (l) => l.map((e) => ({ ...e, isBillable: !e.isBillable }))],
];

/** What the full build gives after `previous`, and which of its items it kept. */
function full(previous: readonly TimelineItem[], entries: TimeEntry[], clustersOn: boolean) {
  return reuseItems(previous, buildTimeline(entries, clustersOn));
}

describe('timelineAfter', () => {
  it.each([true, false])('equals the full build over a run of changes (clusters %s)', (on) => {
    let entries = day();
    let kept: KeptTimeline = timelineAfter(NO_TIMELINE, entries, on);
    expect(kept.items).toEqual(buildTimeline(entries, on));
    for (const [name, change] of CHANGES) {
      const next = change(entries);
      const expected = full(kept.items, next, on);
      const after = timelineAfter(kept, next, on);
      expect(after.items, name).toEqual(expected);
      // The same items are kept as the very values they were, and no others.
      const old = new Set(kept.items);
      expect(
        after.items.map((it) => old.has(it)),
        name,
      ).toEqual(expected.map((it) => old.has(it)));
      kept = after;
      entries = next;
    }
  });

  it('follows the clusters switch', () => {
    const entries = day();
    const on = timelineAfter(NO_TIMELINE, entries, true);
    const off = timelineAfter(on, entries, false);
    expect(off.items).toEqual(buildTimeline(entries, false));
    expect(timelineAfter(off, entries, true).items).toEqual(buildTimeline(entries, true));
  });

  it('keeps the very list where only its list value is new', () => {
    const kept = timelineAfter(NO_TIMELINE, day(), true);
    expect(timelineAfter(kept, [...kept.entries], true).items).toBe(kept.items);
  });
});

describe('sameIds', () => {
  const SAME = new Set([
    'nothing but a new list',
    'a lone entry switched off Billable',
    'the newest member of a cluster',
    'the oldest member of a cluster',
    'members of two clusters at once',
    'an entry without a project gets another category',
    'a project set to the same',
    'the no-project text for none',
    'every entry edited',
  ]);
  // Where the ids are the same, the keys worked out again are the keys held.
  it.each(CHANGES)('%s', (name, change) => {
    const before = day();
    const previous = buildTimeline(before, true);
    const first = itemKeys(previous, new Map());
    const next = full(previous, change(before), true);
    expect(sameIds(previous, next)).toBe(SAME.has(name));
    if (SAME.has(name)) expect(itemKeys(next, first.byMember).keys).toEqual(first.keys);
  });
});
