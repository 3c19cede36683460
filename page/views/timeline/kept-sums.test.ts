import type { TimeEntry } from '../../store/records';
import { entry } from './fixtures';
import { keptSums, sumsAfter } from './kept-sums';
import { entrySums } from './model';

const base = (): TimeEntry[] => [
  entry({ id: 'a', durationMinutes: 10, isBillable: true }),
  entry({ id: 'b', durationMinutes: 20, isBillable: false }),
  entry({ id: 'c', durationMinutes: 3 }),
  entry({ id: 'd', durationMinutes: 45, isBillable: true }),
];
type Step = (list: TimeEntry[]) => TimeEntry[];
const at =
  (i: number, change: Partial<TimeEntry>): Step =>
  (list) =>
    list.map((e, j) => (j === i ? { ...e, ...change } : e));

describe('sumsAfter', () => {
  // After every step the sums carried along equal the sums added up again.
  it.each<[string, Step[]]>([
    ['a new list holding the same', [(l) => [...l]]],
    [
      'Billable switched off, on, and taken away',
      [at(0, { isBillable: false }), at(1, { isBillable: true }), at(3, { isBillable: undefined })],
    ],
    [
      'two entries in one change',
      [(l) => at(0, { isBillable: true })(at(2, { isBillable: false })(l))],
    ],
    [
      'a longer duration, then its flag',
      [at(2, { durationMinutes: 90 }), at(2, { isBillable: true })],
    ],
    [
      'a part of a minute, edits beside it, whole again, edits after',
      [
        at(1, { durationMinutes: 0.1 }),
        at(0, { isBillable: false }),
        at(1, { durationMinutes: 7 }),
        at(3, { isBillable: false }),
      ],
    ],
    [
      'an unreadable duration and back',
      [
        at(2, { durationMinutes: Number.NaN }),
        at(2, { durationMinutes: 4 }),
        at(0, { isBillable: false }),
      ],
    ],
    [
      'an entry put in front, one deleted, then an edit',
      [
        (l) => [entry({ id: 'e', durationMinutes: 5 }), ...l],
        (l) => l.slice(2),
        at(0, { isBillable: false }),
      ],
    ],
    ['every entry switched', [(l) => l.map((e) => ({ ...e, isBillable: !e.isBillable }))]],
  ])('%s', (_name, steps) => {
    let entries = base();
    let kept = keptSums(entries);
    for (const step of steps) {
      entries = step(entries);
      kept = sumsAfter(kept, entries);
      expect(kept.sums).toEqual(entrySums(entries));
    }
  });
});
