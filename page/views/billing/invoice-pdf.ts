// The invoice printout captured as an image and laid onto A4 pages. Loaded only
// when a PDF is made, so the capture and PDF libraries cost nothing at start.
import { toCanvas } from 'html-to-image';
import { jsPDF } from 'jspdf';
import { invoiceBreaks, pageFooter, pageSlices, type PageSlice } from './page-slices';

/** Space kept at a page cut, in the printout's pixels: its own padding. */
const CUT_MARGIN = 60;
const SCALE = 2;
const FOOTER_FONT = '12px Arial, Helvetica, sans-serif';

function topWithin(node: Element, root: HTMLElement): number {
  return node.getBoundingClientRect().top - root.getBoundingClientRect().top;
}

function pageCanvas(width: number, height: number) {
  const page = document.createElement('canvas');
  page.width = width;
  page.height = Math.max(1, Math.round(height));
  const ctx = page.getContext('2d', { alpha: false });
  if (ctx === null) throw new Error('no 2D canvas');
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(0, 0, page.width, page.height);
  return { page, ctx };
}

interface Sheet {
  capture: HTMLCanvasElement;
  /** The table's head row in the printout: top and height. */
  head: { top: number; height: number } | null;
  pageHeight: number;
  number: string;
}

/**
 * One page of a long invoice as a PNG over white: its part of the capture,
 * the table's head row again above a continued part, and at its foot the
 * invoice's number and the page's. Every pixel is opaque, so the PDF writer
 * (which decodes each PNG in script) stores no separate alpha mask.
 */
function pageImage(sheet: Sheet, s: PageSlice, n: number, count: number): string {
  const { capture, head, pageHeight } = sheet;
  const { page, ctx } = pageCanvas(capture.width, pageHeight * SCALE);
  const part = (from: number, height: number, at: number) =>
    ctx.drawImage(
      capture,
      0,
      Math.round(from * SCALE),
      capture.width,
      Math.round(height * SCALE),
      0,
      Math.round(at * SCALE),
      capture.width,
      Math.round(height * SCALE),
    );
  // One pixel more: the rule under a page's last row lies across the cut.
  part(s.from, Math.min(s.to + 1, capture.height / SCALE) - s.from, s.top);
  if (n > 1 && head !== null) part(head.top, head.height, CUT_MARGIN);
  const footer = pageFooter(sheet.number, n, count);
  ctx.save();
  ctx.scale(SCALE, SCALE);
  ctx.font = FOOTER_FONT;
  ctx.fillStyle = '#64748b';
  ctx.textBaseline = 'middle';
  const y = pageHeight - CUT_MARGIN / 2;
  ctx.textAlign = 'left';
  ctx.fillText(footer.left, CUT_MARGIN, y);
  ctx.textAlign = 'right';
  ctx.fillText(footer.right, capture.width / SCALE - CUT_MARGIN, y);
  ctx.restore();
  return page.toDataURL('image/png');
}

export async function invoicePdf(element: HTMLElement, number: string): Promise<Blob> {
  // The printout is set in system fonts, but the capture must not begin while
  // the engine may still swap a face and move the lines it measured.
  await document.fonts?.ready;
  const width = element.offsetWidth;
  const height = element.offsetHeight;
  const rowTops = Array.from(element.querySelectorAll('[data-invoice-row]'), (n) =>
    topWithin(n, element),
  );
  // The head row runs down to the first row's top, its 2 px rule included.
  const headRow = element.querySelector('[data-invoice-head]');
  const headTop = headRow === null ? 0 : topWithin(headRow, element);
  const head =
    headRow === null || rowTops.length === 0
      ? null
      : { top: headTop, height: rowTops[0] - headTop };
  const capture = await toCanvas(element, {
    pixelRatio: SCALE,
    backgroundColor: '#ffffff',
    // The capture's own box: the printout's fixed width, whatever the window's.
    width,
    height,
    // The printout is set in system fonts; the page's web fonts need not be fetched.
    skipFonts: true,
  });
  const doc = new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' });
  const pageWidth = doc.internal.pageSize.getWidth();
  const mm = pageWidth / width;
  const pageHeight = doc.internal.pageSize.getHeight() / mm;
  const continuedTop = CUT_MARGIN + (head?.height ?? 0);
  const slices = pageSlices(height, pageHeight, invoiceBreaks(rowTops), CUT_MARGIN, continuedTop);
  if (slices.length === 1) {
    // Compressed: the writer stores a PNG's pixels decoded, 10 MB a page otherwise.
    doc.addImage(
      capture.toDataURL('image/png'),
      'PNG',
      0,
      0,
      pageWidth,
      height * mm,
      'page0',
      'FAST',
    );
    return doc.output('blob');
  }
  const sheet: Sheet = { capture, head, pageHeight, number };
  slices.forEach((s, i) => {
    if (i > 0) doc.addPage();
    const image = pageImage(sheet, s, i + 1, slices.length);
    doc.addImage(image, 'PNG', 0, 0, pageWidth, pageHeight * mm, `page${i}`, 'FAST');
  });
  return doc.output('blob');
}
