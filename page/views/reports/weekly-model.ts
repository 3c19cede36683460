// The weekly review's figures: one calendar week (Monday to Sunday, local
// time) of active entries, live and archived, as rows the view only draws.
import type { Project, SyncedReport, TimeEntry } from '../../store/records';
import { localDayKey, startOfWeek } from '../../store/time-helpers';
import { combinedEntries } from './entry-sets';

export const DAY_NAMES = ['Pon', 'Wt', 'Śr', 'Czw', 'Pt', 'Sob', 'Ndz'] as const;
/** By the day's number with Sunday first, as Date.getDay() counts. */
const WEEKDAY_NAMES = [
  'Niedziela',
  'Poniedziałek',
  'Wtorek',
  'Środa',
  'Czwartek',
  'Piątek',
  'Sobota',
] as const;

export const NO_BILLABLE_DATA = 'Brak wystarczających danych billable, aby wygenerować wgląd.';

export interface WeekBounds {
  /** Monday 00:00 local. */
  start: Date;
  /** The week's Sunday, 00:00 local: the last day the heading names. */
  sunday: Date;
  /** The next Monday 00:00 local, not included. */
  end: Date;
}

/** Moves by calendar days, so a week across a clock change keeps local midnights. */
function addDays(day: Date, days: number): Date {
  return new Date(day.getFullYear(), day.getMonth(), day.getDate() + days);
}

export function weekBounds(now: Date | number, offset: number): WeekBounds {
  const start = addDays(startOfWeek(now), offset * 7);
  return { start, sunday: addDays(start, 6), end: addDays(start, 7) };
}

/**
 * Active entries that start within [from, to); an unreadable start counts
 * nowhere. Stored times are 24-character UTC texts, which sort as their
 * moments do: comparing the texts first spares parsing a year of entries.
 */
function entriesBetween(combined: readonly TimeEntry[], from: Date, to: Date): TimeEntry[] {
  const fromMs = from.getTime();
  const toMs = to.getTime();
  const fromText = from.toISOString();
  const toText = to.toISOString();
  const out: TimeEntry[] = [];
  for (const e of combined) {
    if (e.status !== 'active') continue;
    const text = e.startTime;
    if (typeof text === 'string' && text.length === 24 && text.endsWith('Z')) {
      if (text < fromText || text >= toText) continue;
    }
    const t = Date.parse(text);
    if (!Number.isNaN(t) && t >= fromMs && t < toMs) out.push(e);
  }
  return out;
}

export function weekEntries(combined: readonly TimeEntry[], bounds: WeekBounds): TimeEntry[] {
  return entriesBetween(combined, bounds.start, bounds.end);
}

export function totalSeconds(entries: readonly TimeEntry[]): number {
  let minutes = 0;
  for (const e of entries) minutes += e.durationMinutes;
  return minutes * 60;
}

export interface DayRow {
  name: (typeof DAY_NAMES)[number];
  hours: number;
}

export function dayRows(entries: readonly TimeEntry[]): DayRow[] {
  const minutes = [0, 0, 0, 0, 0, 0, 0];
  for (const e of entries) minutes[(new Date(e.startTime).getDay() + 6) % 7] += e.durationMinutes;
  return DAY_NAMES.map((name, i) => ({ name, hours: Math.round((minutes[i] / 60) * 10) / 10 }));
}

export interface ProjectRow {
  id: string;
  name: string;
  seconds: number;
  /** Of all project rows' seconds, in per cent. */
  share: number;
}

export function projectRows(
  entries: readonly TimeEntry[],
  projects: readonly Project[],
): ProjectRow[] {
  const minutes = new Map<string, number>();
  for (const e of entries) {
    if (e.projectId) minutes.set(e.projectId, (minutes.get(e.projectId) ?? 0) + e.durationMinutes);
  }
  // Array sort is stable: equal times keep the projects' order.
  const rows = projects
    .map((p) => ({ id: p.id, name: p.name, seconds: (minutes.get(p.id) ?? 0) * 60 }))
    .filter((r) => r.seconds > 0)
    .sort((a, b) => b.seconds - a.seconds);
  const sum = rows.reduce((s, r) => s + r.seconds, 0);
  return rows.map((r) => ({ ...r, share: (r.seconds / sum) * 100 }));
}

/** The three-hour slot of the week's billable time that holds the most of it, as a sentence. */
export function bestBillableWindow(entries: readonly TimeEntry[]): string {
  const slots = new Map<string, { day: number; from: number; minutes: number }>();
  let billable = 0;
  for (const e of entries) {
    if (!e.isBillable) continue;
    billable += e.durationMinutes;
    const start = new Date(e.startTime);
    const from = Math.floor(start.getHours() / 3) * 3;
    const key = start.getDay() + ':' + from;
    const slot = slots.get(key) ?? { day: start.getDay(), from, minutes: 0 };
    slot.minutes += e.durationMinutes;
    slots.set(key, slot);
  }
  if (billable === 0) return NO_BILLABLE_DATA;
  // Maps keep the order slots were first met: on equal minutes the first stays.
  let best: { day: number; from: number; minutes: number } | null = null;
  for (const slot of slots.values()) if (slot.minutes > (best?.minutes ?? 0)) best = slot;
  if (!best) return NO_BILLABLE_DATA;
  return (
    'Najlepszy wynik (billable) przyniósł ' +
    WEEKDAY_NAMES[best.day].toLowerCase() +
    ' między ' +
    best.from +
    ':00 a ' +
    (best.from + 3) +
    ':00. W tym czasie wypracowałeś ' +
    Math.round((best.minutes / billable) * 100) +
    '% całego tygodniowego czasu billable.'
  );
}

/** The comparison's words when last week's part holds no time to compare with. */
export const NO_COMPARISON = 'brak danych do porównania';

/**
 * This week against the one before, by the same rules: "+25%" for 10 h after
 * 8 h, "-20%" for a fall; the no-data words, not a percentage, when last
 * week has no time to compare with.
 */
export function weekComparison(total: number, previousTotal: number): string {
  if (previousTotal <= 0) return NO_COMPARISON;
  const change = Math.round(((total - previousTotal) / previousTotal) * 100);
  return (change >= 0 ? '+' : '') + change + '%';
}

/**
 * The same weekday and time of day one week earlier. Counted in calendar days
 * rather than 168 hours, so that across a clock change it stays at the same
 * time of day.
 */
export function sameMomentWeekBefore(now: Date): Date {
  return new Date(
    now.getFullYear(),
    now.getMonth(),
    now.getDate() - 7,
    now.getHours(),
    now.getMinutes(),
    now.getSeconds(),
    now.getMilliseconds(),
  );
}

export interface WeeklyReviewModel {
  bounds: WeekBounds;
  entries: TimeEntry[];
  total: number;
  comparison: string;
  insight: string;
  days: DayRow[];
  projects: ProjectRow[];
}

/**
 * The archived entries that the review of this week (and its comparison with
 * the week before) can use. Archived days change rarely, so the view keeps
 * this apart from the live entries, which change every second while tracking.
 */
export function archivedWindow(
  reports: readonly SyncedReport[],
  now: Date | number,
  offset: number,
): TimeEntry[] {
  return entriesBetween(
    combinedEntries([], reports),
    weekBounds(now, offset - 1).start,
    weekBounds(now, offset).end,
  );
}

/**
 * A past week is compared whole with the whole week before it. The current
 * week is still under way, so what it holds so far is compared with last week
 * up to the same weekday and time of day: on Monday morning a nearly empty
 * week is not set against seven full days.
 */
function comparisonOf(
  both: readonly TimeEntry[],
  week: readonly TimeEntry[],
  bounds: WeekBounds,
  last: WeekBounds,
  now: Date | number,
  offset: number,
): string {
  if (offset !== 0) {
    return weekComparison(totalSeconds(week), totalSeconds(weekEntries(both, last)));
  }
  const moment = new Date(now);
  const soFar = totalSeconds(entriesBetween(week, bounds.start, moment));
  const lastSoFar = totalSeconds(entriesBetween(both, last.start, sameMomentWeekBefore(moment)));
  return weekComparison(soFar, lastSoFar);
}

export function reviewOf(
  live: readonly TimeEntry[],
  archived: readonly TimeEntry[],
  projects: readonly Project[],
  now: Date | number,
  offset: number,
): WeeklyReviewModel {
  const bounds = weekBounds(now, offset);
  const last = weekBounds(now, offset - 1);
  // Live entries first, then the archived days, as the combined order goes.
  const both = entriesBetween(live, last.start, bounds.end).concat(archived);
  const week = weekEntries(both, bounds);
  const total = totalSeconds(week);
  return {
    bounds,
    entries: week,
    total,
    comparison: comparisonOf(both, week, bounds, last, now, offset),
    insight: bestBillableWindow(week),
    days: dayRows(week),
    projects: projectRows(week, projects),
  };
}

export function weeklyReview(
  input: {
    entries: readonly TimeEntry[];
    syncedReports: readonly SyncedReport[];
    projects: readonly Project[];
  },
  now: Date | number,
  offset: number,
): WeeklyReviewModel {
  const archived = archivedWindow(input.syncedReports, now, offset);
  return reviewOf(input.entries, archived, input.projects, now, offset);
}

/** The printout's file name without extension: the review's name and the week's Monday. */
export function weeklyPrintName(bounds: WeekBounds): string {
  return `Podsumowanie_${localDayKey(bounds.start)}`;
}

/** The heading's date, in the Polish locale's default numeric form. */
export function headingDate(day: Date): string {
  return day.toLocaleDateString('pl-PL');
}
