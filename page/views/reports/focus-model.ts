// Deep Work statistics over the focus-session entries, and today's context
// switching over the switch records and today's active time.
import type { ContextSwitch, TimeEntry } from '../../store/records';
import { startOfWeek } from '../../store/time-helpers';
import { isActive, localMidnight } from './entry-sets';
import { daySpan } from './time-span';

export const DEEP_WORK_APP = 'Deep Work';
/** A pause of up to this long between two focus sessions still joins them. */
const CHAIN_TOLERANCE_MS = 30 * 60_000;
/** Longer stretches between switches are taken for the machine left alone. */
const SESSION_BOUND_S = 14_400;

export interface TrendDay {
  name: string;
  hours: number;
}

export interface DeepWorkStats {
  weekMinutes: number;
  longestMinutes: number;
  trend: TrendDay[];
}

export interface Transition {
  text: string;
  count: number;
}

export interface SwitchStats {
  totalToday: number;
  ffi: string;
  topTransitions: Transition[];
  /** Seconds of active time per switch. */
  averageFocusSeconds: number;
  /** Seconds of the longest stretch between two switches today. */
  longestSeconds: number;
}

const weekdayShort = new Intl.DateTimeFormat('pl-PL', { weekday: 'short' });

/** Sessions in start order, each with its start in ms; starts that are no moment are left out. */
function focusSessions(analysed: readonly TimeEntry[]): Array<{ ms: number; minutes: number }> {
  const out: Array<{ ms: number; minutes: number }> = [];
  for (const e of analysed) {
    if (e.application !== DEEP_WORK_APP) continue;
    const ms = Date.parse(e.startTime);
    if (!Number.isNaN(ms)) out.push({ ms, minutes: e.durationMinutes });
  }
  return out.sort((a, b) => a.ms - b.ms);
}

/** The longest run of sessions with at most 30 minutes between one's end and the next start. */
export function longestChain(sessions: ReadonlyArray<{ ms: number; minutes: number }>): number {
  let longest = 0;
  let chain = 0;
  let previousEnd = Number.NEGATIVE_INFINITY;
  for (const s of sessions) {
    // The end is the start plus the counted minutes, not the stored end.
    chain = s.ms - previousEnd <= CHAIN_TOLERANCE_MS ? chain + s.minutes : s.minutes;
    previousEnd = s.ms + s.minutes * 60_000;
    if (chain > longest) longest = chain;
  }
  return longest;
}

export function deepWorkStats(analysed: readonly TimeEntry[], now: Date): DeepWorkStats {
  const sessions = focusSessions(analysed);
  const weekStart = startOfWeek(now).getTime();
  // Day bounds step by calendar days, so a DST change keeps them on midnight.
  const bounds = Array.from({ length: 8 }, (_, i) => localMidnight(now, i - 6).getTime());
  const minutes = [0, 0, 0, 0, 0, 0, 0];
  let weekMinutes = 0;
  for (const s of sessions) {
    if (s.ms >= weekStart) weekMinutes += s.minutes;
    if (s.ms < bounds[0] || s.ms >= bounds[7]) continue;
    let day = 6;
    while (s.ms < bounds[day]) day--;
    minutes[day] += s.minutes;
  }
  const trend = minutes.map((m, i) => ({
    name: weekdayShort.format(bounds[i]),
    hours: Math.round((m / 60) * 10) / 10,
  }));
  return { weekMinutes, longestMinutes: longestChain(sessions), trend };
}

/** "1h 5m"-style text of the focus chain: whole hours and the minutes left. */
export function chainText(minutes: number): string {
  return `${Math.floor(minutes / 60)}h ${minutes % 60}m`;
}

/**
 * `activeEntries` should hold today's archived entries too: closing the day
 * empties the live list while today's switches remain, and the figures must
 * not jump because of it.
 */
export function switchStats(
  switches: readonly ContextSwitch[],
  activeEntries: readonly TimeEntry[],
  now: Date,
): SwitchStats {
  const day = daySpan(now);
  const today: number[] = [];
  const counts = new Map<string, number>();
  for (const s of switches) {
    if (!day.holds(s.timestamp)) continue;
    today.push(Date.parse(s.timestamp));
    const text = `${s.fromApp} ➔ ${s.toApp}`;
    counts.set(text, (counts.get(text) ?? 0) + 1);
  }

  let activeMinutes = 0;
  for (const e of activeEntries) {
    if (isActive(e) && day.holds(e.startTime)) activeMinutes += e.durationMinutes;
  }
  const activeHours = Math.max(0.1, activeMinutes / 60);

  // Map order is first met from the newest switch; the stable sort keeps it among ties.
  const topTransitions = Array.from(counts, ([text, count]) => ({ text, count }))
    .sort((a, b) => b.count - a.count)
    .slice(0, 5);

  let longest = 0;
  const consider = (seconds: number) => {
    if (seconds < SESSION_BOUND_S && seconds > longest) longest = seconds;
  };
  for (let i = 0; i + 1 < today.length; i++) consider((today[i] - today[i + 1]) / 1000);
  if (today.length > 0) consider((now.getTime() - today[0]) / 1000);

  return {
    totalToday: today.length,
    ffi: (today.length / activeHours).toFixed(1),
    topTransitions,
    averageFocusSeconds:
      today.length > 0 ? (activeMinutes * 60) / today.length : activeMinutes * 60,
    longestSeconds: longest,
  };
}

/** Whole minutes and seconds: 450 → "7m 30s". */
export function averageFocusText(seconds: number): string {
  return `${Math.floor(seconds / 60)}m ${Math.floor(seconds % 60)}s`;
}

export function longestSessionText(seconds: number): string {
  return `${Math.floor(seconds / 60)} min`;
}
