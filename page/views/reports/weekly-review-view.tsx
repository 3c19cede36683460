// The view "weekly": one calendar week of active time, movable back in whole
// weeks, printable and offered as a prepared mail.
import { useMemo, useState } from 'react';
import { ChevronLeft, ChevronRight, FileText, Mail } from 'lucide-react';
import { useAppStore } from '../../store/app-store';
import { DayInsights } from '../timeline/day-insights';
import { InsightsPanel, NotesPanel, ProjectsPanel, TotalPanel } from './weekly-panels';
import { WeeklyReconstruction } from './weekly-reconstruction';
import { printUnderName } from '../../shell/print-page';
import { archivedWindow, headingDate, reviewOf, weeklyPrintName } from './weekly-model';
import { weeklyMailHref } from './weekly-mail';

const pagerButton = 'rounded-btn p-1.5 hover:bg-zinc-100 dark:hover:bg-zinc-800';

export function WeeklyReview() {
  const entries = useAppStore((s) => s.entries);
  const syncedReports = useAppStore((s) => s.syncedReports);
  const projects = useAppStore((s) => s.projects);
  const [offset, setOffset] = useState(0);
  // Today is taken whenever the figures are worked out again; no timer. The
  // archive is filtered only when it changes, not at every tracking tick.
  const archived = useMemo(
    () => archivedWindow(syncedReports, new Date(), offset),
    [syncedReports, offset],
  );
  const review = useMemo(
    () => reviewOf(entries, archived, projects, new Date(), offset),
    [entries, archived, projects, offset],
  );

  return (
    <div className="mx-auto max-w-[72rem] space-y-6 p-4 md:p-8" data-testid="weekly-review">
      <div className="flex flex-col gap-4 md:flex-row md:items-end md:justify-between">
        <div>
          <h1 className="neon-text text-3xl font-black tracking-tight">Weekly Review</h1>
          <div className="mt-1 flex items-center gap-3">
            <p className="text-sm text-muted" data-testid="weekly-range">
              {'Podsumowanie Tygodnia (' +
                headingDate(review.bounds.start) +
                ' - ' +
                headingDate(review.bounds.sunday) +
                ')'}
            </p>
            {/* Groups of controls are hidden whole on paper: a row with a gap
                whose items are all hidden makes the desktop program's engine
                leave out everything printed after it. */}
            <div className="flex items-center gap-1 print:hidden">
              <button
                type="button"
                aria-label="Poprzedni tydzień"
                className={pagerButton}
                onClick={() => setOffset((o) => o - 1)}
              >
                <ChevronLeft size={16} />
              </button>
              <button
                type="button"
                className="rounded-btn px-2 py-1 text-xs font-bold hover:bg-zinc-100 dark:hover:bg-zinc-800"
                onClick={() => setOffset(0)}
              >
                Dziś
              </button>
              <button
                type="button"
                aria-label="Następny tydzień"
                className={pagerButton}
                disabled={offset === 0}
                onClick={() => setOffset((o) => Math.min(0, o + 1))}
              >
                <ChevronRight size={16} className={offset === 0 ? 'opacity-30' : ''} />
              </button>
            </div>
          </div>
        </div>
        <div className="flex items-center gap-3 print:hidden">
          <button
            type="button"
            className="btn-secondary inline-flex items-center gap-1.5 px-4 py-2 text-sm"
            onClick={() => printUnderName(weeklyPrintName(review.bounds))}
          >
            <FileText size={16} aria-hidden />
            {' Eksportuj PDF'}
          </button>
          <a
            href={weeklyMailHref()}
            className="btn-primary inline-flex items-center gap-1.5 px-4 py-2 text-sm print:hidden"
          >
            <Mail size={16} aria-hidden />
            {' Wyślij na email'}
          </a>
        </div>
      </div>

      <div className="grid grid-cols-1 gap-6 lg:grid-cols-3">
        <TotalPanel total={review.total} comparison={review.comparison} />
        <InsightsPanel insight={review.insight} days={review.days} />
      </div>
      <WeeklyReconstruction entries={review.entries} projects={projects} />
      <DayInsights entries={review.entries} />
      <div className="grid grid-cols-1 gap-6 md:grid-cols-2">
        <ProjectsPanel rows={review.projects} />
        <NotesPanel />
      </div>
    </div>
  );
}
