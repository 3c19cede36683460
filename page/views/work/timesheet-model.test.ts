import { buildEntry, buildProject } from '../../testing/builders';
import { localDayKey } from '../../store/time-helpers';
import {
  buildMinuteTable,
  cellText,
  daySums,
  fmt,
  prefill,
  rowKey,
  splitRowKey,
  weekDays,
  weekRows,
} from './timesheet-model';

// Local times, so the tests read the same in every zone.
const at = (d: number, h: number, min = 0) => new Date(2025, 2, d, h, min).toISOString();
const e = (d: number, minutes: number, fields = {}) =>
  buildEntry({ projectId: 'p1', startTime: at(d, 9), durationMinutes: minutes, ...fields });

const WEEK = weekDays(new Date(2025, 2, 10)); // Monday 10 March 2025
const KEYS = WEEK.map(localDayKey);
const P1 = buildProject({ id: 'p1', name: 'Sklep', color: '' });
const P2 = buildProject({ id: 'p2', name: 'Blog' });
const tasks = [{ id: 't1', projectId: 'p1', title: 'Koszyk', status: 'in_progress' }];

describe('minute table', () => {
  const table = buildMinuteTable([
    e(12, 30),
    e(12, 45), // same cell
    e(11, 20, { startTime: at(11, 23, 30) }), // runs past midnight: counts on its start day
    e(12, 60, { taskId: 't1' }),
    e(12, 90, { taskId: 'gone' }), // a task not in the store
    e(3, 120, { projectId: 'p2' }), // an earlier week only
    e(13, 50, { projectId: 'deleted' }),
    e(13, 500, { projectId: undefined }), // no project: nowhere
    e(13, 500, { projectId: '' }),
  ]);

  it('adds up cells by row key and local start day', () => {
    expect([...table.keys()]).toEqual(['p1|', 'p1|t1', 'p1|gone', 'p2|', 'deleted|']);
    expect(table.get('p1|')!.get('2025-03-12')).toBe(75);
    expect(table.get('p1|')!.get('2025-03-11')).toBe(20);
  });

  it('makes rows for existing projects, also with no time this week', () => {
    const rows = weekRows(table, KEYS, [P1, P2], tasks);
    expect(rows.map((r) => [r.key, r.label, r.total, r.minutes.join(',')])).toEqual([
      ['p1|', 'Ogólny czas (brak zadania)', 95, '0,20,75,0,0,0,0'],
      ['p1|t1', 'Koszyk', 60, '0,0,60,0,0,0,0'],
      ['p1|gone', 'Ogólny czas (brak zadania)', 90, '0,0,90,0,0,0,0'],
      ['p2|', 'Ogólny czas (brak zadania)', 0, '0,0,0,0,0,0,0'],
    ]);
    expect(fmt(rows[3]!.total)).toBe('0h ');
  });

  it('counts a deleted project in the footer only', () => {
    expect(daySums(table, KEYS)).toEqual([0, 20, 225, 50, 0, 0, 0]);
  });

  it('shows rows added by hand after the others, once, for existing projects', () => {
    const rows = weekRows(table, KEYS, [P1, P2], tasks, ['p2|', 'p1|t9', 'deleted|x', 'p1|t9']);
    expect(rows.map((r) => r.key)).toEqual(['p1|', 'p1|t1', 'p1|gone', 'p2|', 'p1|t9']);
    expect(rows[4]!.minutes.every((m) => m === 0)).toBe(true);
  });
});

it.each([
  [0, '-', '0h ', ''],
  [30, '0h 30m', '0h 30m', '30m'],
  [60, '1h ', '1h ', '1h'],
  [90, '1h 30m', '1h 30m', '1h 30m'],
  [120, '2h ', '2h ', '2h'],
  [135, '2h 15m', '2h 15m', '2h 15m'],
])('%i minutes: cell %j, total %j, prefill %j', (m, cell, total, edit) => {
  expect([cellText(m), fmt(m), prefill(m)]).toEqual([cell, total, edit]);
});

it('row keys split back into project and task', () => {
  expect(splitRowKey(rowKey('p1'))).toEqual({ projectId: 'p1' });
  expect(splitRowKey(rowKey('p1', 't1'))).toEqual({ projectId: 'p1', taskId: 't1' });
});

it.each([
  ['a Monday', new Date(2025, 2, 10)],
  ['over the spring clock change', new Date(2025, 2, 24)],
  ['over the autumn clock change', new Date(2025, 9, 27)],
])('the week from %s holds seven local midnights', (_n, monday) => {
  const days = weekDays(monday);
  expect(days.map((d) => [d.getHours(), d.getMinutes()])).toEqual(Array(7).fill([0, 0]));
  expect(days.map((d) => d.getDay())).toEqual([1, 2, 3, 4, 5, 6, 0]);
  expect(new Set(days.map(localDayKey)).size).toBe(7);
});
