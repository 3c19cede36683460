// Lasting notices about the stored document: a write that failed (gone after
// the next successful write) and a problem found at start (until closed).
import { persistenceStatus, type StartNotice } from './persistence-status';

export const STORAGE_WARNING_TEXT: Record<'quota' | 'other', string> = {
  quota:
    'Zmiany nie są już zapisywane w pamięci programu (brak miejsca). Pliki kopii zapasowej są nadal zapisywane.',
  other:
    'Zmiany nie są już zapisywane w pamięci programu. Pliki kopii zapasowej są nadal zapisywane.',
};

export function startNoticeText(notice: StartNotice): string {
  switch (notice.kind) {
    case 'store-kept-aside':
      return (
        'Plik z danymi programu był uszkodzony. Odłożono go bez zmian jako „' +
        notice.path +
        '”, a program zaczął od pustych danych. Historia pozostaje w tym pliku i w plikach kopii zapasowej.'
      );
    case 'store-unavailable':
      return notice.noSpace
        ? 'Nie można zapisywać danych programu (brak miejsca na dysku). Zmiany są trzymane tylko w pamięci i w plikach kopii zapasowej.'
        : 'Nie można otworzyć pliku z danymi programu. Zmiany są trzymane tylko w pamięci i w plikach kopii zapasowej.';
    case 'store-read-only': {
      const [why, then] = notice.noSpace
        ? ['Na dysku brak miejsca', '; zwolnij miejsce i uruchom program ponownie.']
        : notice.noAccess
          ? [
              'Folder z danymi programu jest tylko do odczytu',
              '; gdy folder znów będzie zapisywalny, uruchom program ponownie.',
            ]
          : ['Pliku z danymi programu nie można teraz zapisywać', '.'];
      return (
        why +
        ', więc zmiany nie są zapisywane: są trzymane tylko w pamięci i w plikach kopii zapasowej. Historia jest pokazana, a zapisane dane pozostają nietknięte' +
        then
      );
    }
  }
}

const PANEL =
  'rounded-xl border border-red-300 bg-red-50 px-4 py-3 text-sm font-medium text-red-800 shadow-lg dark:border-red-800 dark:bg-red-950 dark:text-red-200';

export function StorageWarning() {
  const failure = persistenceStatus((s) => s.writeFailure);
  const notice = persistenceStatus((s) => s.startNotice);
  if (failure === null && notice === null) return null;
  return (
    <div className="fixed bottom-20 left-1/2 lg:bottom-4 z-[100] flex w-[min(36rem,calc(100%-2rem))] -translate-x-1/2 flex-col gap-2">
      {notice && (
        <div role="alert" data-testid="storage-start-notice" className={PANEL + ' flex gap-3'}>
          <span className="flex-1">{startNoticeText(notice)}</span>
          <button
            type="button"
            className="self-start font-bold underline"
            onClick={() => persistenceStatus.setState({ startNotice: null })}
          >
            Zamknij
          </button>
        </div>
      )}
      {failure && (
        <div role="alert" data-testid="storage-warning" className={PANEL}>
          {STORAGE_WARNING_TEXT[failure]}
        </div>
      )}
    </div>
  );
}
