// The four figures above the timeline. They follow the live counter; the
// entry sums follow the entries that change (kept-sums.ts).
import { useMemo, useRef, useState } from 'react';
import { useShallow } from 'zustand/react/shallow';
import { useAppStore } from '../../store/app-store';
import { formatClock } from '../../store/time-helpers';
import {
  billablePercent,
  CURRENCY_MAX_LENGTH,
  currencyFromField,
  earningsText,
  lastRecordedTexts,
  rateFromField,
} from './model';
import { sumsAfter, type KeptSums } from './kept-sums';

// Unblurred glass: behind it is only the page's own smooth background, and a
// backdrop blur would be recomputed for every change of the figures inside.
function StatCard({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section className="glass-panel min-w-0 p-4 backdrop-filter-none" aria-label={title}>
      <h2 className="mb-2 text-[10px] font-black uppercase tracking-widest text-muted">{title}</h2>
      {children}
    </section>
  );
}

/**
 * Keeps the text being typed ("", "-", "12.") on screen while the store holds
 * its number; a change made elsewhere replaces the text.
 */
function RateField({ hourlyRate }: { hourlyRate: number }) {
  const [text, setText] = useState(String(hourlyRate));
  const shown = rateFromField(text) === hourlyRate ? text : String(hourlyRate);
  return (
    <input
      type="number"
      aria-label="Stawka godzinowa"
      value={shown}
      onChange={(e) => {
        setText(e.target.value);
        useAppStore.getState().setHourlyRate(rateFromField(e.target.value));
      }}
      className="w-14 min-w-0 px-1 py-0.5"
    />
  );
}

export function StatCards() {
  const entries = useAppStore((s) => s.entries);
  const { totalSecondsToday, activeEvent, hourlyRate, currency } = useAppStore(
    useShallow((s) => ({
      totalSecondsToday: s.totalSecondsToday,
      activeEvent: s.activeEvent,
      hourlyRate: s.hourlyRate,
      currency: s.currency,
    })),
  );
  const kept = useRef<KeptSums | null>(null);
  const sums = useMemo(() => {
    kept.current = sumsAfter(kept.current, entries);
    return kept.current.sums;
  }, [entries]);
  const last = lastRecordedTexts(activeEvent);

  return (
    <div className="grid grid-cols-2 gap-4 xl:grid-cols-4">
      <StatCard title="Dzisiejsza Baza Czasu">
        <p
          className="ticking whitespace-nowrap font-mono text-2xl font-black text-main"
          data-testid="stat-total"
        >
          {formatClock(totalSecondsToday)}
        </p>
        <p
          className="mt-1 text-[10px] font-bold text-emerald-700 dark:text-emerald-400"
          data-testid="stat-billable"
        >
          {billablePercent(sums.billableSeconds, totalSecondsToday) + '% BILLABLE'}
        </p>
      </StatCard>
      <StatCard title="Ostatnio Zarejestrowano">
        <p className="truncate text-lg font-black text-main" data-testid="stat-app">
          {last.application}
        </p>
        <p className="mt-1 truncate text-[10px] text-muted" title={last.windowTitle}>
          {last.windowTitle}
        </p>
      </StatCard>
      <StatCard title="Zarobki (Szacunek)">
        <p
          className="ticking whitespace-nowrap font-mono text-2xl font-black text-main"
          data-testid="stat-earnings"
        >
          {earningsText(totalSecondsToday, hourlyRate, currency)}
        </p>
        <div className="mt-1 flex items-center gap-1 text-[10px] font-bold text-muted">
          <RateField hourlyRate={hourlyRate} />
          <input
            type="text"
            aria-label="Waluta"
            maxLength={CURRENCY_MAX_LENGTH}
            value={currency}
            onChange={(e) => useAppStore.getState().setCurrency(currencyFromField(e.target.value))}
            className="w-11 min-w-0 px-1 py-0.5 uppercase"
          />
          <span className="whitespace-nowrap"> / HR</span>
        </div>
      </StatCard>
      <StatCard title="Czas Prywatny / Zignorowany">
        <p
          className="ticking whitespace-nowrap font-mono text-2xl font-black text-main"
          data-testid="stat-private"
        >
          {formatClock(sums.privateSeconds)}
        </p>
        <p className="mt-1 text-[10px] font-bold text-muted">
          {sums.nonBillableCount + ' Interwałów Non-Billable'}
        </p>
      </StatCard>
    </div>
  );
}
