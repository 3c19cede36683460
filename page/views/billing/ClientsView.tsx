// The view "clients": the billing parties, their editor and the monthly exports.
import { useState } from 'react';
import { appStore, useAppStore } from '../../store/app-store';
import type { Client } from '../../store/records';
import { clientChanges, clientFromForm, emptyClientForm, formFromClient } from './client-form';
import { ClientEditor } from './ClientEditor';
import { ClientList } from './ClientList';
import { exportTimesheetCsv, exportTimesheetPdf } from './timesheet-export';
import { localMonthKey } from './timesheet-model';

type Mode = 'idle' | 'create' | 'edit';

export function ClientsView() {
  const clients = useAppStore((s) => s.clients);
  const [mode, setMode] = useState<Mode>('idle');
  const [editId, setEditId] = useState<string | null>(null);
  const [month, setMonth] = useState(() => localMonthKey(new Date()));
  const [form, setForm] = useState(emptyClientForm);

  const reset = () => {
    setForm(emptyClientForm());
    setEditId(null);
    setMode('idle');
  };
  const save = () => {
    const store = appStore.getState();
    if (mode === 'edit' && editId !== null) store.updateClient(editId, clientChanges(form));
    else store.addClient(clientFromForm(form));
    reset();
  };
  const edit = (c: Client) => {
    setForm(formFromClient(c));
    setEditId(c.id);
    setMode('edit');
  };
  // The exports read the store at the click, so they see what is there now.
  const source = () => appStore.getState();

  return (
    <div className="mx-auto max-w-5xl space-y-6 p-4 sm:p-8" data-testid="clients-view">
      <header className="flex flex-col gap-4 md:flex-row md:items-end md:justify-between">
        <div>
          <h1 className="neon-text text-3xl font-black tracking-tight">Klienci</h1>
          <p className="mt-1 text-sm text-muted">Zarządzaj bazą klientów do fakturowania.</p>
        </div>
        <div className="flex flex-wrap items-center gap-3">
          <label className="flex items-center gap-2 text-sm font-bold text-muted">
            Miesiąc:
            <input
              type="month"
              value={month}
              onChange={(e) => setMonth(e.target.value)}
              className="px-3 py-2 text-sm"
            />
          </label>
          {/* Only hidden while the form is open, so the focus can come back to it. */}
          <button
            type="button"
            onClick={() => setMode('create')}
            className={`btn-primary px-4 py-2 text-sm ${mode === 'idle' ? '' : 'hidden'}`}
          >
            + Dodaj Klienta
          </button>
        </div>
      </header>
      {mode !== 'idle' && (
        <ClientEditor mode={mode} form={form} onChange={setForm} onSave={save} onCancel={reset} />
      )}
      <ClientList
        clients={clients}
        onPdf={(c) => void exportTimesheetPdf(c, source(), month)}
        onCsv={(c) => exportTimesheetCsv(c, source(), month)}
        onEdit={edit}
        onDelete={(c) => appStore.getState().deleteClient(c.id)}
      />
    </div>
  );
}
