import { describe, expect, it } from 'vitest';
import { buildEntry, buildProject, buildReport } from '../../testing/builders';
import {
  bestBillableWindow,
  dayRows,
  headingDate,
  NO_BILLABLE_DATA,
  NO_COMPARISON,
  projectRows,
  weekBounds,
  weekComparison,
  weeklyPrintName,
  weeklyReview,
} from './weekly-model';
import { yearEndWeeks } from './weekly-fixtures';
import { weeklyMailHref } from './weekly-mail';

// Local times (the tests run in Europe/Warsaw).
const at = (y: number, mo: number, d: number, h = 0, mi = 0) =>
  new Date(y, mo - 1, d, h, mi).toISOString();

describe('week bounds', () => {
  it.each([
    // [now, offset, Monday, Sunday, hours in the week]
    ['an ordinary week', new Date(2026, 11, 16, 15), 0, '14.12.2026', '20.12.2026', 168],
    ['the week clocks go forward', new Date(2026, 2, 27, 12), 0, '23.03.2026', '29.03.2026', 167],
    [
      'two weeks back over the autumn change',
      new Date(2026, 10, 4, 9),
      -2,
      '19.10.2026',
      '25.10.2026',
      169,
    ],
    [
      'a Sunday evening belongs to its own week',
      new Date(2026, 2, 29, 23, 30),
      0,
      '23.03.2026',
      '29.03.2026',
      167,
    ],
    [
      'a Monday just after midnight',
      new Date(2026, 2, 30, 0, 5),
      -1,
      '23.03.2026',
      '29.03.2026',
      167,
    ],
  ])('%s', (_name, now, offset, monday, sunday, hours) => {
    const b = weekBounds(now, offset);
    expect([headingDate(b.start), headingDate(b.sunday)]).toEqual([monday, sunday]);
    expect([b.start.getHours(), b.end.getHours(), b.end.getDay()]).toEqual([0, 0, 1]);
    expect((b.end.getTime() - b.start.getTime()) / 3_600_000).toBe(hours);
    // The printout is named for the shown week's Monday.
    expect(weeklyPrintName(b)).toBe(`Podsumowanie_${monday.split('.').reverse().join('-')}`);
  });
});

describe('what counts in a week', () => {
  const now = new Date(2026, 11, 16, 15); // Wednesday; the week of 14–20 December
  const p1 = buildProject({ id: 'p_1', name: 'Strona' });
  const p2 = buildProject({ id: 'p_2', name: 'Aplikacja' });

  it('takes active entries, live and archived, of this week only', () => {
    const input = {
      entries: [
        buildEntry({ startTime: at(2026, 12, 14, 9), durationMinutes: 60, projectId: 'p_1' }),
        buildEntry({ startTime: at(2026, 12, 15, 10), durationMinutes: 30, isBillable: false }),
        buildEntry({ startTime: at(2026, 12, 15, 11), durationMinutes: 500, status: 'idle' }),
        buildEntry({ startTime: 'not a time', durationMinutes: 45 }),
        buildEntry({ startTime: at(2026, 12, 21, 0), durationMinutes: 15 }), // next Monday
      ],
      syncedReports: [
        buildReport({
          entries: [
            buildEntry({
              startTime: at(2026, 12, 20, 23, 59),
              durationMinutes: 90,
              projectId: 'p_2',
            }),
          ],
        }),
        // An archived day of last week: only in its own week.
        buildReport({
          entries: [buildEntry({ startTime: at(2026, 12, 13, 22), durationMinutes: 144 })],
        }),
      ],
      projects: [p1, p2],
    };
    const review = weeklyReview(input, now, 0);
    expect(review.total).toBe((60 + 30 + 90) * 60);
    expect(review.days).toEqual([
      { name: 'Pon', hours: 1 },
      { name: 'Wt', hours: 0.5 },
      { name: 'Śr', hours: 0 },
      { name: 'Czw', hours: 0 },
      { name: 'Pt', hours: 0 },
      { name: 'Sob', hours: 0 },
      { name: 'Ndz', hours: 1.5 },
    ]);
    expect(review.projects.map((r) => [r.name, r.seconds])).toEqual([
      ['Aplikacja', 5400],
      ['Strona', 3600],
    ]);
    // The non-billable half hour is in the total but not in the sentence: 60 of 150.
    expect(review.insight).toContain('niedziela między 21:00 a 24:00');
    expect(review.insight).toContain(' 60% ');
    // Seen from the next week, the whole week is compared: 180 min against
    // last week's archived 144 min.
    expect(weeklyReview(input, new Date(2026, 11, 23, 15), -1).comparison).toBe('+25%');
  });

  it('an empty week has zero bars, no project rows and the no-data texts', () => {
    const review = weeklyReview({ entries: [], syncedReports: [], projects: [p1] }, now, -3);
    expect(review.total).toBe(0);
    expect(review.days.every((d) => d.hours === 0)).toBe(true);
    expect(review.projects).toEqual([]);
    expect(review.insight).toBe(NO_BILLABLE_DATA);
    expect(review.comparison).toBe(NO_COMPARISON);
  });

  it('rounds day hours to one decimal and shares of the project rows', () => {
    const entries = [
      buildEntry({ startTime: at(2026, 12, 17, 8), durationMinutes: 20, projectId: 'p_1' }),
      buildEntry({ startTime: at(2026, 12, 17, 9), durationMinutes: 40, projectId: 'p_2' }),
      buildEntry({ startTime: at(2026, 12, 17, 10), durationMinutes: 40, projectId: 'p_2' }),
      buildEntry({ startTime: at(2026, 12, 18, 10), durationMinutes: 7, projectId: 'gone' }),
    ];
    expect(dayRows(entries).slice(3, 5)).toEqual([
      { name: 'Czw', hours: 1.7 },
      { name: 'Pt', hours: 0.1 },
    ]);
    const rows = projectRows(entries, [p1, p2]);
    expect(rows.map((r) => [r.name, r.share.toFixed(1)])).toEqual([
      ['Aplikacja', '80.0'],
      ['Strona', '20.0'],
    ]);
  });

  it('keeps the projects order for equal times', () => {
    const entries = [
      buildEntry({ projectId: 'p_2', durationMinutes: 30 }),
      buildEntry({ projectId: 'p_1', durationMinutes: 30 }),
    ];
    expect(projectRows(entries, [p1, p2]).map((r) => r.name)).toEqual(['Strona', 'Aplikacja']);
  });
});

describe('bestBillableWindow', () => {
  it.each([
    [
      'the example week: Tuesday 9–12 with 90 of 170 minutes',
      [
        [at(2026, 12, 15, 10, 15), 60],
        [at(2026, 12, 15, 11, 30), 30],
        [at(2026, 12, 16, 14), 80],
      ],
      'Najlepszy wynik (billable) przyniósł wtorek między 9:00 a 12:00. W tym czasie wypracowałeś 53% całego tygodniowego czasu billable.',
    ],
    [
      'an entry at 23:30 falls in the last slot',
      [[at(2026, 12, 18, 23, 30), 120]],
      'Najlepszy wynik (billable) przyniósł piątek między 21:00 a 24:00. W tym czasie wypracowałeś 100% całego tygodniowego czasu billable.',
    ],
    [
      'a tie goes to the slot met first',
      [
        [at(2026, 12, 19, 4), 30],
        [at(2026, 12, 14, 0, 10), 30],
      ],
      'Najlepszy wynik (billable) przyniósł sobota między 3:00 a 6:00. W tym czasie wypracowałeś 50% całego tygodniowego czasu billable.',
    ],
  ] as const)('%s', (_name, rows, sentence) => {
    const entries = rows.map(([startTime, durationMinutes]) =>
      buildEntry({ startTime, durationMinutes }),
    );
    expect(bestBillableWindow(entries)).toBe(sentence);
  });

  it('without billable minutes gives the no-data sentence', () => {
    expect(bestBillableWindow([buildEntry({ isBillable: false })])).toBe(NO_BILLABLE_DATA);
    expect(bestBillableWindow([buildEntry({ durationMinutes: 0 })])).toBe(NO_BILLABLE_DATA);
  });
});

describe('comparison with last week', () => {
  it.each([
    [10 * 3600, 8 * 3600, '+25%'],
    [8 * 3600, 10 * 3600, '-20%'],
    [3600, 3600, '+0%'],
    [0, 3600, '-100%'],
    [3600, 3 * 3600, '-67%'],
    [3600, 0, NO_COMPARISON],
    [0, 0, NO_COMPARISON],
  ])('%i s after %i s reads %j', (total, previous, text) => {
    expect(weekComparison(total, previous)).toBe(text);
  });
});

describe('the current week against last week up to the same moment', () => {
  const yearEnd = yearEndWeeks();
  const closedDaysOnly = { ...yearEnd, entries: [] };

  it.each([
    // Last week holds 21h 35m, but none of it by Monday 00:05.
    [
      'Monday 00:05 after a busy week',
      closedDaysOnly,
      new Date(2026, 11, 28, 0, 5),
      0,
      0,
      NO_COMPARISON,
    ],
    // By Monday 10:00 last week had its Monday morning; this week has nothing yet.
    [
      'Monday 10:00 with nothing tracked yet',
      closedDaysOnly,
      new Date(2026, 11, 28, 10),
      0,
      0,
      '-100%',
    ],
    // 1010 minutes so far against 1031 of last week by Friday 00:05 (not the
    // whole week's 1295, which would read -22%).
    ['Friday 1 January 00:05', yearEnd, new Date(2027, 0, 1, 0, 5), 0, 1010, '-2%'],
    // A past week is compared whole: 1295 minutes against 1250.
    ['last week, seen on 1 January', yearEnd, new Date(2027, 0, 1, 0, 5), -1, 1295, '+4%'],
    [
      'the week before, seen on 1 January',
      yearEnd,
      new Date(2027, 0, 1, 0, 5),
      -2,
      1250,
      NO_COMPARISON,
    ],
  ])('%s', (_name, input, now, offset, minutes, comparison) => {
    const review = weeklyReview({ ...input, projects: [] }, now, offset);
    expect([review.total, review.comparison]).toEqual([minutes * 60, comparison]);
  });

  // 3 minutes just after Monday midnight against 30 minutes that began at
  // 00:01 last Monday: the same time of day one week earlier, not 168 hours
  // earlier, which falls an hour off after a clock change.
  it.each([
    ['after the spring change', new Date(2026, 2, 30, 0, 5), [2026, 3, 23, 0, 1], '-90%'],
    // Last Monday's stretch began at 00:30, after the same time of day.
    ['after the autumn change', new Date(2026, 9, 26, 0, 5), [2026, 10, 19, 0, 30], NO_COMPARISON],
  ] as const)('%s', (_name, now, [y, mo, d, h, mi], comparison) => {
    const entries = [
      buildEntry({
        startTime: at(now.getFullYear(), now.getMonth() + 1, now.getDate(), 0, 0),
        durationMinutes: 3,
      }),
      buildEntry({ startTime: at(y, mo, d, h, mi), durationMinutes: 30 }),
    ];
    const review = weeklyReview({ entries, syncedReports: [], projects: [] }, now, 0);
    expect(review.comparison).toBe(comparison);
  });
});

it('the mail link has no recipient and the fixed subject and body', () => {
  expect(weeklyMailHref()).toBe(
    'mailto:?subject=Weekly%20Review&body=Wysylam%20raport%20z%20tego%20tygodnia.',
  );
});
