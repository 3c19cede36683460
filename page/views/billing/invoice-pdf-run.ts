// One run of "Zapisz do PDF": capture the printout, save the file, and only
// then mark the invoice issued. A failure leaves the status and is told.
import type { Invoice } from '../../store/records';
import { invoiceFileName } from './invoice-model';

export interface PdfRunDeps {
  element(): HTMLElement | null;
  render(element: HTMLElement): Promise<Blob>;
  save(blob: Blob, name: string): void;
  markSubmitted(id: string): void;
  alert(message: string): void;
}

export async function runInvoicePdf(invoice: Invoice, deps: PdfRunDeps): Promise<boolean> {
  try {
    const element = deps.element();
    if (element === null) throw new Error('printable-invoice not found');
    const blob = await deps.render(element);
    deps.save(blob, invoiceFileName(invoice));
    deps.markSubmitted(invoice.id);
    return true;
  } catch (error) {
    console.error('Error generating PDF', error);
    deps.alert(
      'Nie udało się wygenerować PDF faktury. Faktura pozostaje w dotychczasowym statusie. (' +
        (error instanceof Error ? error.message : String(error)) +
        ')',
    );
    return false;
  }
}
