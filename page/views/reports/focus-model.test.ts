import { describe, expect, it } from 'vitest';
import { buildEntry, buildReport } from '../../testing/builders';
import type { ContextSwitch } from '../../store/records';
import { combinedEntries } from './entry-sets';
import {
  averageFocusText,
  chainText,
  deepWorkStats,
  longestSessionText,
  switchStats,
} from './focus-model';

// Wednesday 12 March 2025, 16:00 in Warsaw.
const now = new Date(2025, 2, 12, 16, 0);
const local = (day: number, hour: number, minute = 0) =>
  new Date(2025, 2, day, hour, minute).toISOString();
const focus = (startTime: string, durationMinutes = 25) =>
  buildEntry({
    application: 'Deep Work',
    category: 'work',
    status: 'idle',
    isBillable: false,
    startTime,
    durationMinutes,
  });

describe('deep work', () => {
  it.each([
    ['30 minutes apart join', 30, 50],
    ['31 minutes apart do not', 31, 25],
    ['overlapping sessions join', -10, 50],
  ])('two sessions %s', (_, gap, longest) => {
    const first = focus(local(10, 9, 0));
    const second = focus(new Date(new Date(2025, 2, 10, 9, 25 + gap)).toISOString());
    // Given newest first, as the store keeps them.
    expect(deepWorkStats([second, first], now).longestMinutes).toBe(longest);
  });

  it('measures the chain from the start plus minutes, not the stored end', () => {
    const first = { ...focus(local(10, 9, 0)), endTime: local(10, 12, 0) };
    const second = focus(local(10, 9, 55));
    expect(deepWorkStats([first, second], now).longestMinutes).toBe(50);
  });

  it('counts the week from Monday 00:00; Sunday evening before is out', () => {
    const entries = [
      focus(local(9, 22, 0), 40),
      focus(local(10, 0, 0), 30),
      focus(local(12, 8), 20),
    ];
    expect(deepWorkStats(entries, now).weekMinutes).toBe(50);
  });

  it('draws the last seven local days, oldest first; a session eight days ago only counts for the chain', () => {
    const entries = [focus(local(4, 9), 90), focus(local(6, 9), 30), focus(local(12, 9), 45)];
    const stats = deepWorkStats(entries, now);
    expect(stats.trend).toEqual([
      { name: 'czw.', axisName: 'Czw', hours: 0.5 },
      { name: 'pt.', axisName: 'Pt', hours: 0 },
      { name: 'sob.', axisName: 'Sob', hours: 0 },
      { name: 'niedz.', axisName: 'Ndz', hours: 0 },
      { name: 'pon.', axisName: 'Pon', hours: 0 },
      { name: 'wt.', axisName: 'Wt', hours: 0 },
      { name: 'śr.', axisName: 'Śr', hours: 0.8 },
    ]);
    expect(stats.longestMinutes).toBe(90);
  });

  it('takes only entries named exactly "Deep Work", whatever their status', () => {
    const entries = [
      { ...focus(local(12, 9), 10), status: 'active' as const },
      { ...focus(local(12, 10), 99), application: 'deep work' },
    ];
    expect(deepWorkStats(entries, now).weekMinutes).toBe(10);
  });

  it.each([
    [0, '0h 0m'],
    [50, '0h 50m'],
    [125, '2h 5m'],
  ])('chain of %s minutes reads %s', (minutes, text) => {
    expect(chainText(minutes)).toBe(text);
  });
});

const at = (ms: number, fromApp = 'Code', toApp = 'Slack'): ContextSwitch => ({
  id: `cs_${ms}`,
  timestamp: new Date(ms).toISOString(),
  fromApp,
  toApp,
});

/** `count` switches, newest first, the newest at `newest`, `every` ms apart. */
const series = (count: number, newest: number, every: number) =>
  Array.from({ length: count }, (_, i) => at(newest - i * every));

const texts = (s: ReturnType<typeof switchStats>) => [
  String(s.totalToday),
  s.ffi,
  averageFocusText(s.averageFocusSeconds),
  longestSessionText(s.longestSeconds),
];

describe('context switching', () => {
  const todayEntries = [
    buildEntry({ startTime: local(12, 9), durationMinutes: 60 }),
    buildEntry({ startTime: local(12, 11), durationMinutes: 30 }),
  ];
  const twelve = series(12, now.getTime() - 60_000, 120_000);

  it('12 switches and 90 active minutes: 12, 8.0, 7m 30s', () => {
    expect(texts(switchStats(twelve, todayEntries, now))).toEqual(['12', '8.0', '7m 30s', '2 min']);
  });

  it('gives the same figures after the day is closed into the archive', () => {
    const closed = combinedEntries(
      [],
      [buildReport({ date: now.toISOString(), entries: todayEntries })],
    );
    expect(texts(switchStats(twelve, closed, now))).toEqual(['12', '8.0', '7m 30s', '2 min']);
  });

  it.each([
    [
      'yesterday and idle entries add no active time',
      [
        buildEntry({ startTime: local(11, 9), durationMinutes: 60 }),
        buildEntry({ startTime: local(12, 9), durationMinutes: 60, status: 'idle' }),
      ],
      ['12', '120.0', '0m 0s', '2 min'],
    ],
    [
      'no switches: the whole active time is one focus',
      todayEntries,
      ['0', '0.0', '90m 0s', '0 min'],
    ],
  ])('%s', (_, entries, expected) => {
    const switches = expected[0] === '0' ? [] : twelve;
    expect(texts(switchStats(switches, entries, now))).toEqual(expected);
  });

  it('counts only switches of today', () => {
    const switches = [at(now.getTime() - 1000), at(new Date(2025, 2, 11, 23, 59).getTime())];
    expect(switchStats(switches, [], now).totalToday).toBe(1);
  });

  it.each([
    ['ten hours between two switches are not a session', [0, 10 * 3600], 0],
    ['five hours since the newest switch are not either', [5 * 3600, 5 * 3600 + 60], 60],
    ['the stretch since the newest switch counts', [600, 700], 600],
    ['just under four hours counts', [60, 60 + 14_399], 14_399],
  ])('%s', (_, agesSeconds, longest) => {
    const late = new Date(2025, 2, 12, 23, 0);
    const switches = agesSeconds.map((age) => at(late.getTime() - age * 1000));
    expect(switchStats(switches, [], late).longestSeconds).toBe(longest);
  });

  it('ranks at most five transitions; ties keep the one met first from the newest switch', () => {
    const t = now.getTime();
    const switches = [
      at(t - 1000, 'A', 'B'),
      at(t - 2000, 'C', 'D'),
      at(t - 3000, 'E', 'F'),
      at(t - 4000, 'C', 'D'),
      at(t - 5000, 'A', 'B'),
      at(t - 6000, 'G', 'H'),
      at(t - 7000, 'I', 'J'),
      at(t - 8000, 'K', 'L'),
    ];
    expect(switchStats(switches, [], now).topTransitions).toEqual([
      { text: 'A ➔ B', count: 2 },
      { text: 'C ➔ D', count: 2 },
      { text: 'E ➔ F', count: 1 },
      { text: 'G ➔ H', count: 1 },
      { text: 'I ➔ J', count: 1 },
    ]);
  });
});
