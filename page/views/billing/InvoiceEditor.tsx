// The invoice form: a panel above the list while an invoice is written or edited.
import { appStore, useAppStore } from '../../store/app-store';
import { isMonthKey } from './billing-period';
import { autoFillItems, blankItem, invoiceTotals, type InvoiceForm } from './invoice-model';
import { InvoiceItemsEditor } from './InvoiceItemsEditor';
import { amountText, invoiceCurrency } from './money';

interface Props {
  mode: 'create' | 'edit';
  form: InvoiceForm;
  sellerMissing: boolean;
  onChange(form: InvoiceForm): void;
  onSave(): void;
  onCancel(): void;
  onOpenSeller(): void;
}

const label = 'mb-1 block text-xs font-bold uppercase tracking-wider text-muted';

export function InvoiceEditor(props: Props) {
  const { mode, form, onChange } = props;
  const clients = useAppStore((s) => s.clients);
  const currency = invoiceCurrency(clients.find((c) => c.id === form.clientId));
  const totals = invoiceTotals(form.items, form.vatRate);
  const set = (changes: Partial<InvoiceForm>) => onChange({ ...form, ...changes });

  const chooseClient = (clientId: string) => {
    // A new invoice takes its lines from the client's time; an edited one keeps its own.
    if (mode === 'create' && clientId !== '') {
      set({ clientId, items: autoFillItems(clientId, appStore.getState(), form.period) });
    } else set({ clientId });
  };
  const choosePeriod = (period: string) => {
    // A cleared month field bills nothing: the month chosen before stays.
    if (!isMonthKey(period)) return;
    if (form.clientId === '') set({ period });
    else set({ period, items: autoFillItems(form.clientId, appStore.getState(), period) });
  };

  return (
    <section className="glass-panel space-y-5 p-6" data-testid="invoice-editor">
      <h2 className="text-lg font-bold text-main">
        {mode === 'create' ? 'Nowa Faktura' : 'Edytuj Fakturę'}
      </h2>
      {props.sellerMissing && (
        <p className="flex flex-wrap items-center gap-2 border border-amber-500/40 bg-amber-500/10 p-3 text-sm text-main">
          Nie podano jeszcze danych sprzedawcy: faktura nie będzie ich zawierać.
          <button type="button" onClick={props.onOpenSeller} className="font-bold underline">
            Uzupełnij dane sprzedawcy
          </button>
        </p>
      )}
      <div className="grid gap-4 md:grid-cols-4">
        <label className="block">
          <span className={label}>Numer</span>
          <input
            value={form.number}
            placeholder="FV 1/05/26"
            onChange={(e) => set({ number: e.target.value })}
            className="w-full px-3 py-2 text-sm"
          />
        </label>
        <label className="block">
          <span className={label}>Klient</span>
          <select
            value={form.clientId}
            onChange={(e) => chooseClient(e.target.value)}
            className="w-full px-3 py-2 text-sm"
          >
            <option value="">Wybierz klienta...</option>
            {clients.map((c) => (
              <option key={c.id} value={c.id}>
                {c.name}
              </option>
            ))}
          </select>
        </label>
        <label className="block">
          <span className={label}>Data Wystawienia</span>
          <input
            type="date"
            value={form.issueDate}
            onChange={(e) => set({ issueDate: e.target.value })}
            className="w-full px-3 py-2 text-sm"
          />
        </label>
        <label className="block">
          <span className={label}>Termin Płatności</span>
          <input
            type="date"
            value={form.dueDate}
            onChange={(e) => set({ dueDate: e.target.value })}
            className="w-full px-3 py-2 text-sm"
          />
        </label>
      </div>
      <div className="space-y-3">
        <div className="flex flex-wrap items-end justify-between gap-3">
          <h3 className="text-sm font-bold text-main">Pozycje na fakturze</h3>
          {/* Only a new invoice is filled from the time of a month. */}
          {mode === 'create' && (
            <label className="block">
              <span className={label}>Okres rozliczeniowy</span>
              <input
                type="month"
                value={form.period}
                onChange={(e) => choosePeriod(e.target.value)}
                className="px-3 py-2 text-sm"
              />
            </label>
          )}
        </div>
        <InvoiceItemsEditor
          items={form.items}
          currency={currency}
          onChange={(items) => set({ items })}
        />
        <button
          type="button"
          onClick={() => set({ items: [...form.items, blankItem()] })}
          className="btn-secondary px-4 py-2 text-xs"
        >
          + Dodaj pozycje recznie
        </button>
      </div>
      <dl className="ml-auto max-w-xs space-y-1 text-sm" data-testid="invoice-totals">
        <div className="flex justify-between gap-4">
          <dt className="text-muted">Suma Netto:</dt>
          <dd className="font-bold text-main">
            {amountText(totals.net)} {currency}
          </dd>
        </div>
        <div className="flex justify-between gap-4">
          <dt className="text-muted">VAT ({form.vatRate}%):</dt>
          <dd className="font-bold text-main">
            {amountText(totals.vat)} {currency}
          </dd>
        </div>
        <div className="flex justify-between gap-4 text-base">
          <dt className="font-bold text-main">Suma Brutto:</dt>
          <dd className="font-black text-main">
            {amountText(totals.gross)} {currency}
          </dd>
        </div>
      </dl>
      <div className="flex gap-3">
        <button type="button" onClick={props.onSave} className="btn-primary px-5 py-2 text-sm">
          Zapisz Dokument
        </button>
        <button type="button" onClick={props.onCancel} className="btn-secondary px-5 py-2 text-sm">
          Anuluj
        </button>
      </div>
    </section>
  );
}
