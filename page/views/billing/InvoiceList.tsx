// The invoices, one row each, with their status and the buttons that show
// while the pointer is over the row.
import { FileDown, Pencil, Trash2 } from 'lucide-react';
import type { Client, Invoice } from '../../store/records';
import { amountText, currencyMark, invoiceCurrency } from './money';

interface Props {
  invoices: readonly Invoice[];
  clients: readonly Client[];
  onPdf(inv: Invoice): void;
  onEdit(inv: Invoice): void;
  onDelete(inv: Invoice): void;
}

const action = 'flex items-center gap-1 px-3 py-1.5 text-xs';

export function InvoiceList({ invoices, clients, onPdf, onEdit, onDelete }: Props) {
  if (invoices.length === 0) {
    return (
      <p className="glass-panel p-8 text-center text-sm text-muted">Brak wystawionych faktur.</p>
    );
  }
  const byId = new Map(clients.map((c) => [c.id, c]));
  return (
    <ul className="space-y-3" data-testid="invoice-list">
      {invoices.map((inv) => {
        const client = byId.get(inv.clientId);
        const mark = currencyMark(invoiceCurrency(client));
        const submitted = inv.ksefStatus === 'submitted';
        return (
          <li
            key={inv.id}
            data-testid="invoice-row"
            className="timeline-card group flex flex-col gap-3 md:flex-row md:items-center md:justify-between"
          >
            <div className="min-w-0">
              <div className="flex flex-wrap items-center gap-2">
                <span className="break-all font-bold text-main">{inv.number}</span>
                <span
                  data-testid="invoice-status"
                  className={
                    submitted
                      ? 'badge-success px-2 py-0.5 text-xs font-bold'
                      : 'rounded-btn border border-amber-500/40 bg-amber-500/15 px-2 py-0.5 text-xs font-bold text-amber-800 dark:text-amber-300'
                  }
                >
                  {submitted ? 'Wystawiona' : 'Robocza'}
                </span>
              </div>
              <p className="mt-1 break-words text-xs text-muted">
                {client ? client.name : 'Nieznany klient'} | Data: {inv.issueDate}
              </p>
            </div>
            <div className="flex shrink-0 flex-wrap items-center gap-4">
              <div className="flex items-center gap-2 opacity-0 transition-opacity focus-within:opacity-100 group-hover:opacity-100">
                <button
                  type="button"
                  aria-label={`Zapisz do PDF: ${inv.number}`}
                  onClick={() => onPdf(inv)}
                  className={`btn-primary ${action}`}
                >
                  <FileDown size={14} /> Zapisz do PDF
                </button>
                <button
                  type="button"
                  aria-label={`Edytuj: ${inv.number}`}
                  onClick={() => onEdit(inv)}
                  className={`btn-secondary ${action}`}
                >
                  <Pencil size={14} /> Edytuj
                </button>
                <button
                  type="button"
                  aria-label={`Usuń: ${inv.number}`}
                  onClick={() => onDelete(inv)}
                  className={`btn-danger ${action}`}
                >
                  <Trash2 size={14} /> Usuń
                </button>
              </div>
              <div className="text-right" data-testid="invoice-amounts">
                <p className="text-lg font-black text-main">
                  {amountText(inv.grossTotal)} {mark}{' '}
                  <small className="text-xs text-muted">brutto</small>
                </p>
                <p className="text-xs text-muted">
                  {amountText(inv.netTotal)} {mark} netto
                </p>
              </div>
            </div>
          </li>
        );
      })}
    </ul>
  );
}
