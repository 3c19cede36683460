// The weekly review's figures over a year of history (250 archived days of
// 300 entries, and a live day): what one change of the store costs the view.
import { bench, describe } from 'vitest';
import type { SyncedReport, TimeEntry } from '../page/store/records';
import { computeDayInsights } from '../page/views/timeline/insights';
import { reconstructWeek } from '../page/views/reports/reconstruction-model';
import { weeklyProjects } from '../page/views/reports/weekly-fixtures';
import { archivedWindow, reviewOf, weeklyReview } from '../page/views/reports/weekly-model';

const NOW = new Date(2026, 11, 16, 15);
const TITLES = ['Zoom call', 'app.ts – Visual Studio Code', 'Bug #12', 'MDN docs', 'Figma'];
const CATEGORIES = ['communication', 'development', 'development', 'research', 'design'] as const;

function day(daysBack: number, count: number, tag: string): TimeEntry[] {
  const out: TimeEntry[] = [];
  for (let i = count - 1; i >= 0; i--) {
    const start = new Date(NOW.getFullYear(), NOW.getMonth(), NOW.getDate() - daysBack, 8, i * 2);
    out.push({
      id: `t_${tag}_${i}`,
      startTime: start.toISOString(),
      endTime: new Date(start.getTime() + 120_000).toISOString(),
      durationMinutes: 2,
      application: 'App' + (i % 7),
      windowTitle: TITLES[i % 5],
      category: CATEGORIES[i % 5],
      status: i % 11 === 0 ? 'idle' : 'active',
      isBillable: i % 3 !== 0,
      userVerified: false,
      projectId: weeklyProjects[i % 3].id,
      phaseIdx: i % 4,
    });
  }
  return out;
}

const reports: SyncedReport[] = [];
for (let d = 1; d <= 250; d++) {
  const entries = day(d, 300, String(d));
  reports.push({ date: entries[0].startTime, totalSeconds: 36000, estimatedEarnings: 0, entries });
}
const store = { entries: day(0, 300, 'live'), syncedReports: reports, projects: weeklyProjects };

describe('weekly review, a year of history', () => {
  const week = weeklyReview(store, NOW, 0).entries;
  bench('figures (bounds, week entries, total, last week, days, projects, sentence)', () => {
    weeklyReview(store, NOW, 0);
  });
  const archived = archivedWindow(reports, NOW, 0);
  bench('a tracking tick: live entries changed, archive filtered before', () => {
    reviewOf(store.entries, archived, weeklyProjects, NOW, 0);
  });
  bench('reconstruction of the week', () => {
    reconstructWeek(week, weeklyProjects);
  });
  bench('day insights of the week', () => {
    computeDayInsights(week);
  });
});
