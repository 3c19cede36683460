import { describe, expect, it } from 'vitest';
import { buildEntry } from '../../testing/builders';
import { buildHeatMap, cellColor, cellHoverText, entryHour } from './heat-map-model';

// Wednesday 12 March 2025: row 2.
const now = new Date(2025, 2, 12, 16, 0);
const local = (day: number, hour: number, minute = 0) =>
  new Date(2025, 2, day, hour, minute).toISOString();

describe('heat-map hours', () => {
  it.each([
    [local(12, 14, 30), 14],
    ['9:15', 9],
    ['09:15', 9],
    ['2025-03-12Tnonsense', 0],
    ['no time', 0],
    [':15', null],
    ['x:15', null],
  ])('%s → %s', (startTime, hour) => {
    expect(entryHour(startTime)).toBe(hour);
  });

  it("puts every entry in today's row at its own hour, yesterday's too; other hours are left out", () => {
    const map = buildHeatMap(
      [
        buildEntry({ startTime: local(11, 9), durationMinutes: 15 }),
        buildEntry({ startTime: '9:40', durationMinutes: 15 }),
        buildEntry({ startTime: '25:00', durationMinutes: 99 }),
        buildEntry({ startTime: '-1:00', durationMinutes: 99 }),
      ],
      now,
    );
    expect(map.rows[2][9]).toEqual({ activeMinutes: 30, switches: 2, chaos: false, focus: true });
    const filled = map.rows.flat().filter((c) => c.switches > 0);
    expect(filled).toHaveLength(1);
  });
});

describe('heat-map cells', () => {
  const cellOf = (minutes: number[]) =>
    buildHeatMap(
      minutes.map((m) => buildEntry({ startTime: local(12, 10), durationMinutes: m })),
      now,
    ).rows[2][10];

  it.each([
    ['four entries are chaos whatever their minutes', [1, 1, 1, 1], 'chaos'],
    ['exactly three entries are neither', [30, 30, 30], 'lekka'],
    ['two of 15 minutes are focus', [15, 15], 'focus'],
    ['one of 20 minutes is light activity', [20], 'lekka'],
    ['one of 21 minutes is focus', [21], 'focus'],
  ])('%s', (_, minutes, state) => {
    const cell = cellOf(minutes);
    expect(cellHoverText(2, 10, cell)).toBe(
      `Śr 10:00 - ${minutes.reduce((a, b) => a + b, 0)}m akt., ${minutes.length} zmian (stan: ${state})`,
    );
  });

  it('colours chaos before focus before any minutes before empty', () => {
    expect(cellColor(cellOf([1, 1, 1, 1]))).toBe('bg-blue-300 dark:bg-blue-900');
    expect(cellColor(cellOf([30]))).toBe('bg-blue-600 dark:bg-blue-500');
    expect(cellColor(cellOf([30, 30, 30]))).toBe('bg-blue-400 dark:bg-blue-700');
    expect(cellColor(cellOf([]))).toBe('bg-slate-100 dark:bg-white/5');
  });

  it('counts focus and chaos cells; with no entries both are 0 and every cell is light', () => {
    const map = buildHeatMap(
      [
        ...[1, 2, 3, 4].map(() => buildEntry({ startTime: local(12, 8) })),
        buildEntry({ startTime: local(12, 9), durationMinutes: 30 }),
        buildEntry({ startTime: local(12, 11), durationMinutes: 30 }),
      ],
      now,
    );
    expect([map.totalFocus, map.totalChaos]).toEqual([2, 1]);
    const empty = buildHeatMap([], now);
    expect([empty.totalFocus, empty.totalChaos]).toEqual([0, 0]);
    expect(cellHoverText(6, 23, empty.rows[6][23])).toBe(
      'Ndz 23:00 - 0m akt., 0 zmian (stan: lekka)',
    );
  });
});
