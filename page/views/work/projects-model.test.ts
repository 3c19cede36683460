import { buildEntry, buildProject, buildReport } from '../../testing/builders';
import {
  billingLabel,
  budgetBlock,
  filterProjects,
  projectTimes,
  statusLabel,
  timeOf,
  togglePhase,
} from './projects-model';

// Local noon on the given day of March 2025, so the day is the same in every zone.
const day = (d: number) => new Date(2025, 2, d, 12).toISOString();
const work = (d: number, minutes: number, fields = {}) =>
  buildEntry({ projectId: 'p', startTime: day(d), durationMinutes: minutes, ...fields });

/** The time of project "p" over entries spread on distinct days. */
function timeOver(hours: number, days: number) {
  const per = (hours * 60) / days;
  return timeOf(
    projectTimes(
      Array.from({ length: days }, (_, i) => work(i + 1, per)),
      [],
    ),
    'p',
  );
}

describe('budget block', () => {
  it.each([
    [
      '90 % warns',
      10,
      timeOver(9, 3),
      {
        status: 'Zużyto 90%',
        tone: 'warning',
        percent: 90,
        note: 'Pozostało 1.0h.',
        forecast:
          'Średnio pracujesz nad nim 3.0h dziennie.\nW tym tempie projekt zakończy się za około 1 dzień.',
      },
    ],
    [
      'over budget',
      10,
      timeOver(12, 4),
      {
        status: 'Przekroczono o 2.0h',
        tone: 'over',
        percent: 100,
        note: 'Przekroczono założony budżet godzinowy.',
        forecast: undefined,
      },
    ],
    [
      'exactly the budget',
      10,
      timeOver(10, 5),
      {
        status: 'Zużyto 100%',
        tone: 'warning',
        percent: 100,
        note: 'Pozostało 0.0h.',
        forecast:
          'Średnio pracujesz nad nim 2.0h dziennie.\nW tym tempie projekt zakończy się za około 0 dni.',
      },
    ],
    [
      '2-day forecast',
      20,
      timeOver(15, 6),
      {
        status: 'Zużyto 75%',
        tone: 'normal',
        percent: 75,
        note: 'Pozostało 5.0h.',
        forecast:
          'Średnio pracujesz nad nim 2.5h dziennie.\nW tym tempie projekt zakończy się za około 2 dni.',
      },
    ],
    [
      '1-day forecast',
      17,
      timeOver(15, 6),
      {
        status: 'Zużyto 88%',
        tone: 'normal',
        percent: 88,
        note: 'Pozostało 2.0h.',
        forecast:
          'Średnio pracujesz nad nim 2.5h dziennie.\nW tym tempie projekt zakończy się za około 1 dzień.',
      },
    ],
    [
      'no time yet: no forecast',
      10,
      timeOver(0, 1),
      {
        status: 'Zużyto 0%',
        tone: 'normal',
        percent: 0,
        note: 'Pozostało 10.0h.',
        forecast: undefined,
      },
    ],
  ])('%s', (_name, budget, time, expected) => {
    const block = budgetBlock(budget, time)!;
    expect({ ...block, caption: undefined }).toEqual({ ...expected, caption: undefined });
    expect(block.caption).toBe(`Budżet: ${budget}h`);
  });

  it.each([[undefined], [0]])('a budget of %s shows no block', (budget) => {
    expect(budgetBlock(budget, timeOver(5, 2))).toBeNull();
  });
});

describe('project times', () => {
  it('sum live and archived entries, per phase, and count work days once', () => {
    const times = projectTimes(
      [
        work(3, 60, { phaseIdx: 0 }),
        work(3, 30, { phaseIdx: 1 }),
        work(4, 0),
        buildEntry({ durationMinutes: 99 }), // no project
      ],
      [buildReport({ entries: [work(1, 45, { phaseIdx: 0 }), work(2, 15, { projectId: 'q' })] })],
    );
    const p = timeOf(times, 'p');
    expect(p.minutes).toBe(135);
    expect([...p.phaseMinutes]).toEqual([
      [0, 105],
      [1, 30],
    ]);
    // Day 4 holds only a 0-minute entry.
    expect(p.workDays).toBe(2);
    expect(timeOf(times, 'q').minutes).toBe(15);
    expect(timeOf(times, 'none')).toMatchObject({ minutes: 0, workDays: 0 });
  });

  it('count a missing duration in an archived day as 0', () => {
    const broken = { ...work(1, 0), durationMinutes: undefined as unknown as number };
    expect(timeOf(projectTimes([], [buildReport({ entries: [broken] })]), 'p').minutes).toBe(0);
  });
});

describe('labels and search', () => {
  it.each([
    ['active', '🟢 Aktywny'],
    ['paused', '🟡 Wstrzymany'],
    ['completed', '🔵 Zakończony'],
    ['archived', '⚫ Zarchiwizowany'],
    ['bogus', '🟢 Aktywny'],
    [undefined, '🟢 Aktywny'],
  ])('status %s reads %s', (status, label) => expect(statusLabel(status)).toBe(label));

  it.each([
    ['flat', 'Ryczałt'],
    ['retainer', 'Retainer'],
    ['hourly', 'Godzinowy'],
    [undefined, 'Godzinowy'],
  ])('billing %s reads %s', (type, label) => expect(billingLabel(type)).toBe(label));

  it('finds by name or client in any case, in store order', () => {
    const a = buildProject({ name: 'Sklep', client: 'ACME' });
    const b = buildProject({ name: 'Aplikacja', client: 'Beta Sklepy' });
    const c = buildProject({ name: 'Blog', client: undefined as unknown as string });
    expect(filterProjects([a, b, c], 'SKLEP')).toEqual([a, b]);
    expect(filterProjects([a, b, c], 'acme')).toEqual([a]);
    expect(filterProjects([a, b, c], '')).toEqual([a, b, c]);
  });
});

it('flipping a phase twice moves its index to the end', () => {
  expect(togglePhase(undefined, 1)).toEqual([1]);
  expect(togglePhase(togglePhase([1, 2], 1), 1)).toEqual([2, 1]);
});
