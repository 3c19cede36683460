// The calendar's six weeks and the day map: which record each local day shows.
import type { SyncedReport, TimeEntry } from '../../store/records';
import { localDayKey, startOfWeek } from '../../store/time-helpers';

export interface DayRecord {
  totalSeconds: number;
  archived: boolean;
  entries: TimeEntry[];
}

/** n weeks of seven local midnights, oldest first, the week of `now` last. */
export function weeksGrid(n: number, now: Date = new Date()): Date[][] {
  const monday = startOfWeek(now);
  const weeks: Date[][] = [];
  for (let k = n - 1; k >= 0; k--) {
    weeks.push(
      Array.from(
        { length: 7 },
        (_, i) => new Date(monday.getFullYear(), monday.getMonth(), monday.getDate() - k * 7 + i),
      ),
    );
  }
  return weeks;
}

/**
 * Archived days by the local day of their report (the one stored later wins, so
 * of two reports for one day the older shows), then today's live record while
 * the live counter has counted time and today is not archived yet.
 */
export function buildDayMap(
  reports: readonly SyncedReport[],
  entries: TimeEntry[],
  totalSecondsToday: number,
  todayKey: string,
): Map<string, DayRecord> {
  const map = new Map<string, DayRecord>();
  for (const r of reports) {
    map.set(localDayKey(r.date), {
      totalSeconds: r.totalSeconds,
      archived: true,
      entries: r.entries ?? [],
    });
  }
  if (totalSecondsToday > 0 && !map.has(todayKey)) {
    map.set(todayKey, { totalSeconds: totalSecondsToday, archived: false, entries });
  }
  return map;
}

export interface CellLine {
  application: string;
  /** Absent when the title is empty or repeats the application. */
  title?: string;
}

/** The first three entries as lines, and how many more there are. */
export function cellLines(record: DayRecord): { lines: CellLine[]; more: number } {
  const lines = record.entries.slice(0, 3).map((e) => {
    const line: CellLine = { application: e.application };
    if (e.windowTitle && e.windowTitle !== e.application) line.title = e.windowTitle;
    return line;
  });
  return { lines, more: Math.max(0, record.entries.length - 3) };
}

export const CALENDAR_DAY_NAMES = ['Pon', 'Wt', 'Śr', 'Czw', 'Pt', 'Sob', 'Ndz'];
