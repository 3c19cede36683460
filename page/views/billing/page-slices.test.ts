import { invoiceBreaks, pageSlices } from './page-slices';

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

describe('the pages of a long invoice', () => {
  const PAGE = 1131;
  const MARGIN = 60;
  const HEAD = 47;
  /** Rows of `pitch` px from `first`, then 50 px of space, a 160 px totals box and the padding. */
  function invoice(rows: number, pitch = 45, first = 450) {
    const rowTops = Array.from({ length: rows }, (_, i) => first + i * pitch);
    const totalsTop = first + rows * pitch + 50;
    return { rowTops, totalsTop, height: totalsTop + 160 + MARGIN };
  }
  const paginate = (inv: ReturnType<typeof invoice>) =>
    pageSlices(inv.height, PAGE, invoiceBreaks(inv.rowTops), MARGIN, MARGIN + HEAD);

  it.each([
    ['38 rows', invoice(38)],
    ['rows that end just where the totals would open a page of their own', invoice(36, 45, 320)],
    ['tall rows of three lines', invoice(30, 85)],
  ])('%s: whole rows on every page, below the repeated head, the totals with a row', (_, inv) => {
    const slices = paginate(inv);
    expect(slices.length).toBeGreaterThan(1);
    slices.forEach((s, i) => {
      // Room is left at every page's foot for its number.
      expect(s.top + s.to - s.from).toBeLessThanOrEqual(
        PAGE - (i < slices.length - 1 ? MARGIN : 0),
      );
      if (i > 0) {
        expect(s.top).toBe(MARGIN + HEAD);
        expect(inv.rowTops).toContain(s.from);
      }
    });
    const last = slices[slices.length - 1];
    expect(last.from).toBeLessThanOrEqual(inv.rowTops[inv.rowTops.length - 1]);
    expect(last.to).toBe(inv.height);
    expect(slices[0].to).toBeGreaterThan(inv.rowTops[0]);
  });

  it('moves the last row to the totals rather than leave them alone on the last page', () => {
    const inv = invoice(36, 45, 320);
    // Cut wherever a row or the totals begin, the rows would fill two pages
    // exactly and the totals stand alone on a third.
    const loose = pageSlices(
      inv.height,
      PAGE,
      [...inv.rowTops, inv.totalsTop],
      MARGIN,
      MARGIN + HEAD,
    );
    expect(loose[loose.length - 1].from).toBe(inv.totalsTop);
    const pages = paginate(inv);
    expect(pages[pages.length - 1].from).toBe(inv.rowTops[inv.rowTops.length - 1]);
  });
});
