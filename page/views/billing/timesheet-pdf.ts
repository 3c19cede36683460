// The monthly timesheet as an A4 PDF. Loaded only when an export starts: the
// writer, its table plug-in and the fonts stay out of the start-up script.
import { jsPDF } from 'jspdf';
import autoTable from 'jspdf-autotable';
import { PDF_FONT, embedPdfFonts } from './pdf-fonts';
import { PDF_HEAD, pdfBody, type Timesheet } from './timesheet-model';

export interface TimesheetPdfInput {
  clientName: string;
  month: string;
  /** Today's date as the document states it. */
  generatedOn: string;
  sheet: Timesheet;
}

export async function timesheetPdf(input: TimesheetPdfInput): Promise<Blob> {
  const doc = new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' });
  await embedPdfFonts(doc);
  doc.setTextColor(0, 0, 0);
  doc.setFontSize(20);
  doc.text(`Timesheet: ${input.clientName}`, 14, 22);
  doc.setFontSize(11);
  doc.text(`Miesiac: ${input.month}`, 14, 30);
  doc.text(`Data wygenerowania: ${input.generatedOn}`, 14, 36);
  autoTable(doc, {
    startY: 45,
    theme: 'grid',
    styles: { font: PDF_FONT },
    headStyles: { fillColor: [139, 92, 246] },
    head: [PDF_HEAD],
    body: pdfBody(input.sheet),
  });
  return doc.output('blob');
}
