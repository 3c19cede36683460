import { ShieldAlert } from 'lucide-react';
import { appStore, removeStoredDocument } from '../../store/app-store';

function clearEntries(): void {
  const sure = confirm(
    'Na pewno chcesz bezpowrotnie usunąć CAŁĄ historię czasu (wpisy i wykresy)? Twoje projekty, klienci i ustawienia pozostaną bezpieczne.',
  );
  if (!sure) return;
  appStore.getState().clearAllEntries();
  alert('Historia czasu została wyczyszczona.');
}

function hardReset(): void {
  const sure = confirm(
    'TWARDY RESET: Jesteś absolutnie pewny? Usuniesz bezpowrotnie wszystkie projekty, klientów, wpisy, reguły i ustawienia. Aplikacja uruchomi się jak za pierwszym razem.',
  );
  if (!sure) return;
  // The tracking tick keeps changing the store until the page is gone; with
  // writes stopped first, none of them can bring the document back.
  removeStoredDocument().then(
    () => location.reload(),
    (error: unknown) => {
      // Told first: after the reload the data is back as it was, and stored again.
      console.error('The full reset failed', error);
      alert('Nie udało się usunąć danych programu: ' + String(error));
      location.reload();
    },
  );
}

export function DangerZone() {
  return (
    <section className="rounded-panel border border-red-500/30 bg-red-500/5 p-6">
      <div className="mb-3 flex items-center gap-2 text-red-700 dark:text-red-400">
        <ShieldAlert size={20} />
        <h2 className="font-bold">Danger Zone (Oczyszczanie danych)</h2>
      </div>
      <p className="mb-5 text-sm text-muted">
        Jeżeli chcesz wyczyścić stan, możesz usunąć samą historię wpisów, lub przywrócić aplikację
        do całkowitego zera (Twardy Reset), usuwając wszystkie projekty, klientów, reguły i wpisy.
      </p>
      <div className="flex flex-wrap gap-3">
        <button type="button" onClick={clearEntries} className="btn-secondary px-4 py-2 text-sm">
          Wyczyść tylko wpisy
        </button>
        <button type="button" onClick={hardReset} className="btn-danger px-4 py-2 text-sm">
          Twardy Reset (Usuń Wszystko)
        </button>
      </div>
    </section>
  );
}
