import { describe, expect, it } from 'vitest';
import { buildEntry } from '../../testing/builders';
import { clampOffset, minutesByDay, stripDays } from './activity-strip-model';

const local = (month: number, day: number, hour: number) =>
  new Date(2025, month, day, hour).toISOString();

describe('activity strip', () => {
  it('holds one bar per local day across a DST change, ending today', () => {
    // Poland moves its clocks forward on 30 March 2025.
    const now = new Date(2025, 3, 1, 0, 30);
    const days = stripDays(new Map(), 4, 0, now);
    expect(days.map((d) => [d.name, d.isoStr, d.isToday])).toEqual([
      ['29.03.2025', '2025-03-29', false],
      ['30.03.2025', '2025-03-30', false],
      ['31.03.2025', '2025-03-31', false],
      ['01.04.2025', '2025-04-01', true],
    ]);
  });

  it('pages the whole window by single days, also over the autumn change', () => {
    const now = new Date(2025, 9, 28, 23, 30);
    const days = stripDays(new Map(), 3, -3, now);
    expect(days.map((d) => d.isoStr)).toEqual(['2025-10-23', '2025-10-24', '2025-10-25']);
    expect(days.some((d) => d.isToday)).toBe(false);
  });

  it('sums active minutes by the local day of their start; idle, empty and broken starts add nothing', () => {
    const byDay = minutesByDay([
      buildEntry({ startTime: local(2, 12, 0), durationMinutes: 10 }),
      // 00:30 on the 12th in Warsaw is still the 11th in UTC.
      buildEntry({ startTime: new Date(2025, 2, 12, 0, 30).toISOString(), durationMinutes: 5 }),
      buildEntry({ startTime: local(2, 11, 9), durationMinutes: 7 }),
      buildEntry({ startTime: local(2, 12, 9), durationMinutes: 50, status: 'idle' }),
      buildEntry({ startTime: '', durationMinutes: 50 }),
      buildEntry({ startTime: 'nonsense', durationMinutes: 50 }),
    ]);
    expect(Object.fromEntries(byDay)).toEqual({ '2025-03-12': 15, '2025-03-11': 7 });
    const days = stripDays(byDay, 2, 0, new Date(2025, 2, 12, 18));
    expect(days.map((d) => d.value)).toEqual([7, 15]);
  });

  it.each([
    [0, 0],
    [-3, -3],
    [1, 0],
  ])('offset %s is kept as %s', (offset, kept) => {
    expect(clampOffset(offset)).toBe(kept);
  });
});
