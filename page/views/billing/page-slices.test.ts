import { pageSlices } from './page-slices';

describe('pageSlices', () => {
  it('keeps a printout that fits on one page whole, at the top', () => {
    expect(pageSlices(1000, 1131, [400, 450], 60)).toEqual([{ from: 0, to: 1000, top: 0 }]);
  });

  it('cuts a tall one before a row, with a margin at the cut and on the next page', () => {
    const rows = Array.from({ length: 40 }, (_, i) => 400 + i * 40);
    const slices = pageSlices(2200, 1131, [...rows, 2000], 60);
    expect(slices).toEqual([
      { from: 0, to: 1040, top: 0 },
      { from: 1040, to: 2000, top: 60 },
      { from: 2000, to: 2200, top: 60 },
    ]);
    for (const s of slices) expect(s.top + s.to - s.from).toBeLessThanOrEqual(1131);
  });

  it('cuts a block taller than a page where it must, and always moves on', () => {
    const slices = pageSlices(3000, 1000, [], 60);
    expect(slices.map((s) => [s.from, s.to])).toEqual([
      [0, 940],
      [940, 1820],
      [1820, 2700],
      [2700, 3000],
    ]);
  });
});
