// A lasting notice while the stored document cannot be written; it goes away
// after the next successful write.
import { persistenceStatus } from './persistence-status';

export const STORAGE_WARNING_TEXT: Record<'quota' | 'other', string> = {
  quota:
    'Zmiany nie są już zapisywane w pamięci programu (brak miejsca). Pliki kopii zapasowej są nadal zapisywane.',
  other:
    'Zmiany nie są już zapisywane w pamięci programu. Pliki kopii zapasowej są nadal zapisywane.',
};

export function StorageWarning() {
  const failure = persistenceStatus((s) => s.writeFailure);
  if (failure === null) return null;
  return (
    <div
      role="alert"
      data-testid="storage-warning"
      className="fixed bottom-20 left-1/2 lg:bottom-4 z-[100] max-w-xl -translate-x-1/2 rounded-xl border border-red-300 bg-red-50 px-4 py-3 text-sm font-medium text-red-800 shadow-lg dark:border-red-800 dark:bg-red-950 dark:text-red-200"
    >
      {STORAGE_WARNING_TEXT[failure]}
    </div>
  );
}
