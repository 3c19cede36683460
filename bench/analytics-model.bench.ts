// The analytics view's model over a year of history: 250 archived days of 300
// entries and a busy live day. What one change of the entries (or of the
// billable filter) costs the view, whole and part by part.
import { bench, describe } from 'vitest';
import { minutesByDay, stripDays } from '../page/views/reports/activity-strip-model';
import {
  computeRankings,
  computeRevenue,
  computeTotals,
} from '../page/views/reports/analytics-model';
import {
  archivedHistory,
  dayOfEntries,
  HISTORY_PROJECTS,
  switchesBefore,
} from '../page/views/reports/analytics-fixtures';
import { buildAnalyticsModel } from '../page/views/reports/analytics-view-model';
import { analysedEntries, combinedEntries } from '../page/views/reports/entry-sets';
import { deepWorkStats, switchStats } from '../page/views/reports/focus-model';
import { buildHeatMap } from '../page/views/reports/heat-map-model';
import { buildQualityCalendar } from '../page/views/reports/quality-model';

const now = new Date(2025, 2, 12, 17, 0);
const syncedReports = archivedHistory(now, 250, 300);
const entries = dayOfEntries(now, 300, 7, now.getTime());
const contextSwitches = switchesBefore(now.getTime(), 2000, 20_000);
const input = { entries, syncedReports, projects: HISTORY_PROJECTS, contextSwitches };
const combined = combinedEntries(entries, syncedReports);
const analysed = analysedEntries(combined, true);

describe(`analytics model, ${combined.length} entries`, () => {
  bench('whole view model, filter off', () => {
    buildAnalyticsModel({ ...input, showOnlyBillable: false }, now);
  });
  bench('whole view model, billable only', () => {
    buildAnalyticsModel({ ...input, showOnlyBillable: true }, now);
  });
  bench('entry sets', () => {
    analysedEntries(combinedEntries(entries, syncedReports), true);
  });
  bench('totals', () => {
    computeTotals(analysed);
  });
  bench('rankings', () => {
    computeRankings(analysed, HISTORY_PROJECTS);
  });
  bench('revenue', () => {
    computeRevenue(analysed, HISTORY_PROJECTS, now);
  });
  bench('deep work', () => {
    deepWorkStats(analysed, now);
  });
  bench('context switching', () => {
    switchStats(contextSwitches, combined, now);
  });
  bench('strip minutes per day', () => {
    minutesByDay(combined);
  });
  bench('strip page of 30 days', () => {
    stripDays(minutesByDay(combined), 30, -3, now);
  });
  bench('heat map and quality calendar (live day)', () => {
    buildHeatMap(entries, now);
    buildQualityCalendar(entries);
  });
});
