// Said once at start when the stored document could not be read: the program
// then shows defaults, and the user must learn that the old data still exists.
import { useState } from 'react';
import { persistenceStatus } from './persistence-status';

export function keptAsideText(key: string): string {
  return (
    'Nie udało się odczytać wcześniej zapisanych danych programu, więc program uruchomił się ' +
    `z ustawieniami domyślnymi. Poprzednie dane zachowano w pamięci programu pod kluczem „${key}”.`
  );
}

export function KeptAsideNotice() {
  const key = persistenceStatus((s) => s.keptAside);
  const [dismissed, setDismissed] = useState<string | null>(null);
  if (key === null || key === dismissed) return null;
  return (
    <div
      role="alertdialog"
      aria-label="Dane nie zostały odczytane"
      data-testid="kept-aside-notice"
      className="fixed left-1/2 top-4 z-[100] flex max-w-xl -translate-x-1/2 items-start gap-4 rounded-xl border border-amber-300 bg-amber-50 px-4 py-3 text-sm font-medium text-amber-900 shadow-lg dark:border-amber-800 dark:bg-amber-950 dark:text-amber-100"
    >
      <p className="flex-1">{keptAsideText(key)}</p>
      <button
        type="button"
        onClick={() => setDismissed(key)}
        className="shrink-0 rounded-btn px-3 py-1 text-xs font-bold hover:bg-amber-100 dark:hover:bg-amber-900"
      >
        Rozumiem
      </button>
    </div>
  );
}
