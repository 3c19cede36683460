// The analytics view's model over a year of history: 250 archived days of 300
// entries, a busy live day and 2,000 switches. Two figures matter: opening the
// view (the archived days worked out and the live day merged in) and a change
// of the live entries while the view is shown (a tracked minute, a new
// window), where the archived days' parts are already kept.
import { bench, describe } from 'vitest';
import {
  archivedHistory,
  dayOfEntries,
  HISTORY_PROJECTS,
  switchesBefore,
} from '../page/views/reports/analytics-fixtures';
import { createAnalyticsModelMemo } from '../page/views/reports/analytics-model-memo';
import {
  archiveActivity,
  archiveAnalysis,
  buildAnalyticsModel,
  mergeAnalyticsModel,
} from '../page/views/reports/analytics-view-model';
import { combinedEntries } from '../page/views/reports/entry-sets';

const now = new Date(2025, 2, 12, 17, 0);
const syncedReports = archivedHistory(now, 250, 300);
const entries = dayOfEntries(now, 300, 7, now.getTime());
const contextSwitches = switchesBefore(now.getTime(), 2000, 20_000);
const input = { entries, syncedReports, projects: HISTORY_PROJECTS, contextSwitches };
const archived = combinedEntries([], syncedReports);

// Each change lengthens the newest live entry by a minute, as the tracker does.
let minutes = 0;
const changedEntries = () => {
  const [newest, ...rest] = entries;
  return [{ ...newest, durationMinutes: newest.durationMinutes + (++minutes % 2) }, ...rest];
};

describe(`analytics model, ${entries.length + archived.length} entries`, () => {
  for (const showOnlyBillable of [false, true]) {
    const filter = showOnlyBillable ? 'billable only' : 'filter off';
    const kept = createAnalyticsModelMemo();
    kept({ ...input, showOnlyBillable }, now);

    bench(`entry change, archive kept, ${filter}`, () => {
      kept({ ...input, entries: changedEntries(), showOnlyBillable }, now);
    });
    bench(`opening (archive and live day), ${filter}`, () => {
      createAnalyticsModelMemo()({ ...input, showOnlyBillable }, now);
    });
  }
  bench('one pass over the whole history, filter off', () => {
    buildAnalyticsModel({ ...input, showOnlyBillable: false }, now);
  });

  const activity = archiveActivity(archived, now);
  const analysis = archiveAnalysis(archived, HISTORY_PROJECTS, false, now);
  bench('archive: strip minutes and today', () => {
    archiveActivity(archived, now);
  });
  bench('archive: totals, rankings, revenue, deep work', () => {
    archiveAnalysis(archived, HISTORY_PROJECTS, false, now);
  });
  bench('live day and merge only', () => {
    mergeAnalyticsModel(activity, analysis, { ...input, showOnlyBillable: false }, now);
  });
});
