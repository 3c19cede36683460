// A year of history for the view benchmarks: 250 days of 300 two-minute
// entries, each day from 7:00 local time, and the same days as archived reports.
import type { SyncedReport, TimeEntry } from '../page/store/records';

export const DAYS = 250;
export const PER_DAY = 300;

/** Day `d` of 2025 (0 = 1 January); `fields` sets what differs per entry. */
export function yearDay(d: number, fields: (i: number) => Partial<TimeEntry>): TimeEntry[] {
  const start = new Date(2025, 0, 1 + d, 7).getTime();
  return Array.from({ length: PER_DAY }, (_, i) => {
    const t = start + i * 150_000;
    return {
      id: `t_${d}_${i}`,
      startTime: new Date(t).toISOString(),
      endTime: new Date(t + 120_000).toISOString(),
      durationMinutes: 2,
      application: i % 2 ? 'Code' : 'Google Chrome',
      windowTitle: `okno ${i % 17}`,
      category: i % 2 ? 'development' : 'research',
      status: 'active',
      isBillable: true,
      userVerified: false,
      ...fields(i),
    };
  });
}

/** The days as the end-of-day archive keeps them: newest first, closed at 18:00. */
export function archivedReports(days: readonly TimeEntry[][]): SyncedReport[] {
  return days
    .map((entries, d) => ({
      date: new Date(2025, 0, 1 + d, 18).toISOString(),
      totalSeconds: entries.length * 120,
      estimatedEarnings: 0,
      entries,
    }))
    .reverse();
}
