// Everything the analytics view shows, worked out in one pass from the store's
// records and the billable filter at one moment.
import type { ContextSwitch, Project, SyncedReport, TimeEntry } from '../../store/records';
import {
  computeRankings,
  computeRevenue,
  computeTotals,
  type Rankings,
  type Revenue,
  type Totals,
} from './analytics-model';
import { analysedEntries, combinedEntries } from './entry-sets';
import { deepWorkStats, switchStats, type DeepWorkStats, type SwitchStats } from './focus-model';
import { buildHeatMap, type HeatMap } from './heat-map-model';
import { buildQualityCalendar, type QualityCalendar } from './quality-model';

export interface AnalyticsInputs {
  entries: readonly TimeEntry[];
  syncedReports: readonly SyncedReport[];
  projects: readonly Project[];
  contextSwitches: readonly ContextSwitch[];
  showOnlyBillable: boolean;
}

export interface AnalyticsModel {
  /** The live entries followed by every archived day's, for the activity strip. */
  combined: readonly TimeEntry[];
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
    combined,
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
