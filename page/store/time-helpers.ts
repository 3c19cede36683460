// Duration texts and local calendar days, shared by every view so the same
// duration and the same day read the same everywhere.

/** A moment, or a time text read as a moment. */
export type MomentInput = Date | number | string;

const toDate = (m: MomentInput): Date => (m instanceof Date ? m : new Date(m));
const two = (n: number) => String(n).padStart(2, '0');

function split(seconds: number): [number, number, number] {
  return [Math.floor(seconds / 3600), Math.floor((seconds % 3600) / 60), seconds % 60];
}

/** 3,661 → "01:01:01"; hours are not capped (360,000 → "100:00:00"). */
export function formatClock(seconds: number): string {
  return split(seconds).map(two).join(':');
}

/** 3,661 → "1h 1m 1s"; under an hour the hours are left out (61 → "1m 1s"). */
export function formatDuration(seconds: number): string {
  const [h, m, s] = split(seconds);
  return h > 0 ? `${h}h ${m}m ${s}s` : `${m}m ${s}s`;
}

/** The local calendar day as YYYY-MM-DD; such keys sort in date order as text. */
export function localDayKey(moment: MomentInput): string {
  const d = toDate(moment);
  return `${String(d.getFullYear()).padStart(4, '0')}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

/**
 * Monday 00:00:00.000 local time of the week holding the moment. Steps back in
 * calendar days, not 24-hour spans, so it stays on local midnight across DST.
 */
export function startOfWeek(moment: MomentInput): Date {
  const d = toDate(moment);
  const weekday = d.getDay();
  const back = weekday === 0 ? 6 : weekday - 1;
  return new Date(d.getFullYear(), d.getMonth(), d.getDate() - back, 0, 0, 0, 0);
}
