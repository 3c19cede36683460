// Everything the analytics view shows, from the store's records and the
// billable filter at one moment. The archived days' share of each figure is
// worked out apart from the live day's (`archiveActivity`, `archiveAnalysis`),
// so that a change of the live entries redoes only the live part and the
// merge; `buildAnalyticsModel` is the same model in one pass.
import type { ContextSwitch, Project, SyncedReport, TimeEntry } from '../../store/records';
import { mergeMinutesByDay, minutesByDay } from './activity-strip-model';
import {
  computeRevenue,
  computeTotals,
  mergeRevenue,
  mergeTotals,
  revenuePart,
  totalsPart,
  type Revenue,
  type RevenuePart,
  type Totals,
  type TotalsPart,
} from './analytics-model';
import {
  deepWorkPart,
  deepWorkStats,
  mergeDeepWork,
  type DeepWorkPart,
  type DeepWorkStats,
} from './deep-work-model';
import { analysedEntries, combinedEntries } from './entry-sets';
import { switchStats, switchStatsOver, todayActiveMinutes, type SwitchStats } from './focus-model';
import { buildHeatMap, type HeatMap } from './heat-map-model';
import { buildQualityCalendar, type QualityCalendar } from './quality-model';
import {
  computeRankings,
  mergeRankings,
  rankingsPart,
  type Rankings,
  type RankingsPart,
} from './rankings-model';

export interface AnalyticsInputs {
  entries: readonly TimeEntry[];
  syncedReports: readonly SyncedReport[];
  projects: readonly Project[];
  contextSwitches: readonly ContextSwitch[];
  showOnlyBillable: boolean;
}

export interface AnalyticsModel {
  /** Active minutes per local day key over the whole history, for the activity strip. */
  stripMinutes: ReadonlyMap<string, number>;
  quality: QualityCalendar | null;
  totals: Totals;
  rankings: Rankings;
  heatMap: HeatMap;
  deepWork: DeepWorkStats;
  revenue: Revenue;
  switching: SwitchStats;
}

export function buildAnalyticsModel(input: AnalyticsInputs, now: Date): AnalyticsModel {
  const combined = combinedEntries(input.entries, input.syncedReports);
  const analysed = analysedEntries(combined, input.showOnlyBillable);
  return {
    stripMinutes: minutesByDay(combined),
    quality: buildQualityCalendar(input.entries),
    totals: computeTotals(analysed),
    rankings: computeRankings(analysed, input.projects),
    heatMap: buildHeatMap(input.entries, now),
    deepWork: deepWorkStats(analysed, now),
    revenue: computeRevenue(analysed, input.projects, now),
    // Today's archived entries count too, so closing the day changes no figure.
    switching: switchStats(input.contextSwitches, combined, now),
  };
}

/** The archived days' share of the figures the filter leaves alone. */
export interface ArchiveActivity {
  stripMinutes: Map<string, number>;
  todayMinutes: number;
}

/** The archived days' share of the figures under the billable filter. */
export interface ArchiveAnalysis {
  totals: TotalsPart;
  rankings: RankingsPart;
  revenue: RevenuePart;
  deepWork: DeepWorkPart;
}

/** `archived`: every archived day's entries in stored order; depends on `now`'s day only. */
export function archiveActivity(archived: readonly TimeEntry[], now: Date): ArchiveActivity {
  return { stripMinutes: minutesByDay(archived), todayMinutes: todayActiveMinutes(archived, now) };
}

/** Depends on `now`'s day only (today, this week, this month, the last seven days). */
export function archiveAnalysis(
  archived: readonly TimeEntry[],
  projects: readonly Project[],
  showOnlyBillable: boolean,
  now: Date,
): ArchiveAnalysis {
  const analysed = analysedEntries(archived, showOnlyBillable);
  return {
    totals: totalsPart(analysed),
    rankings: rankingsPart(analysed, projects),
    revenue: revenuePart(analysed, now),
    deepWork: deepWorkPart(analysed, now),
  };
}

/**
 * The model of the live records and the archived days' parts; the parts must
 * have been worked out for the same archive, projects, filter and day, and
 * `quality` (which takes the live entries alone, unfiltered) for the same
 * live entries.
 */
export function mergeAnalyticsModel(
  activity: ArchiveActivity,
  analysis: ArchiveAnalysis,
  input: Omit<AnalyticsInputs, 'syncedReports'>,
  now: Date,
  quality: QualityCalendar | null = buildQualityCalendar(input.entries),
): AnalyticsModel {
  const live = input.entries;
  const analysed = analysedEntries(live, input.showOnlyBillable);
  return {
    stripMinutes: mergeMinutesByDay([minutesByDay(live), activity.stripMinutes]),
    quality,
    totals: mergeTotals([totalsPart(analysed), analysis.totals]),
    rankings: mergeRankings([rankingsPart(analysed, input.projects), analysis.rankings]),
    heatMap: buildHeatMap(live, now),
    deepWork: mergeDeepWork(deepWorkPart(analysed, now), analysis.deepWork, now),
    revenue: mergeRevenue([revenuePart(analysed, now), analysis.revenue], input.projects),
    switching: switchStatsOver(
      input.contextSwitches,
      todayActiveMinutes(live, now) + activity.todayMinutes,
      now,
    ),
  };
}
