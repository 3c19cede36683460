// Today's context switching: four figure cards and the most frequent transitions.
import { averageFocusText, longestSessionText, type SwitchStats } from './focus-model';
import { Panel, PanelGroup } from './panel';
import { StatCard } from './stat-card';

export function SwitchingSection({ stats }: { stats: SwitchStats }) {
  return (
    <PanelGroup title="Fragmentacja Pracy (Context Switching)">
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2 xl:grid-cols-4">
        <StatCard
          title="Przełączeń (Dziś)"
          value={stats.totalToday}
          line="Suma skoków między oknami"
          testId="card-switches"
        />
        <StatCard
          title="FFI (Wskaźnik)"
          value={stats.ffi}
          line="Przełączenia na godzinę pracy"
          testId="card-ffi"
        />
        <StatCard
          title="Średnie skupienie"
          value={averageFocusText(stats.averageFocusSeconds)}
          line="Średni czas między przełączeniami"
          testId="card-average-focus"
        />
        <StatCard
          title="Najdłuższa sesja"
          value={longestSessionText(stats.longestSeconds)}
          line="Bez zmiany aktywnej aplikacji"
          testId="card-switch-longest"
        />
      </div>
      {stats.topTransitions.length > 0 && (
        <Panel testId="transitions">
          <h3 className="mb-3 text-sm font-bold text-main">
            Najczęstsze rozpraszacze (Ścieżki przejść)
          </h3>
          <ol className="space-y-2">
            {stats.topTransitions.map((t, i) => (
              <li
                key={t.text}
                data-testid="transition"
                className="flex items-center justify-between gap-3 rounded-lg bg-surface-sec/50 px-3 py-2 text-xs"
              >
                <span className="min-w-0 truncate text-main">
                  <span className="text-muted">#{i + 1}</span> {t.text}
                </span>
                <span className="shrink-0 rounded-full bg-purple-500/15 px-2.5 py-1 font-bold text-purple-600 dark:text-purple-300">
                  {t.count} razy
                </span>
              </li>
            ))}
          </ol>
        </Panel>
      )}
    </PanelGroup>
  );
}
