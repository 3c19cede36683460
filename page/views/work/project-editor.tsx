// The side panel that creates and edits a project. It keeps its own copy of the
// fields until they are saved.
import { useRef, useState, type ReactNode } from 'react';
import { motion } from 'motion/react';
import { Check, X } from 'lucide-react';
import { usePanelKeyboard } from '../../shell/layout/use-panel-keyboard';
import type { Client } from '../../store/records';
import { colorSwatches, swatchNames } from './project-palette';
import {
  chooseClient,
  currencyMark,
  numberFieldValue,
  ratePlaceholder,
  type NumberField,
  type ProjectForm,
} from './project-form';

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <label className="block">
      <span className="mb-1.5 block text-[10px] font-bold uppercase tracking-wider text-muted">
        {label}
      </span>
      {children}
    </label>
  );
}

const inputClass = 'w-full px-3 py-2 text-sm';

function NumberInput({
  value,
  onChange,
  ...rest
}: {
  value: NumberField;
  onChange: (v: NumberField) => void;
  placeholder?: string;
  min?: number;
  step?: number;
}) {
  return (
    <input
      type="number"
      className={inputClass}
      value={value}
      onChange={(e) => onChange(numberFieldValue(e.target.value))}
      {...rest}
    />
  );
}

export function ProjectEditor({
  mode,
  initial,
  clients,
  onSave,
  onClose,
}: {
  mode: 'create' | 'edit';
  initial: ProjectForm;
  clients: readonly Client[];
  onSave: (form: ProjectForm) => void;
  onClose: () => void;
}) {
  const [form, setForm] = useState(initial);
  const panel = useRef<HTMLFormElement>(null);
  // Enter goes through the form's own submission, so the required name is
  // checked by the page's form check first, as with the save button.
  usePanelKeyboard(panel, { onClose, onSubmit: () => panel.current?.requestSubmit() });
  const set = <K extends keyof ProjectForm>(key: K, value: ProjectForm[K]) =>
    setForm((f) => ({ ...f, [key]: value }));
  const amountLabel = form.billingType === 'retainer' ? 'Kwota Miesięczna' : 'Kwota Ryczałtu';

  return (
    <div className="fixed inset-0 z-40 flex justify-end" data-testid="project-editor">
      <div className="absolute inset-0 bg-black/50" onClick={onClose} aria-hidden />
      <motion.form
        ref={panel}
        aria-labelledby="project-editor-title"
        initial={{ x: '100%' }}
        animate={{ x: 0 }}
        transition={{ type: 'spring', stiffness: 400, damping: 40 }}
        className="glass-panel custom-scrollbar relative flex h-full w-full max-w-md flex-col overflow-y-auto bg-surface p-6"
        onSubmit={(e) => {
          e.preventDefault();
          onSave(form);
        }}
      >
        <div className="mb-6 flex items-center justify-between">
          <h2 id="project-editor-title" className="text-xl font-black text-main">
            {mode === 'create' ? 'Nowy Projekt' : 'Edytuj Projekt'}
          </h2>
          <button
            type="button"
            aria-label="Zamknij"
            onClick={onClose}
            className="btn-secondary p-1.5"
          >
            <X size={16} />
          </button>
        </div>
        <div className="flex-1 space-y-4">
          <Field label="Nazwa Projektu">
            <input
              required
              className={inputClass}
              placeholder="np. Sklep E-commerce"
              value={form.name}
              onChange={(e) => set('name', e.target.value)}
            />
          </Field>
          <Field label="Budżet Godzin (opcjonalnie)">
            <NumberInput
              min={0}
              step={1}
              placeholder="np. 40"
              value={form.budgetHours}
              onChange={(v) => set('budgetHours', v)}
            />
          </Field>
          <Field label="Klient">
            <select
              className={inputClass}
              value={form.clientId}
              onChange={(e) => setForm((f) => chooseClient(f, e.target.value, clients))}
            >
              <option value="">[ Projekt Wewnętrzny ]</option>
              {clients.map((c) => (
                <option key={c.id} value={c.id}>
                  {c.name}
                </option>
              ))}
            </select>
          </Field>
          <div className="grid gap-4 md:grid-cols-2">
            <Field label="Status Projektu">
              <select
                className={inputClass}
                value={form.status}
                onChange={(e) => set('status', e.target.value as ProjectForm['status'])}
              >
                <option value="active">🟢 Aktywny</option>
                <option value="paused">🟡 Wstrzymany</option>
                <option value="completed">🔵 Zakończony</option>
                <option value="archived">⚫ Zarchiwizowany</option>
              </select>
            </Field>
            <Field label="Typ Rozliczenia">
              <select
                className={inputClass}
                value={form.billingType}
                onChange={(e) => set('billingType', e.target.value as ProjectForm['billingType'])}
              >
                <option value="hourly">Godzinowy (Time & Material)</option>
                <option value="flat">Ryczałt (Fixed Price)</option>
                <option value="retainer">Abonament (Retainer)</option>
              </select>
            </Field>
          </div>
          {form.billingType === 'hourly' ? (
            <Field label="Indywidualna Stawka Godzinowa">
              <NumberInput
                placeholder={ratePlaceholder(form, clients)}
                value={form.hourlyRate}
                onChange={(v) => set('hourlyRate', v)}
              />
            </Field>
          ) : (
            <Field label={amountLabel}>
              <div className="flex items-center gap-2">
                <NumberInput
                  placeholder="np. 5000"
                  value={form.flatRateAmount}
                  onChange={(v) => set('flatRateAmount', v)}
                />
                <span className="text-sm font-bold text-muted">{currencyMark(form, clients)}</span>
              </div>
            </Field>
          )}
          <Field label="Etapy procesu (opcjonalnie, oddzielone przecinkiem)">
            <input
              className={inputClass}
              placeholder="np. Analiza, Projektowanie, Wdrożenie"
              value={form.phases}
              onChange={(e) => set('phases', e.target.value)}
            />
          </Field>
          <div>
            <Field label="Słowa kluczowe / Tagi (oddzielone przecinkiem)">
              <input
                className={inputClass}
                placeholder="np. sklep, koszyk, checkout"
                value={form.keywords}
                onChange={(e) => set('keywords', e.target.value)}
              />
            </Field>
            <p className="mt-1.5 text-xs text-muted">
              Słowa kluczowe są zapisywane przy projekcie, ale nie przypisują okien: śledzenie
              przypisuje czas do projektu, gdy tytuł okna lub nazwa aplikacji zawiera nazwę projektu
              albo klienta.
            </p>
          </div>
          <div>
            <span className="mb-1.5 block text-[10px] font-bold uppercase tracking-wider text-muted">
              Kolor Identyfikacyjny
            </span>
            <div
              className="flex flex-wrap gap-2"
              role="radiogroup"
              aria-label="Kolor Identyfikacyjny"
            >
              {colorSwatches.map((c) => (
                <button
                  key={c}
                  type="button"
                  role="radio"
                  aria-checked={form.color === c}
                  aria-label={swatchNames[c]}
                  onClick={() => set('color', c)}
                  className={`flex h-7 w-7 items-center justify-center rounded-full border border-zinc-300 dark:border-white/20 ${c}`}
                >
                  {form.color === c && (
                    <Check size={14} className="text-white mix-blend-difference" />
                  )}
                </button>
              ))}
            </div>
          </div>
        </div>
        <div className="mt-6 flex justify-end gap-2">
          <button
            type="button"
            onClick={onClose}
            className="btn-secondary px-4 py-2 text-sm font-bold"
          >
            Anuluj
          </button>
          <button type="submit" className="btn-primary px-4 py-2 text-sm font-bold">
            {mode === 'create' ? 'Dodaj Projekt' : 'Zapisz Zmiany'}
          </button>
        </div>
      </motion.form>
    </div>
  );
}
