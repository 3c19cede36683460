import { describe, expect, it } from 'vitest';
import { stripDays } from './activity-strip-model';
import { stripFigureLines, trendFigureLines, weeklyDayFigureLines } from './chart-figures';

// Each chart's lines must carry every bar's figure, in the chart's order, in
// the words its tooltip uses: a day without time still says so.
describe('chart figures', () => {
  it('the strip: one line per day, oldest first, with its working time', () => {
    const byDay = new Map([
      ['2025-03-10', 95],
      ['2025-03-12', 30],
    ]);
    const days = stripDays(byDay, 3, 0, new Date(2025, 2, 12, 16));
    expect(stripFigureLines(days)).toEqual([
      '10.03.2025, Czas pracy: 1h 35m 0s',
      '11.03.2025, Czas pracy: 0m 0s',
      '12.03.2025, Czas pracy: 30m 0s',
    ]);
  });

  it.each([
    [
      'the 7-day trend',
      trendFigureLines([
        { name: 'pon.', axisName: 'Pon', hours: 0 },
        { name: 'wt.', axisName: 'Wt', hours: 1.5 },
      ]),
      ['pon.: 0h', 'wt.: 1.5h'],
    ],
    [
      'the weekly day bars',
      weeklyDayFigureLines([
        { name: 'Pon', hours: 7.3 },
        { name: 'Wt', hours: 0 },
      ]),
      ['Pon: 7.3h', 'Wt: 0h'],
    ],
  ])('%s: the day and its hours as the tooltip shows them', (_n, lines, expected) => {
    expect(lines).toEqual(expected);
  });
});
