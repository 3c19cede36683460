// The user's own company as the seller on every invoice, entered once.
import { useRef, useState } from 'react';
import { usePanelKeyboard } from '../../shell/layout/use-panel-keyboard';
import type { Seller } from './seller';

interface Props {
  seller: Seller;
  /** Returns null when saved, else why it could not be. */
  onSave(seller: Seller): string | null;
  onClose(): void;
}

const fields: [keyof Seller, string, string][] = [
  ['name', 'Nazwa firmy', 'np. Anna Nowak Design'],
  ['street', 'Ulica i numer', 'np. ul. Długa 5/3'],
  ['city', 'Kod pocztowy i miasto', 'np. 00-001 Warszawa'],
  ['nip', 'NIP', 'np. 525-000-00-00'],
];

export function SellerPanel({ seller, onSave, onClose }: Props) {
  const [draft, setDraft] = useState(seller);
  const [error, setError] = useState<string | null>(null);
  const save = () => {
    const failure = onSave(draft);
    if (failure === null) onClose();
    else setError(failure);
  };
  const panel = useRef<HTMLElement>(null);
  usePanelKeyboard(panel, { onClose, onSubmit: save, covers: false });
  return (
    <section
      ref={panel}
      aria-labelledby="seller-panel-title"
      className="glass-panel space-y-4 p-6"
      data-testid="seller-panel"
    >
      <div>
        <h2 id="seller-panel-title" className="text-lg font-bold text-main">
          Dane sprzedawcy
        </h2>
        <p className="text-sm text-muted">
          Twoje dane na każdej fakturze. Zapisywane tylko na tym komputerze.
        </p>
      </div>
      <div className="grid gap-4 md:grid-cols-2">
        {fields.map(([key, title, hint]) => (
          <label key={key} className="block">
            <span className="mb-1 block text-xs font-bold uppercase tracking-wider text-muted">
              {title}
            </span>
            <input
              value={draft[key]}
              placeholder={hint}
              onChange={(e) => setDraft({ ...draft, [key]: e.target.value })}
              className="w-full px-3 py-2 text-sm"
            />
          </label>
        ))}
      </div>
      {error !== null && (
        <p role="alert" className="border border-red-500/40 bg-red-500/10 p-3 text-sm text-main">
          Nie udało się zapisać danych sprzedawcy ({error}). Zwolnij miejsce i spróbuj ponownie.
        </p>
      )}
      <div className="flex gap-3">
        <button type="button" onClick={save} className="btn-primary px-5 py-2 text-sm">
          Zapisz dane sprzedawcy
        </button>
        <button type="button" onClick={onClose} className="btn-secondary px-5 py-2 text-sm">
          Anuluj
        </button>
      </div>
    </section>
  );
}
