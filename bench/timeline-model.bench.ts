// The timeline's view model: what one change of the entries costs (the list,
// the sums, the summary lines and the insights) over a busy day of 600
// entries, and the list's share of a change with 4,500 live entries left open
// over 15 days (its keys and the items kept from the list before).
import { bench, describe } from 'vitest';
import { busyDay } from '../page/views/timeline/fixtures';
import { computeDayInsights } from '../page/views/timeline/insights';
import { itemKeys, reuseItems } from '../page/views/timeline/item-keys';
import {
  applicationLines,
  buildTimeline,
  cardDurationText,
  entrySums,
  filterEntries,
  timeRangeText,
} from '../page/views/timeline/model';
import { dayOfEntries } from '../page/views/reports/analytics-fixtures';
import type { TimeEntry } from '../page/store/records';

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

const now = new Date();
const open: TimeEntry[] = [];
for (let back = 0; back < 15; back++) {
  open.push(
    ...dayOfEntries(
      new Date(now.getFullYear(), now.getMonth(), now.getDate() - back),
      300,
      back * 13,
    ),
  );
}
const before = buildTimeline(open, true);
const keysBefore = itemKeys(before, new Map());
// One entry's Billable switch, in the middle of the list.
const changed = open.map((e, i) => (i === 2000 ? { ...e, isBillable: !e.isBillable } : e));

describe('timeline list, one Billable change with 4,500 live entries over 15 days', () => {
  bench('list with work clusters', () => {
    buildTimeline(changed, true);
  });
  bench('items kept from the list before', () => {
    reuseItems(before, buildTimeline(changed, true));
  });
  bench('item keys', () => {
    itemKeys(before, keysBefore.byMember);
  });
  bench('stat-card sums', () => {
    entrySums(changed);
  });
});
