// The clients, one row each, with the exports and the edit and delete buttons
// that show while the pointer is over the row.
import { FileSpreadsheet, FileText, Pencil, Trash2 } from 'lucide-react';
import type { Client } from '../../store/records';
import { rateBadge } from './client-form';

interface Props {
  clients: readonly Client[];
  onPdf(client: Client): void;
  onCsv(client: Client): void;
  onEdit(client: Client): void;
  onDelete(client: Client): void;
}

function EmptyClients() {
  return (
    <div
      className="glass-panel flex flex-col items-center p-10 text-center"
      data-testid="clients-empty"
    >
      <div className="icon-container mb-4 flex h-16 w-16 items-center justify-center text-3xl">
        👥
      </div>
      <h2 className="mb-2 text-lg font-bold text-main">Baza klientów jest pusta</h2>
      <p className="max-w-md text-sm text-muted">
        Dodaj pierwszego klienta, aby zacząć przypisywać do niego projekty. Gdy zbierzesz godziny, z
        tego widoku <strong>wygenerujesz podsumowania PDF i CSV (Timesheety)</strong> dla wybranego
        miesiąca!
      </p>
    </div>
  );
}

const action = 'flex items-center gap-1 px-3 py-1.5 text-xs';

export function ClientList({ clients, onPdf, onCsv, onEdit, onDelete }: Props) {
  if (clients.length === 0) return <EmptyClients />;
  return (
    <ul className="space-y-3" data-testid="client-list">
      {clients.map((c) => {
        const badge = rateBadge(c);
        return (
          <li
            key={c.id}
            data-testid="client-row"
            className="timeline-card group flex flex-col gap-3 md:flex-row md:items-center md:justify-between"
          >
            <div className="min-w-0">
              <div className="flex flex-wrap items-center gap-2">
                <span className="break-words font-bold text-main">{c.name}</span>
                {badge && (
                  <span className="duration-badge px-2 py-0.5 text-xs font-bold text-main">
                    {badge}
                  </span>
                )}
              </div>
              <div className="mt-1 flex flex-wrap gap-x-4 gap-y-1 text-xs text-muted">
                <span className="break-all">NIP: {c.nip}</span>
                <span className="break-words">Adres: {c.address}</span>
                <span className="break-all">Email: {c.email}</span>
              </div>
            </div>
            <div className="flex shrink-0 items-center gap-2 opacity-0 transition-opacity focus-within:opacity-100 group-hover:opacity-100">
              <button
                type="button"
                title="Eksportuj Timesheet (PDF)"
                aria-label={`PDF: ${c.name}`}
                onClick={() => onPdf(c)}
                className={`btn-secondary ${action}`}
              >
                <FileText size={14} /> PDF
              </button>
              <button
                type="button"
                title="Eksportuj Timesheet (CSV)"
                aria-label={`CSV: ${c.name}`}
                onClick={() => onCsv(c)}
                className={`btn-secondary ${action}`}
              >
                <FileSpreadsheet size={14} /> CSV
              </button>
              <span className="h-6 w-px bg-zinc-300 dark:bg-white/10" />
              <button
                type="button"
                title="Edytuj"
                aria-label={`Edytuj: ${c.name}`}
                onClick={() => onEdit(c)}
                className={`btn-secondary ${action}`}
              >
                <Pencil size={14} /> Edytuj
              </button>
              <button
                type="button"
                title="Usuń"
                aria-label={`Usuń: ${c.name}`}
                onClick={() => onDelete(c)}
                className={`btn-danger ${action}`}
              >
                <Trash2 size={14} /> Usuń
              </button>
            </div>
          </li>
        );
      })}
    </ul>
  );
}
