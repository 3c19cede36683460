import { describe, expect, it } from 'vitest';
import { buildEntry, buildProject, buildReport } from '../../testing/builders';
import type { TimeEntry } from '../../store/records';
import { computeRankings, computeRevenue, computeTotals, NO_PROJECT } from './analytics-model';
import { categoryColor, categoryLabel } from './category-tables';
import { analysedEntries, combinedEntries } from './entry-sets';
import { shareRows, shareText } from './share-list-model';
import { domainFromTitle, webDomain } from './web-domain';

const names = (rows: Array<{ name: string }>) => rows.map((r) => r.name);

describe('entry sets', () => {
  it('puts the live entries first, then each archived day in stored order', () => {
    const [a, b, c, d] = ['a', 'b', 'c', 'd'].map((id) => buildEntry({ id }));
    const reports = [buildReport({ entries: [b, c] }), buildReport({ entries: [d] })];
    expect(combinedEntries([a], reports).map((e) => e.id)).toEqual(['a', 'b', 'c', 'd']);
  });

  it('drops only entries marked non-billable under the filter; one without the flag stays', () => {
    const flagless = buildEntry({ id: 'none', durationMinutes: 10 }) as Partial<TimeEntry>;
    delete flagless.isBillable;
    const entries = [
      buildEntry({ id: 'yes', durationMinutes: 20, isBillable: true }),
      buildEntry({ id: 'no', durationMinutes: 40, isBillable: false }),
      flagless as TimeEntry,
    ];
    expect(analysedEntries(entries, false)).toHaveLength(3);
    const filtered = analysedEntries(entries, true);
    expect(filtered.map((e) => e.id)).toEqual(['yes', 'none']);
    // It counts in T, not in B.
    expect(computeTotals(filtered)).toEqual({
      totalMinutes: 30,
      billableMinutes: 20,
      efficiency: 67,
    });
  });
});

describe('totals', () => {
  it.each([
    ['no entries', [], { totalMinutes: 0, billableMinutes: 0, efficiency: 0 }],
    [
      'focus and manual entries (idle) count nowhere',
      [
        buildEntry({ durationMinutes: 30 }),
        buildEntry({ application: 'Deep Work', status: 'idle', durationMinutes: 50 }),
      ],
      { totalMinutes: 30, billableMinutes: 30, efficiency: 100 },
    ],
    [
      'efficiency rounds half up',
      [buildEntry({ durationMinutes: 1 }), buildEntry({ durationMinutes: 7, isBillable: false })],
      { totalMinutes: 8, billableMinutes: 1, efficiency: 13 },
    ],
  ])('%s', (_, entries, totals) => {
    expect(computeTotals(entries)).toEqual(totals);
  });
});

describe('share list rows', () => {
  it.each([
    [0.1, '<0.1'],
    [0.05, '<0.1'],
    [0, '<0.1'],
    [0.2, '0.2'],
    [12.345, '12.3'],
    [100, '100.0'],
  ])('share %s reads %s', (share, text) => {
    expect(shareText(share)).toBe(text);
  });

  it('takes shares of the given total, exactly 0.1 % reading "<0.1"', () => {
    const rows = shareRows(
      [
        { name: 'a', value: 1, color: 'x' },
        { name: 'b', value: 2, color: 'x' },
      ],
      1000,
    );
    expect(rows.map((r) => [r.name, r.shareText])).toEqual([
      ['b', '0.2'],
      ['a', '<0.1'],
    ]);
  });

  it('sorts stably, drops empty rows, and falls back to its own sum without a total', () => {
    const rows = shareRows([
      { name: 'first', value: 5, color: '' },
      { name: 'zero', value: 0, color: '' },
      { name: 'big', value: 10, color: '' },
      { name: 'second', value: 5, color: '' },
    ]);
    expect(rows.map((r) => [r.name, r.shareText, r.barWidth])).toEqual([
      ['big', '50.0', 50],
      ['first', '25.0', 25],
      ['second', '25.0', 25],
    ]);
  });
});

describe('rankings', () => {
  it('break ties by first appearance in the analysed entries', () => {
    const entries = [
      buildEntry({
        application: 'Slack',
        windowTitle: 'b',
        category: 'communication',
        durationMinutes: 10,
      }),
      buildEntry({
        application: 'Code',
        windowTitle: 'a',
        category: 'development',
        durationMinutes: 4,
      }),
      buildEntry({
        application: 'Code',
        windowTitle: 'a',
        category: 'development',
        durationMinutes: 6,
      }),
      buildEntry({
        application: 'Figma',
        windowTitle: 'c',
        category: 'other',
        durationMinutes: 10,
      }),
    ];
    const r = computeRankings(entries, []);
    expect(names(shareRows(r.applications))).toEqual(['Slack', 'Code', 'Figma']);
    expect(names(shareRows(r.windowTitles))).toEqual(['b', 'a', 'c']);
    expect(r.categories).toEqual([
      { name: 'Komunikacja', value: 10, color: 'bg-violet-400' },
      { name: 'Programowanie', value: 10, color: 'bg-blue-400' },
      { name: 'other', value: 10, color: 'bg-slate-300' },
    ]);
  });

  it('skips empty applications and titles', () => {
    const r = computeRankings([buildEntry({ application: '', windowTitle: '' })], []);
    expect(r.applications).toEqual([]);
    expect(r.windowTitles).toEqual([]);
  });

  it('joins projects of one name under the first colour; unknown or no project is "Bez projektu"', () => {
    const projects = [
      buildProject({ id: 'p_a', name: 'Sklep', color: 'bg-blue-500' }),
      buildProject({ id: 'p_b', name: 'Sklep', color: 'bg-rose-500' }),
    ];
    const entries = [
      buildEntry({ projectId: 'p_b', durationMinutes: 10 }),
      buildEntry({ projectId: 'p_a', durationMinutes: 5 }),
      buildEntry({ projectId: 'p_gone', durationMinutes: 3 }),
      buildEntry({ durationMinutes: 2 }),
      buildEntry({ projectId: '', durationMinutes: 1 }),
    ];
    expect(computeRankings(entries, projects).projects).toEqual([
      { name: 'Sklep', value: 15, color: 'bg-rose-500' },
      { name: NO_PROJECT, value: 6, color: 'bg-slate-500' },
    ]);
  });

  it('ranks hidden titles as one row, for windows and for browser domains', () => {
    const hidden = 'Ukryty tytuł okna (Prywatne)';
    const r = computeRankings(
      [
        buildEntry({ application: 'Google Chrome', windowTitle: hidden }),
        buildEntry({ application: 'Firefox', windowTitle: hidden }),
      ],
      [],
    );
    expect(r.windowTitles).toEqual([{ name: hidden, value: 60, color: 'bg-emerald-500' }]);
    expect(r.domains).toEqual([{ name: hidden, value: 60, color: 'bg-cyan-500' }]);
  });
});

describe('category tables', () => {
  it.each([
    ['development', 'Programowanie', 'bg-blue-400'],
    ['browser', 'Przeglądarka', 'bg-sky-400'],
    ['untracked', 'Pozostałe', 'bg-slate-200'],
    ['other', 'other', 'bg-slate-300'],
    ['work', 'work', 'bg-slate-300'],
    ['constructor', 'constructor', 'bg-slate-300'],
  ])('%s → %s, %s', (id, label, color) => {
    expect([categoryLabel(id), categoryColor(id)]).toEqual([label, color]);
  });
});

describe('web domains', () => {
  it.each([
    ['Google Chrome', 'Pull request - GitHub - Google Chrome', 'GitHub'],
    ['Firefox', 'Intl - MDN Web Docs - Mozilla Firefox', 'MDN Web Docs'],
    ['Microsoft Edge', 'Poczta - Outlook - Microsoft Edge', 'Outlook'],
    ['Opera', '(12) Skrzynka - Opera', 'Skrzynka'],
    ['Brave', 'Strona - Brave - Opera', 'Brave'],
    ['Safari', 'Apple', 'Apple'],
    ['chrome', '(3)   Gmail', 'Gmail'],
    ['Google Chrome', 'Tytuł (3) - Google Chrome', 'Tytuł (3)'],
    ['Google Chrome', 'a - b - c - Google Chrome', 'c'],
  ])('%s: "%s" → %s', (application, windowTitle, domain) => {
    expect(webDomain({ application, windowTitle })).toBe(domain);
  });

  it.each([
    ['Visual Studio Code', 'main.ts - ostrev'],
    ['Google Chrome', ''],
    ['', 'GitHub - Google Chrome'],
  ])('gives none for %s / "%s"', (application, windowTitle) => {
    expect(webDomain({ application, windowTitle })).toBeNull();
  });

  it('removes only the first suffix that ends the title', () => {
    expect(domainFromTitle('x - Google Chrome - Google Chrome')).toBe('Google Chrome');
  });
});

describe('revenue', () => {
  const now = new Date(2025, 2, 12, 16, 0);
  const projects = [
    buildProject({ id: 'p_rate', hourlyRate: 120 }),
    buildProject({ id: 'p_zero', hourlyRate: 0 }),
    buildProject({ id: 'p_unset' }),
  ];
  const local = (month: number, day: number, hour: number) =>
    new Date(2025, month, day, hour).toISOString();

  it.each([
    ['today', { startTime: local(2, 12, 9) }, { today: 60, month: 60 }],
    ['earlier this month', { startTime: local(2, 1, 9) }, { today: 0, month: 60 }],
    ['last month', { startTime: local(1, 28, 23) }, { today: 0, month: 0 }],
    [
      'the same month a year ago',
      { startTime: new Date(2024, 2, 12, 9).toISOString() },
      { today: 0, month: 0 },
    ],
    ['a bare clock time counts for both', { startTime: '09:15' }, { today: 60, month: 60 }],
    [
      'a broken time text counts for neither',
      { startTime: '2025-03-12Tnonsense' },
      { today: 0, month: 0 },
    ],
    ['not billable', { startTime: local(2, 12, 9), isBillable: false }, { today: 0, month: 0 }],
    ['idle', { startTime: local(2, 12, 9), status: 'idle' as const }, { today: 0, month: 0 }],
    ['rate 0', { startTime: local(2, 12, 9), projectId: 'p_zero' }, { today: 0, month: 0 }],
    ['rate unset', { startTime: local(2, 12, 9), projectId: 'p_unset' }, { today: 0, month: 0 }],
    [
      'no such project',
      { startTime: local(2, 12, 9), projectId: 'p_gone' },
      { today: 0, month: 0 },
    ],
  ])('%s', (_, fields, revenue) => {
    const entry = buildEntry({ projectId: 'p_rate', durationMinutes: 30, ...fields });
    expect(computeRevenue([entry], projects, now)).toEqual(revenue);
  });

  it('rounds the sums half up at the end', () => {
    // 5 minutes at 120/h make 10, 1 minute at 90/h 1.5: 11.5 rounds to 12.
    const entries = [
      buildEntry({ projectId: 'p_rate', durationMinutes: 5, startTime: '10:00' }),
      buildEntry({ projectId: 'p_90', durationMinutes: 1, startTime: '10:00' }),
    ];
    const withRate = [...projects, buildProject({ id: 'p_90', hourlyRate: 90 })];
    expect(computeRevenue(entries, withRate, now)).toEqual({ today: 12, month: 12 });
  });
});
