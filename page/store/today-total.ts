// Today's running total is not stored: at every start it is rebuilt from the
// day's recorded entries, so the clock, the billable share, the earnings and the
// report mail agree with the entries listed instead of starting again at zero.
import type { TimeEntry } from './records';
import { localDayKey } from './time-helpers';

/** Seconds recorded today: the minutes of the entries that started on today's local day. */
export function todayTotalSeconds(entries: unknown, now: Date): number {
  // The stored document is outside input: a damaged list must not stop the start.
  if (!Array.isArray(entries)) return 0;
  const today = localDayKey(now);
  let seconds = 0;
  for (const e of entries as (TimeEntry | null)[]) {
    if (!e) continue;
    const minutes = e.durationMinutes;
    if (typeof minutes !== 'number' || !Number.isFinite(minutes) || minutes <= 0) continue;
    const start = new Date(e.startTime);
    if (Number.isNaN(start.getTime()) || localDayKey(start) !== today) continue;
    seconds += Math.floor(minutes) * 60;
  }
  return seconds;
}
