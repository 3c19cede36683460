// The analytics model as the view keeps it: the archived days' parts are
// remembered for as long as the archive, the projects, the filter and the day
// stay the same, so a change of the live entries or the switches (a tracked
// minute, a new window) costs only the live day and the merge; the
// work-quality calendar, which draws the live entries unfiltered, is
// remembered for as long as they stay the same (the billable-only switch
// leaves it as it is, however many days were left open).
import type { TimeEntry } from '../../store/records';
import { localDayKey } from '../../store/time-helpers';
import {
  archiveActivity,
  archiveAnalysis,
  mergeAnalyticsModel,
  type AnalyticsInputs,
  type AnalyticsModel,
  type ArchiveActivity,
  type ArchiveAnalysis,
} from './analytics-view-model';
import { combinedEntries } from './entry-sets';
import { buildQualityCalendar, type QualityCalendar } from './quality-model';

/** One remembered value, worked out again when any part of its key differs (`!==`). */
function lastValue<V>() {
  let key: readonly unknown[] | null = null;
  let value: V;
  return (next: readonly unknown[], compute: () => V): V => {
    if (key === null || next.some((k, i) => k !== key![i])) {
      value = compute();
      key = next;
    }
    return value;
  };
}

export type AnalyticsModelMemo = (input: AnalyticsInputs, now: Date) => AnalyticsModel;

export function createAnalyticsModelMemo(): AnalyticsModelMemo {
  const archived = lastValue<TimeEntry[]>();
  const activity = lastValue<ArchiveActivity>();
  const analysis = lastValue<ArchiveAnalysis>();
  const quality = lastValue<QualityCalendar | null>();
  return (input, now) => {
    const { syncedReports, projects, showOnlyBillable } = input;
    const history = archived([syncedReports], () => combinedEntries([], syncedReports));
    // The parts depend on the day of `now` only, so the day stands for it in their keys.
    const day = localDayKey(now);
    return mergeAnalyticsModel(
      activity([history, day], () => archiveActivity(history, now)),
      analysis([history, projects, showOnlyBillable, day], () =>
        archiveAnalysis(history, projects, showOnlyBillable, now),
      ),
      input,
      now,
      quality([input.entries], () => buildQualityCalendar(input.entries)),
    );
  };
}
