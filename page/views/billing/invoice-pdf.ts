// The invoice printout captured as an image and laid onto A4 pages. Loaded only
// when a PDF is made, so the capture and PDF libraries cost nothing at start.
import { toCanvas } from 'html-to-image';
import { jsPDF } from 'jspdf';
import { pageSlices } from './page-slices';

/** Space kept at a page cut, in the printout's pixels: its own padding. */
const CUT_MARGIN = 60;

function topWithin(node: HTMLElement, root: HTMLElement): number {
  return node.getBoundingClientRect().top - root.getBoundingClientRect().top;
}

/**
 * One page's part of the capture as a PNG, drawn over white: every pixel is
 * opaque, so the PDF writer (which decodes each PNG in script) finds no
 * transparency and stores no separate alpha mask for the page.
 */
function crop(canvas: HTMLCanvasElement, from: number, to: number): string {
  const part = document.createElement('canvas');
  part.width = canvas.width;
  part.height = Math.max(1, Math.round(to - from));
  const ctx = part.getContext('2d', { alpha: false });
  if (ctx === null) throw new Error('no 2D canvas');
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(0, 0, part.width, part.height);
  ctx.drawImage(canvas, 0, -Math.round(from));
  return part.toDataURL('image/png');
}

export async function invoicePdf(element: HTMLElement): Promise<Blob> {
  const width = element.offsetWidth;
  const height = element.offsetHeight;
  const breaks = Array.from(element.querySelectorAll<HTMLElement>('[data-page-break]'), (n) =>
    topWithin(n, element),
  );
  const canvas = await toCanvas(element, {
    pixelRatio: 2,
    backgroundColor: '#ffffff',
    // The printout is set in system fonts; the page's web fonts need not be fetched.
    skipFonts: true,
  });
  const doc = new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' });
  const pageWidth = doc.internal.pageSize.getWidth();
  const pageHeight = doc.internal.pageSize.getHeight();
  const mm = pageWidth / width;
  const scale = canvas.width / width;
  const slices = pageSlices(height, pageHeight / mm, breaks, CUT_MARGIN);
  slices.forEach((s, i) => {
    if (i > 0) doc.addPage();
    const image =
      slices.length === 1
        ? canvas.toDataURL('image/png')
        : crop(canvas, s.from * scale, s.to * scale);
    // Compressed: the writer stores a PNG's pixels decoded, 10 MB a page otherwise.
    doc.addImage(image, 'PNG', 0, s.top * mm, pageWidth, (s.to - s.from) * mm, `page${i}`, 'FAST');
  });
  return doc.output('blob');
}
