// The editor's invoice lines. The number fields are left to the browser while
// typed (keyed by the line), so a half-typed "1." is not turned back into "1".
import { X } from 'lucide-react';
import type { InvoiceItem } from '../../store/records';
import { editItem, fieldNumber } from './invoice-model';
import { amountText } from './money';

interface Props {
  items: readonly InvoiceItem[];
  currency: string;
  onChange(items: InvoiceItem[]): void;
}

export function InvoiceItemsEditor({ items, currency, onChange }: Props) {
  const change = (i: number, next: InvoiceItem | null) =>
    onChange(items.flatMap((it, j) => (j !== i ? [it] : next ? [next] : [])));
  return (
    <ul className="space-y-2" data-testid="invoice-items">
      {items.map((it, i) => (
        <li key={it.id} className="flex flex-wrap items-center gap-2" data-testid="invoice-item">
          <input
            value={it.description}
            placeholder="Opis"
            onChange={(e) => change(i, editItem(it, { description: e.target.value }))}
            className="min-w-0 flex-1 basis-64 px-3 py-2 text-sm"
          />
          <span className="flex items-center gap-1 text-sm text-muted">
            <input
              type="number"
              step={0.1}
              defaultValue={it.quantity}
              placeholder="Ilość"
              onChange={(e) => change(i, editItem(it, { quantity: fieldNumber(e.target.value) }))}
              className="w-24 px-3 py-2 text-sm"
            />
            szt
          </span>
          <input
            type="number"
            defaultValue={it.unitPrice}
            placeholder="Cena Netto"
            onChange={(e) => change(i, editItem(it, { unitPrice: fieldNumber(e.target.value) }))}
            className="w-32 px-3 py-2 text-sm"
          />
          <span className="w-36 text-right text-sm font-bold text-main" data-testid="item-net">
            {amountText(it.netAmount)} {currency}
          </span>
          <button
            type="button"
            onClick={() => change(i, null)}
            className="btn-danger flex h-9 w-9 items-center justify-center text-sm"
            aria-label="X"
          >
            <X size={14} />
          </button>
        </li>
      ))}
    </ul>
  );
}
