// The review's panels below the header: the total, the insight with the day
// bars, the projects and the notes box.
import { lazy, Suspense } from 'react';
import { Minus, Sparkles, TrendingDown, TrendingUp } from 'lucide-react';
import { formatDuration } from '../../store/time-helpers';
import { ChartFigure } from './chart-figure';
import { weeklyDayFigureLines } from './chart-figures';
import type { DayRow, ProjectRow } from './weekly-model';

const WeeklyDayChart = lazy(() => import('./weekly-day-chart'));

/** A rise, a fall, or, for the no-data words, neither. */
function trendIcon(comparison: string) {
  if (comparison.startsWith('+')) return TrendingUp;
  if (comparison.startsWith('-')) return TrendingDown;
  return Minus;
}

export function TotalPanel({ total, comparison }: { total: number; comparison: string }) {
  const Trend = trendIcon(comparison);
  return (
    <section className="glass-panel rounded-box p-6" data-testid="weekly-total">
      <p className="text-xs font-bold uppercase tracking-widest text-muted">Całkowity Czas</p>
      <p className="mt-3 text-4xl font-black text-main">{formatDuration(total)}</p>
      <p
        className="mt-3 flex items-center gap-1 text-sm font-bold text-muted"
        data-testid="comparison"
      >
        <Trend size={16} className="shrink-0" aria-hidden />
        {' Względem zeszłego: ' + comparison}
      </p>
    </section>
  );
}

export function InsightsPanel({ insight, days }: { insight: string; days: DayRow[] }) {
  return (
    <section className="glass-panel rounded-box p-6 lg:col-span-2" data-testid="weekly-insights">
      <p className="flex items-center gap-1.5 text-xs font-bold uppercase tracking-widest text-muted">
        <Sparkles size={14} aria-hidden />
        {' Weekly Insights'}
      </p>
      <p className="mt-3 text-xl font-black text-main" data-testid="weekly-insight">
        {insight}
      </p>
      <p className="mt-5 text-[10px] font-bold uppercase tracking-widest text-muted">
        Rozkład na poszczególne dni (Godziny)
      </p>
      {/* The list of figures is there at once; the drawing follows with its library. */}
      <ChartFigure
        label="Rozkład na poszczególne dni (Godziny)"
        lines={weeklyDayFigureLines(days)}
        className="mt-2 h-28 w-full"
        testId="weekly-day-chart"
      >
        <Suspense fallback={null}>
          <WeeklyDayChart days={days} />
        </Suspense>
      </ChartFigure>
    </section>
  );
}

export function ProjectsPanel({ rows }: { rows: ProjectRow[] }) {
  return (
    <section className="glass-panel rounded-box p-6" data-testid="weekly-projects">
      <h2 className="mb-4 text-lg font-black text-main">Projekty</h2>
      {rows.length === 0 ? (
        <p className="text-sm italic text-muted">Brak danych dla tego projektu w tym tygodniu.</p>
      ) : (
        <ul className="space-y-4">
          {rows.map((row) => (
            <li key={row.id} data-testid="weekly-project-row">
              <p className="flex justify-between text-sm font-bold text-main">
                <span>{row.name}</span>
                <span>{formatDuration(row.seconds)}</span>
              </p>
              <div className="mt-1 h-2 w-full rounded-full bg-zinc-100 dark:bg-zinc-800">
                <div className="h-2 rounded-full bg-[#001eff]" style={{ width: `${row.share}%` }} />
              </div>
              <p className="mt-1 text-[10px] font-bold text-muted">{row.share.toFixed(1)}%</p>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

export function NotesPanel() {
  // Kept in this view only: it is gone when another view is shown.
  return (
    <section className="glass-panel rounded-box p-6">
      <h2 className="mb-4 text-lg font-black text-main">Refleksja &amp; Notatki</h2>
      <textarea
        className="h-48 w-full resize-none rounded-btn p-3 text-sm"
        placeholder="Zapisz swoje przemyślenia: co poszło dobrze, co zawiodło i co poprawić w następnym tygodniu..."
      />
    </section>
  );
}
