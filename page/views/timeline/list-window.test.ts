import {
  anchoredOffset,
  drawnIndexes,
  ENTRANCE_MAX_DELAY,
  entranceDelay,
  type ListAnchor,
} from './list-window';

describe('entranceDelay', () => {
  it.each<[string, number, number, number]>([
    ['the first card drawn comes at once', 0, 0, 0],
    ['the tenth card drawn waits 0.45 s', 9, 0, 0.45],
    ['counted from the first card drawn, not from the list start', 4003, 4000, 0.15],
    ['capped however far down the card stands', 4500, 0, ENTRANCE_MAX_DELAY],
    ['a card above the first drawn (kept for focus) comes at once', 10, 40, 0],
  ])('%s', (_name, index, firstDrawn, delay) => {
    expect(entranceDelay(index, firstDrawn)).toBeCloseTo(delay, 10);
  });
});

describe('drawnIndexes', () => {
  it.each<[string, number[], number | null, number, number[]]>([
    ['no focus: the window as it is', [4, 5, 6], null, 100, [4, 5, 6]],
    ['focus inside the window adds its neighbours', [4, 5, 6], 6, 100, [4, 5, 6, 7]],
    [
      'a focused card scrolled away stays drawn, with both neighbours',
      [50, 51],
      10,
      100,
      [9, 10, 11, 50, 51],
    ],
    ['at the list start there is no card before', [20, 21], 0, 100, [0, 1, 20, 21]],
    ['at the list end there is no card after', [0, 1], 99, 100, [0, 1, 98, 99]],
    ['a focus index past the list (an entry just removed) is ignored', [0, 1], 7, 5, [0, 1]],
  ])('%s', (_name, range, focused, count, drawn) => {
    expect(drawnIndexes(range, focused, count)).toEqual(drawn);
  });
});

describe('anchoredOffset', () => {
  const starts = new Map([
    ['a', 1000],
    ['b', 1300],
  ]);
  const startOf = (key: string) => starts.get(key);
  it.each<[string, ListAnchor | null, number, number | null]>([
    ['nothing anchored (the list top in view): the offset stays', null, 500, null],
    [
      'a card that moved down by a new entry above is followed',
      { key: 'b', fromTop: 40 },
      1000,
      1260,
    ],
    ['a card partly above the top keeps its part above', { key: 'a', fromTop: -120 }, 700, 1120],
    ['a card that stands where it stood moves nothing', { key: 'a', fromTop: 0 }, 1000, null],
    ['a card that is gone moves nothing', { key: 'gone', fromTop: 0 }, 1000, null],
    ['never above the scroller top', { key: 'a', fromTop: 1500 }, 100, 0],
  ])('%s', (_name, anchor, offset, expected) => {
    expect(anchoredOffset(anchor, startOf, offset)).toBe(expected);
  });
});
