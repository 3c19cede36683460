import {
  deleteEntryName,
  appBadge,
  applicationLines,
  billablePercent,
  buildTimeline,
  cardDurationText,
  clusterTaskText,
  currencyFromField,
  earningsText,
  entrySums,
  entryTaskText,
  filterEntries,
  lastRecordedTexts,
  phaseOptions,
  projectOptions,
  rateFromField,
  summaryDurationText,
  tagChips,
  timeRangeText,
  toAmountText,
  type TimelineItem,
} from './model';
import { entry, newestFirst, project } from './fixtures';
import type { TimeEntry } from '../../store/records';

/** One letter per item: E entry, C<n> cluster of n members, with the member ids. */
function shape(items: TimelineItem[]): string[] {
  return items.map((it) =>
    it.type === 'entry' ? `E:${it.item.id}` : `C:${it.item.entries.map((e) => e.id).join('+')}`,
  );
}

const e = (id: string, fields: Partial<TimeEntry> & { at?: number } = {}) =>
  entry({ id, ...fields });

describe('buildTimeline', () => {
  it.each<[string, TimeEntry[], string[]]>([
    [
      'projects P, Q, P stay apart',
      newestFirst(
        e('a', { projectId: 'P' }),
        e('b', { projectId: 'Q' }),
        e('c', { projectId: 'P' }),
      ),
      ['E:c', 'E:b', 'E:a'],
    ],
    [
      'two development entries without project group; design stands first',
      newestFirst(
        e('a', { category: 'development' }),
        e('b', { category: 'development' }),
        e('c', { category: 'design' }),
      ),
      ['E:c', 'C:a+b'],
    ],
    [
      'a project entry and a project-less neighbour of the same category never group',
      newestFirst(e('a', { projectId: 'P' }), e('b')),
      ['E:b', 'E:a'],
    ],
    [
      'the empty project text counts as no project',
      newestFirst(e('a', { projectId: '' }), e('b'), e('c', { projectId: '' })),
      ['C:a+b+c'],
    ],
    [
      'one project, different categories: one cluster',
      newestFirst(
        e('a', { projectId: 'P', category: 'design' }),
        e('b', { projectId: 'P', category: 'development' }),
      ),
      ['C:a+b'],
    ],
    [
      'break and untracked entries group too',
      newestFirst(
        e('a', { category: 'break' }),
        e('b', { category: 'break' }),
        e('c', { category: 'untracked' }),
        e('d', { category: 'untracked' }),
      ),
      ['C:c+d', 'C:a+b'],
    ],
    [
      'a run closes at a different neighbour and a new one opens',
      newestFirst(
        e('a', { projectId: 'P' }),
        e('b', { projectId: 'P' }),
        e('c'),
        e('d', { projectId: 'P' }),
        e('e', { projectId: 'P' }),
        e('f', { projectId: 'P' }),
      ),
      ['C:d+e+f', 'E:c', 'C:a+b'],
    ],
    ['a single entry', [e('a')], ['E:a']],
    ['no entries', [], []],
  ])('%s', (_name, entries, expected) => {
    expect(shape(buildTimeline(entries, true))).toEqual(expected);
  });

  it('walks the order of entries, not of start times', () => {
    // "b" absorbed a later stretch and moved to the front although it started first.
    const entries = [e('b', { at: 0 }), e('c', { at: 30, category: 'design' }), e('a', { at: 10 })];
    expect(shape(buildTimeline(entries, true))).toEqual(['E:b', 'E:c', 'E:a']);
  });

  it('fills the cluster record from its members', () => {
    const a = e('a', {
      projectId: 'P',
      category: 'design',
      application: 'Figma',
      durationMinutes: 20,
    });
    const b = e('b', { projectId: 'P', application: 'Code', durationMinutes: 15 });
    const c = e('c', { projectId: 'P', application: 'Figma', durationMinutes: 5 });
    const [item] = buildTimeline(newestFirst(a, b, c), true);
    expect(item).toEqual({
      type: 'cluster',
      item: {
        id: 'cluster_a',
        projectId: 'P',
        category: 'design',
        durationMinutes: 40,
        entries: [a, b, c],
        applications: ['Figma', 'Code'],
        isPrivate: false,
      },
    });
  });

  it('marks a cluster private when its first member is untracked, and leaves projectId out without one', () => {
    const [item] = buildTimeline(
      newestFirst(e('a', { category: 'untracked' }), e('b', { category: 'untracked' })),
      true,
    );
    expect(item.type).toBe('cluster');
    if (item.type !== 'cluster') return;
    expect(item.item.isPrivate).toBe(true);
    expect('projectId' in item.item).toBe(false);
  });

  it('with clusters off lists every entry in store order', () => {
    const entries = newestFirst(e('a'), e('b'), e('c'));
    expect(shape(buildTimeline(entries, false))).toEqual(['E:c', 'E:b', 'E:a']);
  });
});

describe('billable-only filter', () => {
  const entries = newestFirst(
    e('a', { projectId: 'P', isBillable: true }),
    e('b', { projectId: 'Q', isBillable: false }),
    e('c', { projectId: 'P', isBillable: true }),
  );

  it.each([
    [false, ['E:c', 'E:b', 'E:a']],
    [true, ['C:a+c']],
  ])('filter %s', (on, expected) => {
    expect(shape(buildTimeline(filterEntries(entries, on), true))).toEqual(expected);
  });

  it('leaves out an entry whose flag is missing', () => {
    const odd = { ...e('x'), isBillable: undefined } as unknown as TimeEntry;
    expect(filterEntries([odd, e('y')], true).map((x) => x.id)).toEqual(['y']);
  });
});

describe('stat cards', () => {
  it.each<[string, TimeEntry[], number, number]>([
    ['no entries, no time', [], 0, 0],
    [
      'after a restart the live total is 0 although entries persist',
      [e('a', { durationMinutes: 30 })],
      0,
      0,
    ],
    [
      'half billable',
      [e('a', { durationMinutes: 30 }), e('b', { durationMinutes: 30, isBillable: false })],
      3600,
      50,
    ],
    ['capped at 100 when old entries outweigh today', [e('a', { durationMinutes: 90 })], 3600, 100],
    ['halves round up', [e('a', { durationMinutes: 1 })], 120, 50],
    ['2.5 % rounds to 3', [e('a', { durationMinutes: 1 })], 2400, 3],
  ])('%s', (_name, entries, total, percent) => {
    expect(billablePercent(entrySums(entries).billableSeconds, total)).toBe(percent);
  });

  it('counts private time over every not-billable entry and the count over explicit false only', () => {
    const missing = {
      ...e('m', { durationMinutes: 7 }),
      isBillable: undefined,
    } as unknown as TimeEntry;
    const sums = entrySums([
      e('a', { durationMinutes: 10, isBillable: true }),
      e('b', { durationMinutes: 20, isBillable: false }),
      e('c', { durationMinutes: 3, isBillable: false }),
      missing,
    ]);
    expect(sums).toEqual({ billableSeconds: 600, privateSeconds: 30 * 60, nonBillableCount: 2 });
  });

  it.each([
    [7200, 100, 'PLN', '200.00 zł'],
    [7200, 100, 'USD', '$200.00'],
    [7200, 100, 'EUR', '€200.00'],
    [7200, 100, 'GBP', '£200.00'],
    [7200, 100, 'CHF', '200.00'],
    [7200, 100, '', '200.00'],
    [0, 100, 'PLN', '0.00 zł'],
    [3600, 0, 'PLN', '0.00 zł'],
    [1, 3600, 'PLN', '1.00 zł'],
    [3600, 1.005, 'USD', '$1.01'],
    [1800, -10, 'PLN', '-5.00 zł'],
  ])('earnings of %i s at %d %s read %s', (seconds, rate, currency, text) => {
    expect(earningsText(seconds, rate, currency)).toBe(text);
  });

  it.each([
    [0.125, '0.13'],
    [2.675, '2.68'],
    [-0.001, '0.00'],
    [Number.NaN, '0.00'],
  ])('amount %d reads %s', (value, text) => {
    expect(toAmountText(value)).toBe(text);
  });

  it.each([
    ['', 0],
    ['  ', 0],
    ['120', 120],
    ['-5', -5],
    ['12.5', 12.5],
  ])('rate field %j stores %d', (text, value) => {
    expect(rateFromField(text)).toBe(value);
  });

  it.each([
    ['chf', 'CHF'],
    ['pln', 'PLN'],
    ['abcde', 'ABCD'],
    ['', ''],
  ])('currency field %j stores %j', (text, value) => {
    expect(currencyFromField(text)).toBe(value);
  });

  it('names the recorded window or waits for the agent', () => {
    expect(lastRecordedTexts(null)).toEqual({
      application: 'Oczekiwanie na agenta...',
      windowTitle: 'Przełącz się do innej aplikacji',
    });
    expect(
      lastRecordedTexts({
        application: 'Figma',
        windowTitle: 'Ekrany',
        category: 'design',
        startTime: new Date(),
        durationSeconds: 3,
      }),
    ).toEqual({ application: 'Figma', windowTitle: 'Ekrany' });
  });
});

describe('duration and time texts', () => {
  it.each([
    [0, '0m', '0h 0m'],
    [5, '5m', '0h 5m'],
    [45, '45m', '0h 45m'],
    [60, '1h 0m', '1h 0m'],
    [95, '1h 35m', '1h 35m'],
    [120, '2h 0m', '2h 0m'],
    [1505, '25h 5m', '25h 5m'],
  ])('%i minutes: card %s, summary %s', (minutes, card, summary) => {
    expect(cardDurationText(minutes)).toBe(card);
    expect(summaryDurationText(minutes)).toBe(summary);
  });

  // Time texts made from local clock times, so the table holds in any zone.
  const local = (h: number, m: number) => new Date(2025, 2, 7, h, m).toISOString();
  it.each([
    [local(9, 5), local(10, 40), '09:05 - 10:40'],
    ['12:00', local(0, 30), '12:00 - 00:30'],
    ['wczoraj', 'dziś', 'wczoraj - dziś'],
    ['Tnot-a-date', local(23, 59), 'Tnot-a-date - 23:59'],
  ])('%s to %s reads %s', (start, end, text) => {
    expect(timeRangeText(start, end)).toBe(text);
  });
});

describe('delete buttons among many', () => {
  const local = (h: number, m: number) => new Date(2025, 2, 7, h, m).toISOString();
  const at = { startTime: local(9, 5), endTime: local(9, 35) };
  it.each<[string, Partial<TimeEntry>, boolean, string]>([
    ['a tracked entry', { windowTitle: 'main.ts' }, false, 'Usuń wpis: main.ts, 09:05 - 09:35'],
    ['an entry without a title', { windowTitle: '  ' }, false, 'Usuń wpis: Code, 09:05 - 09:35'],
    [
      'a private entry, its title kept hidden',
      { category: 'untracked', windowTitle: 'Bank — saldo' },
      false,
      'Usuń wpis: Czas Niekodowany (Prywatny), 09:05 - 09:35',
    ],
    [
      'a private cluster member, whose title the list shows',
      { category: 'untracked', windowTitle: 'Rozmowa' },
      true,
      'Usuń składową: Rozmowa, 09:05 - 09:35',
    ],
  ])('%s', (_, fields, member, name) => {
    expect(deleteEntryName(entry({ ...fields, ...at }), member)).toBe(name);
  });
});

describe('card pieces', () => {
  it.each([
    ['Adobe Photoshop', 'ps'],
    ['Figma', 'fg'],
    ['Slack', 'sl'],
    ['Adobe Illustrator', 'ai'],
    ['figma', 'app'],
    ['constructor', 'app'],
    ['', 'app'],
  ])('badge of %j is %s', (app, badge) => {
    expect(appBadge(app)).toBe(badge);
  });

  it('offers no project first, then every project with its client', () => {
    const projects = [
      project({ id: 'p1', name: 'Strona', client: 'ACME' }),
      project({ id: 'p2', name: 'Wewnętrzny' }),
    ];
    expect(projectOptions(projects)).toEqual([
      { value: '', label: '-- Bez projektu --' },
      { value: 'p1', label: 'Strona (ACME)' },
      { value: 'p2', label: 'Wewnętrzny' },
    ]);
  });

  it('numbers phases from 1 with values from 0, and offers none without phases', () => {
    expect(phaseOptions(project({ id: 'p', phases: ['Analiza', 'Wdrożenie'] }))).toEqual([
      { value: '0', label: '1. Analiza' },
      { value: '1', label: '2. Wdrożenie' },
    ]);
    expect(phaseOptions(project({ id: 'p' }))).toEqual([]);
    expect(phaseOptions(undefined)).toEqual([]);
  });

  it('names tasks and known tags', () => {
    const tasks = [{ id: 'k1', projectId: 'p', title: 'Makieta', status: 'in_progress' as const }];
    const tags = [{ id: 'g1', name: 'ui', color: '#8b5cf6' }];
    expect(entryTaskText(tasks, 'k1')).toBe('Zadanie: Makieta');
    expect(entryTaskText(tasks, 'gone')).toBe('Zadanie: Nieznane zadanie');
    expect(clusterTaskText(tasks, 'gone')).toBe('Zad: ');
    expect(clusterTaskText(tasks, undefined)).toBe('Zad: ');
    expect(tagChips(tags, ['g1', 'gone'])).toEqual(['#ui']);
    expect(tagChips(tags, undefined)).toEqual([]);
  });
});

describe('applicationLines', () => {
  it('sums per application, most first, ties in order of first occurrence (newest first)', () => {
    const entries = [
      e('1', { application: 'Slack', durationMinutes: 10, isBillable: false }),
      e('2', { application: 'Code', durationMinutes: 30, isBillable: true }),
      e('3', { application: 'Figma', durationMinutes: 10, isBillable: true }),
      e('4', { application: 'Slack', durationMinutes: 20, isBillable: true }),
    ];
    expect(applicationLines(entries)).toEqual([
      { application: 'Slack', minutes: 30, billable: false },
      { application: 'Code', minutes: 30, billable: true },
      { application: 'Figma', minutes: 10, billable: true },
    ]);
  });

  it('is empty without entries', () => {
    expect(applicationLines([])).toEqual([]);
  });
});
