// The keyword reconstruction of the week: kinds of work, and the top project.
import { useMemo } from 'react';
import { Bug, Compass, MessageSquare, Target, Trophy, type LucideIcon } from 'lucide-react';
import type { Project, TimeEntry } from '../../store/records';
import { formatDuration } from '../../store/time-helpers';
import { reconstructWeek, type ReconstructionClass } from './reconstruction-model';

const ICONS: Record<ReconstructionClass, LucideIcon> = {
  meetings: MessageSquare,
  bugfix: Bug,
  research: Compass,
  work: Target,
};

export function WeeklyReconstruction({
  entries,
  projects,
}: {
  entries: readonly TimeEntry[];
  projects: readonly Project[];
}) {
  const { summary, topProject } = useMemo(
    () => reconstructWeek(entries, projects),
    [entries, projects],
  );
  return (
    <section className="glass-panel rounded-box p-6" data-testid="weekly-reconstruction">
      <h2 className="text-lg font-black text-main">Weekly Reconstruction</h2>
      <p className="mb-5 text-xs font-bold uppercase tracking-widest text-muted">
        Rekonstrukcja Tygodnia
      </p>
      <div className="grid grid-cols-1 gap-6 md:grid-cols-5">
        <div className="md:col-span-3">
          <p className="mb-3 text-sm font-bold text-muted">W tym tygodniu robiłeś głównie:</p>
          {summary.length === 0 ? (
            <p className="text-sm italic text-muted">
              Zbyt mało danych do rekonstrukcji kategorii.
            </p>
          ) : (
            <ul className="space-y-2">
              {summary.map((row) => {
                const Icon = ICONS[row.id];
                return (
                  <li
                    key={row.id}
                    className="flex items-center gap-3"
                    data-testid="reconstruction-row"
                  >
                    <span
                      className={`flex h-8 w-8 items-center justify-center rounded-lg ${row.bg}`}
                    >
                      <Icon size={16} className={row.color} aria-hidden />
                    </span>
                    <span className="flex-1 text-sm font-bold text-main">{row.label}</span>
                    <span className="text-sm font-bold text-muted">
                      {formatDuration(row.mins * 60)}
                    </span>
                  </li>
                );
              })}
            </ul>
          )}
        </div>
        <div className="md:col-span-2">
          <p className="mb-3 text-sm font-bold text-muted">Główne skupienie</p>
          <div className="rounded-xl border border-amber-200 bg-amber-50 p-4 text-amber-900 dark:border-amber-900 dark:bg-amber-950 dark:text-amber-100">
            <p className="flex items-center gap-2 text-xs font-bold">
              <Trophy size={16} aria-hidden />
              Najwięcej czasu dla klienta/projektu:
            </p>
            <p className="mt-2 text-lg font-black" data-testid="top-project">
              {topProject ? topProject.name : 'Brak danych'}
            </p>
            {topProject && (
              <p className="text-sm font-bold">{formatDuration(topProject.mins * 60)}</p>
            )}
          </div>
          <p className="mt-3 text-xs text-muted">
            Rekonstrukcja pozwala ocenić czy realny czas zgadza się ze stawką i wycenami na
            przyszłość (poczucie kontroli biznesowej).
          </p>
        </div>
      </div>
    </section>
  );
}
