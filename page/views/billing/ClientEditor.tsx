// The client form: a panel above the list while a client is made or edited.
import { useRef } from 'react';
import { usePanelKeyboard } from '../../shell/layout/use-panel-keyboard';
import { CURRENCY_CODES, type CurrencyCode } from '../../store/records';
import type { ClientForm } from './client-form';

interface Props {
  mode: 'create' | 'edit';
  form: ClientForm;
  onChange(form: ClientForm): void;
  onSave(): void;
  onCancel(): void;
}

const label = 'mb-1 block text-xs font-bold uppercase tracking-wider text-muted';
const field = 'w-full px-3 py-2 text-sm';

export function ClientEditor({ mode, form, onChange, onSave, onCancel }: Props) {
  const panel = useRef<HTMLElement>(null);
  usePanelKeyboard(panel, { onClose: onCancel, onSubmit: onSave, covers: false });
  const set = (changes: Partial<ClientForm>) => onChange({ ...form, ...changes });
  const text = (key: 'name' | 'nip' | 'address' | 'email', title: string, type = 'text') => (
    <label className="block">
      <span className={label}>{title}</span>
      <input
        type={type}
        value={form[key]}
        onChange={(e) => set({ [key]: e.target.value })}
        className={field}
      />
    </label>
  );
  return (
    <section
      ref={panel}
      aria-labelledby="client-editor-title"
      className="glass-panel space-y-5 p-6"
      data-testid="client-editor"
    >
      <h2 id="client-editor-title" className="text-lg font-bold text-main">
        {mode === 'create' ? 'Nowy Klient' : 'Edytuj Klienta'}
      </h2>
      <div className="grid gap-4 md:grid-cols-2">
        {text('name', 'Nazwa Firmy')}
        {text('nip', 'NIP')}
        {text('address', 'Adres')}
        {text('email', 'Email do wysyłki', 'email')}
      </div>
      <h3 className="text-sm font-bold text-main">Domyślne warunki finansowe</h3>
      <div className="grid gap-4 md:grid-cols-2">
        <label className="block">
          <span className={label}>Stawka godzinowa</span>
          <input
            type="number"
            value={form.rate}
            placeholder="np. 150"
            onChange={(e) => set({ rate: e.target.value })}
            className={field}
          />
        </label>
        <label className="block">
          <span className={label}>Waluta</span>
          <select
            value={form.currency}
            onChange={(e) => set({ currency: e.target.value as CurrencyCode })}
            className={field}
          >
            {CURRENCY_CODES.map((c) => (
              <option key={c} value={c}>
                {c}
              </option>
            ))}
          </select>
        </label>
      </div>
      <div className="flex gap-3">
        <button type="button" onClick={onSave} className="btn-primary px-5 py-2 text-sm">
          Zapisz
        </button>
        <button type="button" onClick={onCancel} className="btn-secondary px-5 py-2 text-sm">
          Anuluj
        </button>
      </div>
    </section>
  );
}
