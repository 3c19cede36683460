// Deep Work statistics over the focus-session entries: this week's total, the
// 7-day trend and the longest chain. Worked out in parts (the archived days
// once, the live day on every change) and merged, with the figures one pass
// over the whole history would give.
import type { TimeEntry } from '../../store/records';
import { startOfWeek } from '../../store/time-helpers';
import { localMidnight } from './entry-sets';
import { WEEKDAY_LABELS } from './heat-map-model';

export const DEEP_WORK_APP = 'Deep Work';
/** A pause of up to this long between two focus sessions still joins them. */
const CHAIN_TOLERANCE_MS = 30 * 60_000;

export interface TrendDay {
  name: string;
  /** The chart's axis label: short enough that all seven fit a third of the column. */
  axisName: string;
  hours: number;
}

export interface DeepWorkStats {
  weekMinutes: number;
  longestMinutes: number;
  trend: TrendDay[];
}

const weekdayShort = new Intl.DateTimeFormat('pl-PL', { weekday: 'short' });

interface Session {
  ms: number;
  minutes: number;
}

/** Sessions in start order, each with its start in ms; starts that are no moment are left out. */
function focusSessions(analysed: readonly TimeEntry[]): Session[] {
  const out: Session[] = [];
  for (const e of analysed) {
    if (e.application !== DEEP_WORK_APP) continue;
    const ms = Date.parse(e.startTime);
    if (!Number.isNaN(ms)) out.push({ ms, minutes: e.durationMinutes });
  }
  return out.sort((a, b) => a.ms - b.ms);
}

/** Where a walk along sessions in start order stands: its longest chain so far and the open one. */
interface ChainWalk {
  longest: number;
  chain: number;
  previousEnd: number;
}

const chainStart = (): ChainWalk => ({
  longest: 0,
  chain: 0,
  previousEnd: Number.NEGATIVE_INFINITY,
});

function walkChain(from: ChainWalk, sessions: readonly Session[]): ChainWalk {
  let { longest, chain, previousEnd } = from;
  for (const s of sessions) {
    // The end is the start plus the counted minutes, not the stored end.
    chain = s.ms - previousEnd <= CHAIN_TOLERANCE_MS ? chain + s.minutes : s.minutes;
    previousEnd = s.ms + s.minutes * 60_000;
    if (chain > longest) longest = chain;
  }
  return { longest, chain, previousEnd };
}

/** The longest run of sessions with at most 30 minutes between one's end and the next start. */
export function longestChain(sessions: readonly Session[]): number {
  return walkChain(chainStart(), sessions).longest;
}

/** The focus sessions of one part of the history, with their week and per-day sums. */
export interface DeepWorkPart {
  sessions: Session[];
  weekMinutes: number;
  /** Minutes of each of the last seven days, oldest first. */
  dayMinutes: number[];
  walk: ChainWalk;
}

/** Day bounds step by calendar days, so a DST change keeps them on midnight. */
const trendBounds = (now: Date) =>
  Array.from({ length: 8 }, (_, i) => localMidnight(now, i - 6).getTime());

export function deepWorkPart(analysed: readonly TimeEntry[], now: Date): DeepWorkPart {
  const sessions = focusSessions(analysed);
  const weekStart = startOfWeek(now).getTime();
  const bounds = trendBounds(now);
  const dayMinutes = [0, 0, 0, 0, 0, 0, 0];
  let weekMinutes = 0;
  for (const s of sessions) {
    if (s.ms >= weekStart) weekMinutes += s.minutes;
    if (s.ms < bounds[0] || s.ms >= bounds[7]) continue;
    let day = 6;
    while (s.ms < bounds[day]) day--;
    dayMinutes[day] += s.minutes;
  }
  return { sessions, weekMinutes, dayMinutes, walk: walkChain(chainStart(), sessions) };
}

/** Two sorted session lists as one, the first list's session first among equal starts. */
function mergeSessions(first: readonly Session[], second: readonly Session[]): Session[] {
  const out: Session[] = [];
  let i = 0;
  let j = 0;
  while (i < first.length || j < second.length) {
    if (j >= second.length || (i < first.length && first[i].ms <= second[j].ms)) {
      out.push(first[i++]);
    } else out.push(second[j++]);
  }
  return out;
}

/** The longest chain over the sessions of both parts together. */
function longestOfBoth(first: DeepWorkPart, second: DeepWorkPart): number {
  if (second.sessions.length === 0) return first.walk.longest;
  if (first.sessions.length === 0) return second.walk.longest;
  // The usual case, the live day after the archived ones, walks on from the archive's end.
  const firstStart = first.sessions[0].ms;
  const secondLast = second.sessions[second.sessions.length - 1].ms;
  if (firstStart > secondLast) return walkChain(second.walk, first.sessions).longest;
  return longestChain(mergeSessions(first.sessions, second.sessions));
}

/**
 * The Deep Work figures of two parts; `first` holds the entries that come
 * first in the history (the live day), which decides among equal starts.
 */
export function mergeDeepWork(
  first: DeepWorkPart,
  second: DeepWorkPart | null,
  now: Date,
): DeepWorkStats {
  const other = second ?? { sessions: [], weekMinutes: 0, dayMinutes: [], walk: chainStart() };
  const bounds = trendBounds(now);
  const trend = first.dayMinutes.map((m, i) => ({
    name: weekdayShort.format(bounds[i]),
    axisName: WEEKDAY_LABELS[(new Date(bounds[i]).getDay() + 6) % 7],
    hours: Math.round(((m + (other.dayMinutes[i] ?? 0)) / 60) * 10) / 10,
  }));
  return {
    weekMinutes: first.weekMinutes + other.weekMinutes,
    longestMinutes: longestOfBoth(first, other),
    trend,
  };
}

export function deepWorkStats(analysed: readonly TimeEntry[], now: Date): DeepWorkStats {
  return mergeDeepWork(deepWorkPart(analysed, now), null, now);
}

/** "1h 5m"-style text of the focus chain: whole hours and the minutes left. */
export function chainText(minutes: number): string {
  return `${Math.floor(minutes / 60)}h ${minutes % 60}m`;
}
