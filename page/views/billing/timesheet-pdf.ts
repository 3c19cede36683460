// The monthly timesheet as an A4 PDF. Loaded only when an export starts: the
// writer, its table plug-in and the fonts stay out of the start-up script.
import { jsPDF } from 'jspdf';
import autoTable from 'jspdf-autotable';
import { PDF_FONT, embedPdfFonts } from './pdf-fonts';
import { PDF_HEAD, pdfTable, type Timesheet } from './timesheet-model';
import { columnWidths, FIXED_COLUMNS, wrapToWidth, type Measure } from './timesheet-pdf-layout';

export interface TimesheetPdfInput {
  clientName: string;
  month: string;
  /** Today's date as the document states it. */
  generatedOn: string;
  sheet: Timesheet;
}

const TITLE_SIZE = 20;
const TEXT_SIZE = 11;
const TABLE_SIZE = 10;

function measureWith(doc: jsPDF, style: 'normal' | 'bold', size: number): Measure {
  return (text) => {
    doc.setFont(PDF_FONT, style);
    doc.setFontSize(size);
    return doc.getTextWidth(text);
  };
}

export async function timesheetPdf(input: TimesheetPdfInput): Promise<Blob> {
  const doc = new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' });
  await embedPdfFonts(doc);
  const scale = doc.internal.scaleFactor;
  // The table plug-in's own margin and cell padding (40 and 5 points).
  const margin = 40 / scale;
  const padding = 5 / scale;
  const pageWidth = doc.internal.pageSize.getWidth();
  const available = pageWidth - 2 * margin;

  // A long client name wraps under itself instead of running off the page;
  // what follows moves down by the lines it adds.
  const titleLines = wrapToWidth(
    `Timesheet: ${input.clientName}`,
    pageWidth - 2 * 14,
    measureWith(doc, 'normal', TITLE_SIZE),
  );
  const shift = (titleLines.length - 1) * ((TITLE_SIZE * doc.getLineHeightFactor()) / scale);
  doc.setFont(PDF_FONT, 'normal');
  doc.setTextColor(0, 0, 0);
  doc.setFontSize(TITLE_SIZE);
  doc.text(titleLines, 14, 22);
  doc.setFontSize(TEXT_SIZE);
  doc.text(`Miesiac: ${input.month}`, 14, 30 + shift);
  doc.text(`Data wygenerowania: ${input.generatedOn}`, 14, 36 + shift);

  const { body, totals } = pdfTable(input.sheet);
  const measureBody = measureWith(doc, 'normal', TABLE_SIZE);
  const widths = columnWidths({
    head: PDF_HEAD,
    rows: [...body, ...totals],
    available,
    padding,
    measureBody,
    measureHead: measureWith(doc, 'bold', TABLE_SIZE),
  });
  // Broken here, with the measure the widths came from, every line already
  // fits its column and the writer breaks nothing more: its own cut of a
  // long word falls between UTF-16 units, which can part a letter from its
  // accent or halve an emoji.
  const wrapped = body.map((row) =>
    row.map((cell, col) =>
      FIXED_COLUMNS.includes(col)
        ? cell
        : wrapToWidth(cell, widths[col]! - 2 * padding, measureBody).join('\n'),
    ),
  );
  doc.setFont(PDF_FONT, 'normal');

  autoTable(doc, {
    startY: 45 + shift,
    margin,
    theme: 'grid',
    styles: { font: PDF_FONT, fontSize: TABLE_SIZE, cellPadding: padding, overflow: 'linebreak' },
    headStyles: { fillColor: [139, 92, 246] },
    // The sums are the table's foot, drawn once under the last row: the
    // last row keeps room for both, so they are never parted from it or
    // from each other. Styled as body rows.
    footStyles: { fillColor: 255, textColor: 80, fontStyle: 'normal', lineWidth: 0.1 },
    columnStyles: Object.fromEntries(widths.map((w, col) => [col, { cellWidth: w }])),
    // A row that does not fit moves whole to the next page, under the head.
    rowPageBreak: 'avoid',
    showHead: 'everyPage',
    showFoot: 'lastPage',
    head: [PDF_HEAD],
    body: wrapped,
    foot: totals,
  });
  return doc.output('blob');
}
