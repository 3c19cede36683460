// Where a tall printout is cut into A4 pages: only at the places it allows
// (before an invoice row), so no line of text is halved, and what each page
// of a long invoice says at its foot so that a loose page names its invoice.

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
 * the allowed cut positions; `continuedTop`: where a continued page's part
 * begins, below what is repeated at its head (the margin when nothing is). A
 * block taller than a page is cut where it must.
 */
export function pageSlices(
  height: number,
  pageHeight: number,
  breaks: readonly number[],
  margin: number,
  continuedTop = margin,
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
    top = continuedTop;
  }
  slices.push({ from, to: height, top });
  return slices;
}

/**
 * The invoice's allowed cuts: before each item row but the first, so the
 * table head never ends a page alone, and never between the last row and the
 * totals, which therefore always share a page with at least that row.
 */
export function invoiceBreaks(rowTops: readonly number[]): number[] {
  return rowTops.slice(1);
}

/** The foot of page `n` (counted from 1) of `count`: the invoice and the page. */
export function pageFooter(number: string, n: number, count: number) {
  return { left: `Faktura VAT ${number}`, right: `Strona ${n} z ${count}` };
}
