import { LoaderCircle } from 'lucide-react';
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { appStore } from '../../store/app-store';
import { SAVED_IDENTITY_KEY, notSavedText, writeKey } from './identity-storage';
import { ScreenFrame, labelClass, submitClass } from './ScreenFrame';

/** A short pause before the main layout, so the start reads as a step of its own. */
export const IDENTITY_DELAY_MS = 400;

export function IdentityScreen() {
  const [text, setText] = useState(() => localStorage.getItem(SAVED_IDENTITY_KEY) ?? '');
  const [busy, setBusy] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );

  const submit = (e: FormEvent) => {
    e.preventDefault();
    if (text === '' || busy) return;
    setBusy(true);
    timer.current = setTimeout(() => {
      timer.current = null;
      // Not remembered when storage refuses, but this run goes on with it.
      const failure = writeKey(localStorage, SAVED_IDENTITY_KEY, text);
      if (failure) window.alert(notSavedText.identity(failure));
      const { setIsAuthenticated, setUserEmail } = appStore.getState();
      setIsAuthenticated(true);
      setUserEmail(text);
      setBusy(false);
    }, IDENTITY_DELAY_MS);
  };

  return (
    <ScreenFrame
      heading={
        <>
          Ostrev <span className="text-zinc-400">Local</span>
        </>
      }
      text="Wpisz swój identyfikator, aby rozpocząć prywatną sesję."
    >
      <form onSubmit={submit} className="space-y-5">
        <label className="block">
          <span className={labelClass}>Twoja Nazwa / E-mail</span>
          <input
            required
            autoFocus
            value={text}
            disabled={busy}
            onChange={(e) => setText(e.target.value)}
            placeholder="Anna Nowak"
            className="w-full rounded-btn px-4 py-3 text-sm"
          />
        </label>
        <button type="submit" disabled={text === '' || busy} className={submitClass}>
          {busy ? (
            <>
              <LoaderCircle size={16} className="animate-spin" />
              Przygotowywanie...
            </>
          ) : (
            'Rozpocznij pracę'
          )}
        </button>
      </form>
    </ScreenFrame>
  );
}
