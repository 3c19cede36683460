// The view "invoices": the editor, the list, the seller details and the PDF.
import { useEffect, useState } from 'react';
import { appStore, useAppStore } from '../../store/app-store';
import type { Invoice } from '../../store/records';
import { readSavedIdentity } from '../../shell/identity/identity-storage';
import { saveFile } from './download';
import { InvoiceEditor } from './InvoiceEditor';
import { InvoiceList } from './InvoiceList';
import { emptyInvoiceForm, formFromInvoice, invoiceFromForm } from './invoice-model';
import { runInvoicePdf } from './invoice-pdf-run';
import { PdfBusyLayer } from './PdfBusyLayer';
import { PrintableInvoice } from './PrintableInvoice';
import { readSeller, sellerEntered, writeSeller, type Seller } from './seller';
import { SellerPanel } from './SellerPanel';

type Mode = 'idle' | 'create' | 'edit';

function pageStorage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

/** Lets the printout be laid out before it is captured. */
const LAYOUT_DELAY_MS = 500;

export function InvoicesView() {
  const invoices = useAppStore((s) => s.invoices);
  const clients = useAppStore((s) => s.clients);
  const [mode, setMode] = useState<Mode>('idle');
  const [editId, setEditId] = useState<string | null>(null);
  const [form, setForm] = useState(() => emptyInvoiceForm());
  const [identity] = useState(() => {
    const s = pageStorage();
    return s ? readSavedIdentity(s) : null;
  });
  const [seller, setSeller] = useState(() => readSeller(pageStorage(), identity));
  const [sellerOpen, setSellerOpen] = useState(false);
  const [pdfInvoice, setPdfInvoice] = useState<Invoice | null>(null);

  useEffect(() => {
    if (pdfInvoice === null) return;
    let alive = true;
    const timer = setTimeout(async () => {
      await runInvoicePdf(pdfInvoice, {
        element: () => document.getElementById('printable-invoice'),
        render: async (el) => (await import('./invoice-pdf')).invoicePdf(el, pdfInvoice.number),
        save: saveFile,
        markSubmitted: (id) => appStore.getState().updateInvoice(id, { ksefStatus: 'submitted' }),
        alert: (m) => window.alert(m),
      });
      if (alive) setPdfInvoice(null);
    }, LAYOUT_DELAY_MS);
    return () => {
      alive = false;
      clearTimeout(timer);
    };
  }, [pdfInvoice]);

  const reset = () => {
    setForm(emptyInvoiceForm());
    setEditId(null);
    setMode('idle');
  };
  const save = () => {
    const store = appStore.getState();
    const fields = invoiceFromForm(form);
    if (mode === 'edit' && editId !== null) store.updateInvoice(editId, fields);
    else store.addInvoice({ ...fields, ksefStatus: 'unsubmitted' });
    reset();
  };
  const edit = (inv: Invoice) => {
    setForm(formFromInvoice(inv));
    setEditId(inv.id);
    setMode('edit');
  };
  const saveSeller = (next: Seller) => {
    // Kept for this session even when the machine refuses to store it.
    setSeller(next);
    return writeSeller(pageStorage(), identity, next);
  };
  const busy = pdfInvoice !== null;

  return (
    <>
      <div
        className={`mx-auto max-w-5xl space-y-6 p-4 sm:p-8 ${busy ? 'pointer-events-none opacity-50 blur-sm' : ''}`}
        data-testid="invoices-view"
        aria-busy={busy}
      >
        <header className="flex flex-col gap-4 md:flex-row md:items-end md:justify-between print:hidden">
          <div>
            <h1 className="neon-text text-3xl font-black tracking-tight">Faktury</h1>
            <p className="mt-1 text-sm text-muted">
              Generuj i zapisuj faktury do PDF na podstawie zaraportowanego czasu.
            </p>
          </div>
          <div className="flex flex-wrap gap-3">
            <button
              type="button"
              onClick={() => setSellerOpen((o) => !o)}
              className="btn-secondary px-4 py-2 text-sm"
            >
              Dane sprzedawcy
            </button>
            {mode === 'idle' && (
              <button
                type="button"
                onClick={() => setMode('create')}
                className="btn-primary px-4 py-2 text-sm"
              >
                + Wystaw Fakturę
              </button>
            )}
          </div>
        </header>
        {sellerOpen && (
          <SellerPanel seller={seller} onSave={saveSeller} onClose={() => setSellerOpen(false)} />
        )}
        {mode !== 'idle' && (
          <InvoiceEditor
            mode={mode}
            form={form}
            sellerMissing={!sellerEntered(seller)}
            onChange={setForm}
            onSave={save}
            onCancel={reset}
            onOpenSeller={() => setSellerOpen(true)}
          />
        )}
        <InvoiceList
          invoices={invoices}
          clients={clients}
          onPdf={(inv) => setPdfInvoice(inv)}
          onEdit={edit}
          onDelete={(inv) => appStore.getState().deleteInvoice(inv.id)}
        />
      </div>
      {pdfInvoice !== null && (
        <PdfBusyLayer>
          <PrintableInvoice
            invoice={pdfInvoice}
            client={clients.find((c) => c.id === pdfInvoice.clientId)}
            seller={seller}
          />
        </PdfBusyLayer>
      )}
    </>
  );
}
