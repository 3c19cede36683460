// The PDF writer's built-in Helvetica has no ą ć ę ł ń ó ś ź ż, so the timesheet
// embeds DejaVu Sans (free to bundle; its licence travels inside the font
// file). The fonts are inlined into their own lazy chunks: the host's page
// scheme serves module imports but not fetch().
import type { jsPDF } from 'jspdf';

export const PDF_FONT = 'DejaVuSans';

const base64Of = (dataUrl: string) => dataUrl.slice(dataUrl.indexOf(',') + 1);

/** Registers the regular and bold faces on `doc` and selects the regular one. */
export async function embedPdfFonts(doc: jsPDF): Promise<void> {
  const [regular, bold] = await Promise.all([
    import('dejavu-fonts-ttf/ttf/DejaVuSans.ttf?inline'),
    import('dejavu-fonts-ttf/ttf/DejaVuSans-Bold.ttf?inline'),
  ]);
  doc.addFileToVFS('DejaVuSans.ttf', base64Of(regular.default));
  doc.addFont('DejaVuSans.ttf', PDF_FONT, 'normal');
  doc.addFileToVFS('DejaVuSans-Bold.ttf', base64Of(bold.default));
  doc.addFont('DejaVuSans-Bold.ttf', PDF_FONT, 'bold');
  doc.setFont(PDF_FONT, 'normal');
}
