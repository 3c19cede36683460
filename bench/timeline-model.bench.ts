// The timeline's view model over a busy day of 600 entries: what one change of
// the entries costs (the list, the sums, the summary lines and the insights).
import { bench, describe } from 'vitest';
import { busyDay } from '../page/views/timeline/fixtures';
import { computeDayInsights } from '../page/views/timeline/insights';
import {
  applicationLines,
  buildTimeline,
  cardDurationText,
  entrySums,
  filterEntries,
  timeRangeText,
} from '../page/views/timeline/model';

const entries = busyDay(600, ['p_1', 'p_2', 'p_3']);

describe('timeline model, 600 entries in a day', () => {
  bench('list with work clusters', () => {
    buildTimeline(filterEntries(entries, false), true);
  });
  bench('list without clusters, billable only', () => {
    buildTimeline(filterEntries(entries, true), false);
  });
  bench('stat-card sums', () => {
    entrySums(entries);
  });
  bench('day-summary application lines', () => {
    applicationLines(entries);
  });
  bench('day insights', () => {
    computeDayInsights(entries);
  });
  bench('card texts for every entry (time range and duration)', () => {
    for (const e of entries) {
      timeRangeText(e.startTime, e.endTime);
      cardDurationText(e.durationMinutes);
    }
  });
  bench('everything one change of the entries redoes', () => {
    buildTimeline(filterEntries(entries, false), true);
    entrySums(entries);
    applicationLines(entries);
    computeDayInsights(entries);
  });
});
