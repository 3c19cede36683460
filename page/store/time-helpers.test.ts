import { formatClock, formatDuration, localDayKey, startOfWeek } from './time-helpers';

// Runs under TZ=Europe/Warsaw (vitest.config.ts): CET +01:00, CEST +02:00 from
// 2025-03-30 02:00 to 2025-10-26 03:00.
it('runs in the Warsaw time zone', () => {
  expect(new Date('2025-01-15T12:00:00Z').getTimezoneOffset()).toBe(-60);
  expect(new Date('2025-07-15T12:00:00Z').getTimezoneOffset()).toBe(-120);
});

describe.each([
  [0, '00:00:00', '0m 0s'],
  [59, '00:00:59', '0m 59s'],
  [61, '00:01:01', '1m 1s'],
  [3599, '00:59:59', '59m 59s'],
  [3600, '01:00:00', '1h 0m 0s'],
  [3661, '01:01:01', '1h 1m 1s'],
  [3909, '01:05:09', '1h 5m 9s'],
  [86399, '23:59:59', '23h 59m 59s'],
  [86400, '24:00:00', '24h 0m 0s'],
  [90061, '25:01:01', '25h 1m 1s'],
  [360000, '100:00:00', '100h 0m 0s'],
])('%i seconds', (seconds, clock, letters) => {
  it(`formatClock gives ${clock}`, () => expect(formatClock(seconds)).toBe(clock));
  it(`formatDuration gives ${letters}`, () => expect(formatDuration(seconds)).toBe(letters));
});

it.each([
  ['23:30 local on New Year’s Eve', '2024-12-31T22:30:00.000Z', '2024-12-31'],
  [
    '00:30 local on New Year’s Day, still 31 December in UTC',
    '2024-12-31T23:30:00.000Z',
    '2025-01-01',
  ],
  ['00:30 local on 1 March, still February in UTC', '2025-02-28T23:30:00.000Z', '2025-03-01'],
  ['00:30 local on 1 March of a leap year', '2024-02-29T23:30:00.000Z', '2024-03-01'],
  ['23:59:59.999 local is still that day', '2025-03-07T22:59:59.999Z', '2025-03-07'],
  ['the night the clocks go forward', '2025-03-30T01:30:00.000Z', '2025-03-30'],
  ['00:30 local in summer time, previous day in UTC', '2025-07-14T22:30:00.000Z', '2025-07-15'],
  ['a year before 1000 keeps four digits', '0999-06-15T12:00:00.000Z', '0999-06-15'],
])('localDayKey: %s', (_name, text, key) => {
  expect(localDayKey(text)).toBe(key);
  expect(localDayKey(new Date(text))).toBe(key);
  expect(localDayKey(new Date(text).getTime())).toBe(key);
});

const local = (y: number, m: number, d: number, h = 0, min = 0, s = 0, ms = 0) =>
  new Date(y, m - 1, d, h, min, s, ms);

it.each([
  ['Sunday 23:59 → Monday six days earlier', local(2025, 3, 9, 23, 59), local(2025, 3, 3)],
  ['Monday 00:00 → itself', local(2025, 3, 3), local(2025, 3, 3)],
  ['Saturday → Monday of that week', local(2025, 3, 8, 12), local(2025, 3, 3)],
  ['Wednesday of the week the clocks go forward', local(2025, 3, 26, 10), local(2025, 3, 24)],
  ['Sunday after the clocks went forward', local(2025, 3, 30, 12), local(2025, 3, 24)],
  ['Monday after the spring change', local(2025, 3, 31, 9), local(2025, 3, 31)],
  ['Wednesday of the week the clocks go back', local(2025, 10, 29, 10), local(2025, 10, 27)],
  ['Sunday the clocks go back', local(2025, 10, 26, 23, 30), local(2025, 10, 20)],
  ['a week across New Year', local(2025, 1, 1, 8), local(2024, 12, 30)],
  ['a week across the end of February', local(2024, 3, 2), local(2024, 2, 26)],
])('startOfWeek: %s', (_name, moment, monday) => {
  const start = startOfWeek(moment);
  expect(start.getTime()).toBe(monday.getTime());
  expect([start.getDay(), start.getHours(), start.getMinutes(), start.getMilliseconds()]).toEqual([
    1, 0, 0, 0,
  ]);
});

it('startOfWeek keeps a local midnight when stepping over both DST changes', () => {
  // 7 calendar days later is Monday midnight again even when that is not 168 hours.
  const afterSpring = startOfWeek(local(2025, 4, 2));
  const beforeSpring = startOfWeek(local(2025, 3, 26));
  expect(afterSpring.getTime() - beforeSpring.getTime()).toBe((7 * 24 - 1) * 3600_000);
  const afterAutumn = startOfWeek(local(2025, 10, 29));
  const beforeAutumn = startOfWeek(local(2025, 10, 22));
  expect(afterAutumn.getTime() - beforeAutumn.getTime()).toBe((7 * 24 + 1) * 3600_000);
  expect(startOfWeek(new Date(local(2025, 3, 26).getTime())).toISOString()).toBe(
    '2025-03-23T23:00:00.000Z',
  );
});
