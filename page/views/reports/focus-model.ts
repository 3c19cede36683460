// Today's context switching over the switch records and today's active time;
// the Deep Work figures live in their own model and are reachable from here.
import type { ContextSwitch, TimeEntry } from '../../store/records';
import { isActive } from './entry-sets';
import { daySpan } from './time-span';

export * from './deep-work-model';

/** Longer stretches between switches are taken for the machine left alone. */
const SESSION_BOUND_S = 14_400;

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

/** Active minutes of the entries that start today. */
export function todayActiveMinutes(entries: readonly TimeEntry[], now: Date): number {
  const day = daySpan(now);
  let minutes = 0;
  for (const e of entries) {
    if (isActive(e) && day.holds(e.startTime)) minutes += e.durationMinutes;
  }
  return minutes;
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
  return switchStatsOver(switches, todayActiveMinutes(activeEntries, now), now);
}

/** The switch figures of today's switches over `activeMinutes` of today's active time. */
export function switchStatsOver(
  switches: readonly ContextSwitch[],
  activeMinutes: number,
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
