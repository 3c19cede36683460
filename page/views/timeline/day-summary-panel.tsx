// Closing the day: what it held, the boss's address, and "Zatwierdź i Wyślij".
import { useMemo, useRef, useState } from 'react';
import { motion } from 'motion/react';
import { X } from 'lucide-react';
import { useShallow } from 'zustand/react/shallow';
import { appStore, useAppStore } from '../../store/app-store';
import { formatClock } from '../../store/time-helpers';
import { DayInsights } from './day-insights';
import { closeDay } from './day-close';
import { applicationLines, earningsText, summaryDurationText } from './model';
import { openMailLink } from './report-mail';

export function DaySummaryOpener({ onOpen }: { onOpen: () => void }) {
  return (
    <div className="mt-10 flex flex-col items-center gap-2 text-center">
      <button type="button" className="btn-primary px-6 py-3 text-sm" onClick={onOpen}>
        Synchronizuj Wybrany Dzień
      </button>
      <p className="text-xs text-muted">Wyślij zweryfikowane wpisy do zespołu projektowego.</p>
    </div>
  );
}

export function DaySummaryPanel({ onClose }: { onClose: () => void }) {
  const entries = useAppStore((s) => s.entries);
  const { totalSecondsToday, hourlyRate, currency, bossEmail } = useAppStore(
    useShallow((s) => ({
      totalSecondsToday: s.totalSecondsToday,
      hourlyRate: s.hourlyRate,
      currency: s.currency,
      bossEmail: s.bossEmail,
    })),
  );
  const lines = useMemo(() => applicationLines(entries), [entries]);
  const running = useRef(false);
  const [busy, setBusy] = useState(false);

  const submit = async () => {
    // A second press while the backups are written would archive and mail again.
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      await closeDay({
        getState: () => appStore.getState(),
        openMail: openMailLink,
        alert: (message) => window.alert(message),
        today: () => new Date().toLocaleDateString(),
      });
    } finally {
      running.current = false;
      setBusy(false);
      onClose();
    }
  };

  return (
    <motion.section
      initial={{ opacity: 0, y: 20 }}
      animate={{ opacity: 1, y: 0 }}
      // Unblurred over the page's own background: its totals change every second.
      className="glass-panel mt-10 space-y-6 p-6 backdrop-filter-none"
      aria-label="Podsumowanie Dnia"
    >
      <header className="flex items-start justify-between gap-4">
        <div>
          <h2 className="text-xl font-black text-main">Podsumowanie Dnia</h2>
          <p className="text-xs text-muted">Raport Czasu Pracy</p>
        </div>
        <button
          type="button"
          className="btn-secondary inline-flex items-center gap-1 px-3 py-1.5 text-xs"
          onClick={onClose}
        >
          <X size={14} /> Zamknij
        </button>
      </header>

      <DayInsights entries={entries} />

      {lines.length > 0 && (
        <ul className="space-y-1.5" aria-label="Aplikacje">
          {lines.map((line) => (
            <li
              key={line.application}
              className="flex items-center justify-between gap-2 border-b border-white/5 pb-1.5 text-sm"
              data-testid="app-line"
            >
              <span className="flex min-w-0 items-center gap-2">
                <span className="truncate font-bold text-main">{line.application}</span>
                {line.billable && (
                  <span className="badge-success px-1.5 text-[10px] font-bold">Billable</span>
                )}
              </span>
              <span className="font-mono text-xs text-muted">
                {summaryDurationText(line.minutes)}
              </span>
            </li>
          ))}
        </ul>
      )}

      <label className="block text-xs font-bold text-muted">
        Email Szefa (do wysyłki raportu)
        <input
          type="email"
          value={bossEmail}
          placeholder="np. szef@firma.pl"
          onChange={(e) => appStore.getState().setBossEmail(e.target.value)}
          className="mt-1 block w-full px-3 py-2 text-sm"
        />
      </label>

      <footer className="flex flex-wrap items-end justify-between gap-4 border-t border-white/5 pt-4">
        <div className="flex gap-8">
          <div>
            <p className="text-[10px] font-black uppercase tracking-widest text-muted">
              Suma Wykazana
            </p>
            <p className="font-mono text-xl font-black text-main" data-testid="summary-total">
              {formatClock(totalSecondsToday)}
            </p>
          </div>
          <div>
            <p className="text-[10px] font-black uppercase tracking-widest text-muted">
              Zarobki (Szacunek)
            </p>
            <p className="font-mono text-xl font-black text-main" data-testid="summary-earnings">
              {earningsText(totalSecondsToday, hourlyRate, currency)}
            </p>
          </div>
        </div>
        <button
          type="button"
          className="btn-primary px-6 py-3 text-sm disabled:cursor-wait disabled:opacity-60"
          disabled={busy}
          aria-busy={busy}
          onClick={submit}
        >
          Zatwierdź i Wyślij
        </button>
      </footer>
    </motion.section>
  );
}
