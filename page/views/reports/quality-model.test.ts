import { describe, expect, it } from 'vitest';
import { buildEntry } from '../../testing/builders';
import type { TimeEntry } from '../../store/records';
import {
  activityWidth,
  buildQualityCalendar,
  isDistraction,
  onDrawnRange,
  scoreBlock,
  workKind,
} from './quality-model';

const at = (hour: number, minute: number) => new Date(2025, 2, 12, hour, minute);

/** An entry from hh:mm lasting `minutes`. */
function run(hour: number, minute: number, minutes: number, fields: Partial<TimeEntry> = {}) {
  const start = at(hour, minute);
  return buildEntry({
    startTime: start.toISOString(),
    endTime: new Date(start.getTime() + minutes * 60_000).toISOString(),
    durationMinutes: minutes,
    ...fields,
  });
}

const blocksOf = (entries: TimeEntry[]) => buildQualityCalendar(entries)!.blocks;

describe('work-quality calendar', () => {
  it('shows nothing without entries', () => {
    expect(buildQualityCalendar([])).toBeNull();
  });

  it('draws 09:10 to 16:40 on the hours 8 to 17', () => {
    const cal = buildQualityCalendar([run(16, 0, 40), run(9, 10, 30)])!;
    expect(cal.range).toEqual({
      startHour: 8,
      endHour: 17,
      totalDayMinutes: 540,
      timelineStartMs: at(8, 0).getTime(),
    });
    const first = cal.entries[0];
    expect(first.topPercent).toBeCloseTo((70 / 540) * 100);
    expect(first.heightPercent).toBeCloseTo((30 / 540) * 100);
  });

  it.each([
    ['a 4-minute gap joins', 4, 1],
    ['a 5-minute gap does not', 5, 2],
  ])('two development entries: %s', (_, gap, count) => {
    expect(blocksOf([run(9, 0, 10), run(9, 10 + gap, 10)])).toHaveLength(count);
  });

  it('splits on a change of kind whatever the gap, and joins an entry starting inside the block', () => {
    const blocks = blocksOf([
      run(9, 0, 60, { application: 'Code' }),
      run(9, 30, 10, { application: 'Figma', category: 'design' }),
      run(10, 1, 10, { application: 'Slack', category: 'communication' }),
    ]);
    expect(blocks.map((b) => [b.type, b.entries.length, b.switches, b.appNames])).toEqual([
      ['Skupienie', 2, 1, 'Code, Figma'],
      ['Komunikacja', 1, 0, 'Slack'],
    ]);
    expect(blocks[0].endTime).toBe(new Date(at(10, 0)).toISOString());
    expect(blocks[0].durationRealMins).toBe(60);
    expect(blocks[0].duration).toBe(70);
  });

  it.each([
    ['Skupienie', 2, 40, 98, false],
    ['Skupienie', 3, 40, 92.5, false],
    ['Skupienie', 2, 30, 100 - (2 / 30) * 100, false],
    ['Mieszane', 5, 1, 10, true],
    ['Mieszane', 4, 3, 10, true],
    ['Komunikacja', 4, 3, 10, false],
    ['Mieszane', 0, 0, 100, false],
    ['Rozpraszacze', 0, 60, 0, false],
    ['Komunikacja', 11, 600, 98.16666666666667, true],
  ] as const)(
    '%s, %s changes in %s min: score %s, high waste %s',
    (type, switches, minutes, score, waste) => {
      const { focusScore, isHighWaste } = scoreBlock(type, switches, minutes);
      expect(focusScore).toBeCloseTo(score);
      expect(isHighWaste).toBe(waste);
    },
  );

  it.each([
    [{ category: 'communication', application: 'Mail' }, 'Komunikacja'],
    [{ category: 'other', application: 'Zoom Meetings' }, 'Komunikacja'],
    [{ category: 'development', application: 'Slack' }, 'Skupienie'],
    [{ category: 'break', application: 'YouTube' }, 'Rozpraszacze'],
    [{ category: 'untracked', application: 'System' }, 'Rozpraszacze'],
    [{ category: 'research', application: 'Firefox' }, 'Mieszane'],
  ] as const)('%o is %s', (entry, kind) => {
    expect(workKind(entry)).toBe(kind);
  });

  it('marks short breaks and sizes the activity bars', () => {
    expect(isDistraction({ category: 'break', durationMinutes: 4 })).toBe(true);
    expect(isDistraction({ category: 'untracked', durationMinutes: 5 })).toBe(false);
    expect(isDistraction({ category: 'other', durationMinutes: 1 })).toBe(false);
    expect([0, 15, 30, 150, 600].map(activityWidth)).toEqual([100, 100, 50, 10, 10]);
  });

  it('keeps block heights above their floor', () => {
    const cal = buildQualityCalendar([run(9, 0, 0)])!;
    expect(cal.blocks[0].heightPercent).toBe(0.5);
    expect(cal.entries[0].heightPercent).toBe(0.1);
  });

  it("draws of a long live list only what falls on the first day's hours", () => {
    // Today 9:00 to 10:00 and the next day at the same hours, as when a day was left open.
    const nextDay = (e: TimeEntry) => {
      const shift = (t: string) => new Date(Date.parse(t) + 24 * 3_600_000).toISOString();
      return { ...e, id: e.id + '_next', startTime: shift(e.startTime), endTime: shift(e.endTime) };
    };
    const today = [run(9, 0, 30), run(9, 30, 30, { category: 'break' })];
    const cal = buildQualityCalendar([...today, ...today.map(nextDay)])!;
    expect(cal.entries.filter(onDrawnRange).map((e) => e.startTime)).toEqual(
      today.map((e) => e.startTime),
    );
    expect(cal.blocks.filter(onDrawnRange)).toHaveLength(2);
    expect(cal.blocks).toHaveLength(4);
  });
});
