import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { billablePercent } from '../views/timeline/model';
import { buildEntry } from '../testing/builders';
import { documentText } from '../testing/store-reset';
import { createMemoryStorage } from '../testing/store-memory-storage';
import { createAppStore } from './app-store';
import { STORAGE_KEY } from './persistence';
import { todayTotalSeconds } from './today-total';

// Local times: the day is the user's calendar day, not UTC's.
const now = new Date(2025, 2, 7, 15, 0, 0);
const at = (day: number, hour: number, minute = 0) =>
  new Date(2025, 2, day, hour, minute).toISOString();

describe('todayTotalSeconds', () => {
  it.each<[string, unknown, number]>([
    ['no entries', [], 0],
    [
      'today’s entries, minutes as seconds',
      [
        buildEntry({ startTime: at(7, 9), durationMinutes: 30 }),
        buildEntry({ startTime: at(7, 0, 5), durationMinutes: 15 }),
      ],
      45 * 60,
    ],
    [
      'yesterday’s entries not yet archived are left out',
      [
        buildEntry({ startTime: at(6, 23, 50), durationMinutes: 20 }),
        buildEntry({ startTime: at(7, 10), durationMinutes: 5 }),
      ],
      5 * 60,
    ],
    [
      'damaged entries count nothing',
      [
        null,
        buildEntry({ startTime: 'not a time', durationMinutes: 10 }),
        buildEntry({ startTime: at(7, 9), durationMinutes: Number.NaN }),
        buildEntry({ startTime: at(7, 9), durationMinutes: -4 }),
        buildEntry({ startTime: at(7, 9), durationMinutes: 2 }),
      ],
      2 * 60,
    ],
    ['a list that is no list', { length: 3 }, 0],
  ])('%s', (_name, entries, seconds) => {
    expect(todayTotalSeconds(entries, now)).toBe(seconds);
  });
});

describe('a restart with today’s entries stored', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(now);
  });
  afterEach(() => vi.useRealTimers());

  const entries = [
    buildEntry({ id: 'e1', startTime: at(7, 9), durationMinutes: 60, isBillable: true }),
    buildEntry({ id: 'e2', startTime: at(7, 11), durationMinutes: 30, isBillable: false }),
  ];

  it('starts with the total of the listed entries, not zero', () => {
    const storage = createMemoryStorage({ [STORAGE_KEY]: documentText({ entries }) });
    const { store } = createAppStore(storage);
    expect(store.getState().totalSecondsToday).toBe(90 * 60);
  });

  it('after a recovered gap the billable share still counts only billable time', () => {
    const storage = createMemoryStorage({ [STORAGE_KEY]: documentText({ entries }) });
    const { store } = createAppStore(storage);
    store.setState({
      sessionRecoveryData: { gapSeconds: 30 * 60, startTime: at(7, 13), endTime: at(7, 13, 30) },
    });
    store.getState().resolveRecovery('Spotkanie');
    const s = store.getState();
    expect(s.totalSecondsToday).toBe(120 * 60);
    const billable = s.entries.filter((e) => e.isBillable);
    const b = billable.reduce((sum, e) => sum + e.durationMinutes * 60, 0);
    expect(billablePercent(b, s.totalSecondsToday)).toBe(50);
  });
});
