import { buildEntry, buildReport } from '../../testing/builders';
import { localDayKey } from '../../store/time-helpers';
import { buildDayMap, cellLines, weeksGrid } from './calendar-model';

describe('weeksGrid', () => {
  const keys = (weeks: Date[][]) => weeks.map((w) => w.map(localDayKey));

  it.each([
    ['a Sunday', new Date(2025, 2, 16, 20), '2025-03-10', '2025-03-16'],
    ['a Monday', new Date(2025, 2, 10, 0, 5), '2025-03-10', '2025-03-16'],
    ['a Wednesday', new Date(2025, 2, 12, 12), '2025-03-10', '2025-03-16'],
  ])('on %s the last row is this week', (_n, now, monday, sunday) => {
    const weeks = weeksGrid(6, now);
    expect(weeks).toHaveLength(6);
    const last = keys(weeks)[5]!;
    expect([last[0], last[6]]).toEqual([monday, sunday]);
    expect(keys(weeks)[0]![0]).toBe('2025-02-03');
  });

  it.each([
    ['the spring clock change', new Date(2025, 3, 2, 12)],
    ['the autumn clock change', new Date(2025, 10, 5, 12)],
  ])('spans 42 consecutive local midnights over %s', (_n, now) => {
    const days = weeksGrid(6, now).flat();
    expect(days.every((d) => d.getHours() === 0 && d.getMinutes() === 0)).toBe(true);
    for (let i = 1; i < days.length; i++) {
      const prev = days[i - 1]!;
      const next = new Date(prev.getFullYear(), prev.getMonth(), prev.getDate() + 1);
      expect(localDayKey(days[i]!)).toBe(localDayKey(next));
    }
    expect(days.map((d) => d.getDay()).slice(0, 7)).toEqual([1, 2, 3, 4, 5, 6, 0]);
  });
});

describe('day map', () => {
  const eve = (d: number) => new Date(2025, 2, d, 18).toISOString();
  const live = [buildEntry({ id: 'live' })];
  const newer = buildReport({
    date: eve(11),
    totalSeconds: 100,
    entries: [buildEntry({ id: 'n' })],
  });
  const older = buildReport({ date: eve(11), totalSeconds: 50 });
  const today = buildReport({ date: eve(12), totalSeconds: 700 });

  it('keeps the older of two reports for one day (stored later)', () => {
    const map = buildDayMap([newer, older], live, 0, '2025-03-12');
    expect(map.get('2025-03-11')).toEqual({ totalSeconds: 50, archived: true, entries: [] });
    expect(map.has('2025-03-12')).toBe(false);
  });

  it.each([
    ['today live once the counter runs', [newer], 30, { totalSeconds: 30, archived: false }],
    ['nothing for today while the counter is 0', [newer], 0, undefined],
    ['the archive over the live counter', [today], 30, { totalSeconds: 700, archived: true }],
  ])('%s', (_n, reports, counter, want) => {
    const rec = buildDayMap(reports, live, counter, '2025-03-12').get('2025-03-12');
    if (want === undefined) expect(rec).toBeUndefined();
    else expect(rec).toMatchObject(want);
  });

  it('gives the live day every entry not yet archived', () => {
    expect(buildDayMap([], live, 5, '2025-03-12').get('2025-03-12')!.entries).toBe(live);
  });

  it('reads a report without entries as an empty day', () => {
    const broken = { ...older, entries: undefined as unknown as [] };
    expect(buildDayMap([broken], [], 0, 'x').get('2025-03-11')!.entries).toEqual([]);
  });
});

it('lists three entries, the title only where it adds something, and the rest as a count', () => {
  const entries = [
    buildEntry({ application: 'Code', windowTitle: 'main.ts' }),
    buildEntry({ application: 'Slack', windowTitle: 'Slack' }),
    buildEntry({ application: 'Figma', windowTitle: '' }),
    buildEntry(),
    buildEntry(),
  ];
  expect(cellLines({ totalSeconds: 0, archived: true, entries })).toEqual({
    lines: [
      { application: 'Code', title: 'main.ts' },
      { application: 'Slack' },
      { application: 'Figma' },
    ],
    more: 2,
  });
});
