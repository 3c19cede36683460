import { Check, CircleAlert, LoaderCircle, Save } from 'lucide-react';
import { useRef, useState } from 'react';
import { appStore } from '../../store/app-store';
import { recordBackupOutcome } from '../backup-status';
import { endDayFailureText } from './end-day';

export const CONFIRMATION_MS = 3000;

type Shown = 'idle' | 'archiving' | 'archived' | 'failed';

/** Closes the day; a click while a run is in progress does nothing. */
export function EndDayButton() {
  const running = useRef(false);
  const [archiving, setArchiving] = useState(false);
  const [result, setResult] = useState<'archived' | 'failed' | null>(null);

  const run = async () => {
    if (running.current) return;
    running.current = true;
    setArchiving(true);
    setResult(null);
    let failure: string | null;
    try {
      const outcome = await appStore.getState().endDayArchive();
      recordBackupOutcome(outcome);
      failure = endDayFailureText(outcome);
      setResult(failure === null ? 'archived' : 'failed');
      setTimeout(() => setResult(null), CONFIRMATION_MS);
    } finally {
      running.current = false;
      setArchiving(false);
    }
    // The user started this run, so a refused write is told, not only logged.
    if (failure !== null) alert(failure);
  };

  const shown: Shown = archiving ? 'archiving' : (result ?? 'idle');
  const look =
    shown === 'archived'
      ? 'badge-success glow-shadow'
      : shown === 'failed'
        ? 'btn-danger'
        : 'btn-primary';
  return (
    <button
      type="button"
      data-testid="end-day"
      data-state={shown}
      onClick={run}
      className={`btn-sidebar justify-center ${look}`}
    >
      {shown === 'archiving' && <LoaderCircle size={14} className="animate-spin" />}
      {shown === 'archived' && <Check size={14} />}
      {shown === 'failed' && <CircleAlert size={14} />}
      {shown === 'idle' && <Save size={14} />}
      {shown === 'archiving'
        ? 'Zapisywanie...'
        : shown === 'archived'
          ? 'Zakończono!'
          : shown === 'failed'
            ? 'Błąd zapisu!'
            : 'Zakończ Dzień'}
    </button>
  );
}
