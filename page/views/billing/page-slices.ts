// Where a tall printout is cut into A4 pages: only at the places it allows
// (before an invoice row, before the totals), so no line of text is halved.

export interface PageSlice {
  /** The part of the printout on this page, in its CSS pixels. */
  from: number;
  to: number;
  /** Space above it on the page, in the same pixels. */
  top: number;
}

/**
 * `pageHeight`: one page's height in the printout's pixels; `margin`: the space
 * kept at the bottom of a cut page and at the top of a continued one; `breaks`:
 * the allowed cut positions. A block taller than a page is cut where it must.
 */
export function pageSlices(
  height: number,
  pageHeight: number,
  breaks: readonly number[],
  margin: number,
): PageSlice[] {
  const cuts = [...breaks].sort((a, b) => a - b);
  const slices: PageSlice[] = [];
  let from = 0;
  let top = 0;
  while (height - from > pageHeight - top) {
    const limit = from + Math.max(1, pageHeight - top - margin);
    let to = limit;
    for (const b of cuts) if (b > from && b <= limit) to = b;
    slices.push({ from, to, top });
    from = to;
    top = margin;
  }
  slices.push({ from, to: height, top });
  return slices;
}
