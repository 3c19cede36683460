// The view "analytics": where the recorded time went, over the whole history.
import { useMemo } from 'react';
import { useAppStore } from '../../store/app-store';
import { ActivityHeatmap } from './activity-heatmap';
import { ActivityStrip } from './activity-strip';
import { createAnalyticsModelMemo } from './analytics-model-memo';
import { DeepWorkSection } from './deep-work-section';
import { SwitchingSection } from './switching-section';
import { RankingLists, RevenueSection, TotalCards } from './totals-section';
import { WorkQualityCalendar } from './work-quality-calendar';

// The archived days' parts are kept while the archive, the projects, the
// filter and the day stay the same, across openings of the view too: they are
// figures of the records alone, so the view still shows what a fresh build would.
const modelOf = createAnalyticsModelMemo();

/**
 * Reads only the four records it shows, so the tracker's one-second tick
 * (which changes the live counters) never makes it work the model again; a
 * change of the live records works the live day only.
 */
export function useAnalyticsModel(showOnlyBillable: boolean) {
  const entries = useAppStore((s) => s.entries);
  const syncedReports = useAppStore((s) => s.syncedReports);
  const projects = useAppStore((s) => s.projects);
  const contextSwitches = useAppStore((s) => s.contextSwitches);
  return useMemo(
    () =>
      modelOf({ entries, syncedReports, projects, contextSwitches, showOnlyBillable }, new Date()),
    [entries, syncedReports, projects, contextSwitches, showOnlyBillable],
  );
}

export function AnalyticsView({ showOnlyBillable }: { showOnlyBillable: boolean }) {
  const model = useAnalyticsModel(showOnlyBillable);
  return (
    <div className="mx-auto max-w-6xl space-y-8 p-4 md:p-8" data-testid="analytics-view">
      <section className="space-y-4">
        <div>
          <h1 className="text-2xl font-black text-main">Statystyki i aktywność</h1>
          <p className="text-sm text-muted">
            Przeanalizuj swój czas pracy z nowym przejrzystym widokiem.
          </p>
        </div>
        <ActivityStrip minutesByDay={model.stripMinutes} days={30} />
      </section>
      <WorkQualityCalendar calendar={model.quality} />
      <TotalCards totals={model.totals} />
      <RankingLists rankings={model.rankings} total={model.totals.totalMinutes} />
      <ActivityHeatmap heatMap={model.heatMap} />
      <DeepWorkSection stats={model.deepWork} />
      <RevenueSection revenue={model.revenue} />
      <SwitchingSection stats={model.switching} />
    </div>
  );
}
