// The strip of active minutes per day over the whole history, paged by day.
import type { TimeEntry } from '../../store/records';
import { localDayKey } from '../../store/time-helpers';
import { isActive, localMidnight } from './entry-sets';
import { dayKeyReader } from './time-span';

export interface StripDay {
  /** dd.mm.yyyy */
  name: string;
  isoStr: string;
  /** Active minutes. */
  value: number;
  isToday: boolean;
}

const dayName = new Intl.DateTimeFormat('pl-PL', {
  day: '2-digit',
  month: '2-digit',
  year: 'numeric',
});

/**
 * Active minutes per local day key, worked out once per change of the entries
 * so paging only looks days up.
 */
export function minutesByDay(entries: readonly TimeEntry[]): Map<string, number> {
  const out = new Map<string, number>();
  const dayKey = dayKeyReader();
  for (const e of entries) {
    if (!isActive(e) || !e.startTime) continue;
    const key = dayKey(e.startTime);
    if (key !== null) out.set(key, (out.get(key) ?? 0) + e.durationMinutes);
  }
  return out;
}

/** Per-day minutes of the parts of the history together (the parts are left as they are). */
export function mergeMinutesByDay(
  parts: ReadonlyArray<ReadonlyMap<string, number>>,
): Map<string, number> {
  const out = new Map<string, number>();
  for (const part of parts) for (const [key, m] of part) out.set(key, (out.get(key) ?? 0) + m);
  return out;
}

/** `days` days ending with today moved by `offset` (≤ 0) days, oldest first. */
export function stripDays(
  byDay: ReadonlyMap<string, number>,
  days: number,
  offset: number,
  now: Date,
): StripDay[] {
  const todayKey = localDayKey(now);
  const out: StripDay[] = [];
  for (let i = days - 1; i >= 0; i--) {
    const day = localMidnight(now, offset - i);
    const isoStr = localDayKey(day);
    out.push({
      name: dayName.format(day),
      isoStr,
      value: byDay.get(isoStr) ?? 0,
      isToday: isoStr === todayKey,
    });
  }
  return out;
}

/** The offset never goes past today. */
export function clampOffset(offset: number): number {
  return Math.min(0, Math.trunc(offset));
}
