// A busy week for the weekly review's browser tests, screenshots and benchmarks.
import type { Project, SyncedReport, TimeEntry } from '../../store/records';

export const weeklyProjects: Project[] = [
  ['p_1', 'Sklep internetowy', 'bg-blue-500', ['Analiza', 'Bugfix', 'Wdrożenie']],
  ['p_2', 'Aplikacja mobilna', 'bg-emerald-500', []],
  ['p_3', 'Wewnętrzny', 'bg-zinc-900 dark:bg-zinc-100', []],
].map(([id, name, color, phases]) => ({
  id: id as string,
  name: name as string,
  client: '',
  clientId: '',
  color: color as string,
  phases: phases as string[],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
}));

type Row = [
  hour: number,
  minute: number,
  minutes: number,
  app: string,
  title: string,
  category: TimeEntry['category'],
  project?: string,
  billable?: boolean,
  phaseIdx?: number,
];

/** One day's pattern; the week repeats it with a shift so the days differ. */
const DAY: Row[] = [
  [8, 30, 25, 'Slack', 'Slack – #zespół', 'communication', 'p_3', false],
  [9, 0, 95, 'Code', 'cart.ts – Visual Studio Code', 'development', 'p_1', true],
  [10, 45, 40, 'Chrome', 'Bug #412: koszyk – GitHub issue', 'development', 'p_1', true, 1],
  [11, 30, 30, 'Zoom', 'Zoom – daily call', 'communication', 'p_2', true],
  [13, 0, 70, 'Figma', 'Ekran logowania', 'design', 'p_2', true],
  [14, 20, 35, 'Chrome', 'MDN docs – fetch', 'research', 'p_1', false],
  [15, 0, 50, 'Code', 'api.ts – Visual Studio Code', 'development', 'p_2', true],
  [16, 0, 15, 'Spotify', 'Przerwa', 'break', undefined, false],
];

function entryAt(day: Date, row: Row, index: number): TimeEntry {
  const [
    hour,
    minute,
    minutes,
    application,
    windowTitle,
    category,
    projectId,
    isBillable,
    phaseIdx,
  ] = row;
  const start = new Date(day.getFullYear(), day.getMonth(), day.getDate(), hour, minute);
  const e: TimeEntry = {
    id: `t_${start.getTime()}_${index.toString(36)}`,
    startTime: start.toISOString(),
    endTime: new Date(start.getTime() + minutes * 60_000).toISOString(),
    durationMinutes: minutes,
    application,
    windowTitle,
    category,
    status: 'active',
    isBillable: isBillable ?? false,
    userVerified: true,
  };
  if (projectId) e.projectId = projectId;
  if (phaseIdx !== undefined) e.phaseIdx = phaseIdx;
  return e;
}

/**
 * The week that begins on `monday`, Monday to Friday and a short Saturday, as
 * archived days (newest first, as the store keeps them).
 */
export function busyWeekReports(monday: Date): SyncedReport[] {
  const reports: SyncedReport[] = [];
  for (let d = 0; d < 6; d++) {
    const day = new Date(monday.getFullYear(), monday.getMonth(), monday.getDate() + d);
    const rows = d === 5 ? DAY.slice(0, 2) : DAY.slice(0, DAY.length - (d % 3));
    const entries = rows.map((row, i) => entryAt(day, row, d * 10 + i)).reverse();
    reports.unshift({
      date: new Date(day.getFullYear(), day.getMonth(), day.getDate(), 17).toISOString(),
      totalSeconds: entries.reduce((s, e) => s + e.durationMinutes * 60, 0),
      estimatedEarnings: 0,
      entries,
    });
  }
  return reports;
}

/** A few live entries on `day`, newest first. */
export function liveEntries(day: Date): TimeEntry[] {
  return DAY.slice(0, 3)
    .map((row, i) => entryAt(day, row, 100 + i))
    .reverse();
}

/** [year, month (1–12), day, hour, minute, minutes] of one stretch of work. */
type Stretch = [number, number, number, number, number, number];

const YEAR_END_ARCHIVED: Stretch[] = [
  // The week of 14 December: 1250 minutes (20h 50m).
  ...[14, 15, 16, 17, 18].map((d): Stretch => [2026, 12, d, 9, 0, 250]),
  // The week of 21 December: 1295 minutes (21h 35m), 1031 of them before
  // Friday 00:05; the stretch that starts at 00:05 itself comes after it.
  [2026, 12, 21, 9, 0, 260],
  [2026, 12, 22, 9, 0, 260],
  [2026, 12, 23, 9, 0, 260],
  [2026, 12, 24, 9, 0, 241],
  [2026, 12, 25, 0, 2, 10],
  [2026, 12, 25, 0, 5, 10],
  [2026, 12, 25, 9, 0, 180],
  [2026, 12, 26, 10, 0, 74],
];

// Monday to Thursday of the week of 28 December: 1010 minutes (16h 50m), its
// days not closed yet.
const YEAR_END_LIVE: Stretch[] = [
  [2026, 12, 28, 9, 0, 260],
  [2026, 12, 29, 9, 0, 250],
  [2026, 12, 30, 9, 0, 250],
  [2026, 12, 31, 9, 0, 250],
];

function stretchEntry([y, mo, d, h, mi, minutes]: Stretch, index: number): TimeEntry {
  const start = new Date(y, mo - 1, d, h, mi);
  return {
    id: `t_${start.getTime()}_${index.toString(36)}`,
    startTime: start.toISOString(),
    endTime: new Date(start.getTime() + minutes * 60_000).toISOString(),
    durationMinutes: minutes,
    application: 'Code',
    windowTitle: 'api.ts — Portal Łódź',
    category: 'development',
    status: 'active',
    isBillable: true,
    userVerified: false,
    projectId: 'p_1',
  };
}

/**
 * Three weeks around the turn of 2026, for comparing weeks like for like: the
 * two December weeks as archived days and the last week of the year live,
 * both newest first as the store keeps them.
 */
export function yearEndWeeks(): { entries: TimeEntry[]; syncedReports: SyncedReport[] } {
  const days = new Map<string, TimeEntry[]>();
  YEAR_END_ARCHIVED.forEach((stretch, i) => {
    const key = stretch.slice(0, 3).join('-');
    days.set(key, [stretchEntry(stretch, i), ...(days.get(key) ?? [])]);
  });
  const syncedReports = [...days.values()].reverse().map((entries) => {
    const start = new Date(entries[0]!.startTime);
    return {
      date: new Date(start.getFullYear(), start.getMonth(), start.getDate(), 17).toISOString(),
      totalSeconds: entries.reduce((s, e) => s + e.durationMinutes * 60, 0),
      estimatedEarnings: 0,
      entries,
    };
  });
  const entries = YEAR_END_LIVE.map((stretch, i) => stretchEntry(stretch, 100 + i)).reverse();
  return { entries, syncedReports };
}
