// A run of edits of one list: each edit finds its entries by the places the
// list before it knew, and tells the places it replaced. Both must agree with
// looking at every entry, whatever the run did before.
import { buildEntry } from '../testing/builders';
import { editEntries } from './record-ops';
import type { TimeEntry } from './records';
import { replacedPlaces } from './replaced-places';

type Edit = [ids: string[], change: (e: TimeEntry) => TimeEntry];
const flag: Edit[1] = (e) => ({ ...e, isBillable: !e.isBillable });
const renamed: Edit[1] = (e) => ({ ...e, id: e.id + "'" });

/** What an edit gives by looking at every entry. */
function byScan(list: TimeEntry[], [ids, change]: Edit): TimeEntry[] {
  return list.map((e) => (ids.includes(e.id) ? change(e) : e));
}

const list = (...ids: string[]) => ids.map((id) => buildEntry({ id }));

describe('edits of a list in a run', () => {
  it.each<[string, TimeEntry[], Edit[]]>([
    [
      'one entry, again and again',
      list('a', 'b', 'c'),
      [
        [['b'], flag],
        [['b'], flag],
        [['c'], flag],
      ],
    ],
    [
      'several at once, then one',
      list('a', 'b', 'c', 'd'),
      [
        [['d', 'a'], flag],
        [['c'], flag],
      ],
    ],
    [
      'an id no entry has',
      list('a', 'b'),
      [
        [['z'], flag],
        [['a'], flag],
      ],
    ],
    [
      'an edit that gives new ids, then edits by them',
      list('a', 'b', 'c'),
      [
        [['b'], renamed],
        [["b'"], flag],
        [['b'], flag],
      ],
    ],
    [
      'an id held twice: every holder is edited',
      list('a', 'b', 'a'),
      [
        [['a'], flag],
        [['a'], flag],
      ],
    ],
    [
      'an edit giving an id another entry has',
      list('a', 'b'),
      [
        [['a'], (e) => ({ ...e, id: 'b' })],
        [['b'], flag],
      ],
    ],
  ])('%s', (_name, start, edits) => {
    let current = start;
    for (const edit of edits) {
      const expected = byScan(current, edit);
      const next = editEntries(current, [], new Set(edit[0]), edit[1]).entries;
      expect(next).toEqual(expected);
      if (expected.every((e, i) => e === current[i])) expect(next).toBe(current);
      const scanned = expected.flatMap((e, i) => (e === current[i] ? [] : [i]));
      expect(replacedPlaces(current, next)).toEqual(scanned);
      current = next;
    }
  });
});

describe('replacedPlaces', () => {
  const [a, b, c] = list('a', 'b', 'c');
  it.each<[string, TimeEntry[], TimeEntry[], number, number[] | null]>([
    ['the same values', [a, b, c], [a, b, c], 4, []],
    ['one replaced', [a, b, c], [a, { ...b }, c], 4, [1]],
    ['more replaced than allowed', [a, b, c], [{ ...a }, b, { ...c }], 1, null],
    ['a list of another length', [a, b, c], [a, b], 4, null],
  ])('%s', (_name, prev, next, most, expected) => {
    expect(replacedPlaces(prev, next, most)).toEqual(expected);
  });

  it('answers from a note only for the list it was made from', () => {
    const start = list('a', 'b', 'c');
    const next = editEntries(start, [], new Set(['b']), flag).entries;
    expect(replacedPlaces(start, next)).toEqual([1]);
    expect(replacedPlaces(start, next, 0)).toBeNull();
    const copy = [...start];
    expect(replacedPlaces(copy, next)).toEqual([1]);
    expect(replacedPlaces(next, next)).toEqual([]);
  });
});
