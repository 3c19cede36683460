import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createAppStore } from '../store/app-store';
import type { PomodoroState, WindowEvent } from '../store/records';
import { startTrackingEngine, type EngineDeps } from './engine-runner';
import { HEARTBEAT_KEY } from './heartbeat';

const START = Date.UTC(2025, 2, 7, 9, 0, 0);

function memoryStorage(initial: Record<string, string> = {}) {
  const data = new Map(Object.entries(initial));
  return {
    getItem: (k: string) => data.get(k) ?? null,
    setItem: (k: string, v: string) => void data.set(k, v),
    removeItem: (k: string) => void data.delete(k),
  };
}

interface Rig {
  store: ReturnType<typeof createAppStore>['store'];
  queries: number;
  window: WindowEvent | (() => Promise<WindowEvent>);
  toggle: (() => void) | null;
  logged: unknown[][];
  stop: () => void;
}

function rig(over: Partial<EngineDeps> = {}, heartbeats: Record<string, string> = {}): Rig {
  const { store } = createAppStore(null);
  const storage = memoryStorage(heartbeats);
  const r: Rig = {
    store,
    queries: 0,
    window: { application: 'Code', window_title: 'main.ts', timestamp: 0 },
    toggle: null,
    logged: [],
    stop: () => {},
  };
  r.stop = startTrackingEngine({
    store,
    storage,
    insideHost: () => true,
    queryWindow: () => {
      r.queries++;
      return typeof r.window === 'function' ? r.window() : Promise.resolve(r.window);
    },
    listenToggle: async (handler) => {
      r.toggle = handler;
      return () => (r.toggle = null);
    },
    logError: (...args) => r.logged.push(args),
    ...over,
  });
  return r;
}

const win = (application: string, window_title: string): WindowEvent => ({
  application,
  window_title,
  timestamp: 0,
});

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(START);
});
afterEach(() => vi.useRealTimers());

describe('the engine timers', () => {
  it.each<[string, boolean, PomodoroState, boolean, number, number, number]>([
    // name, tracking, focus state, inside host, queries in 10 s, seconds counted by the focus
    // clock, seconds counted to the event and today
    ['tracking, no focus, in host', true, 'idle', true, 5, 0, 10],
    ['tracking off, no focus', false, 'idle', true, 0, 0, 0],
    ['tracking in a work phase', true, 'work', true, 0, 10, 10],
    ['tracking in a break', true, 'break', true, 5, 10, 10],
    ['tracking off in a break', false, 'break', true, 0, 10, 0],
    ['tracking off in a work phase', false, 'work', true, 0, 10, 0],
    ['outside the host', true, 'idle', false, 0, 0, 10],
    ['outside the host, tracking off', false, 'idle', false, 0, 0, 0],
  ])('%s', async (_name, tracking, focus, inside, queries, focusSeconds, trackedSeconds) => {
    const { store } = createAppStore(null);
    store.setState({ isTracking: tracking, pomodoroState: focus, pomodoroTimeLeft: 600 });
    let asked = 0;
    const stop = startTrackingEngine({
      store,
      storage: memoryStorage(),
      insideHost: () => inside,
      queryWindow: async () => {
        asked++;
        return win('Code', 'main.ts');
      },
      listenToggle: async () => () => {},
    });
    // The same window as every answer, so the polls leave the event as it is.
    store.setState({
      activeEvent: {
        application: 'Code',
        windowTitle: 'main.ts',
        category: 'development',
        startTime: new Date(START),
        durationSeconds: 0,
      },
      totalSecondsToday: 0,
    });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(asked).toBe(queries);
    expect(600 - store.getState().pomodoroTimeLeft).toBe(focusSeconds);
    expect(store.getState().activeEvent?.durationSeconds).toBe(trackedSeconds);
    expect(store.getState().totalSecondsToday).toBe(trackedSeconds);
    stop();
  });

  it('the tick counts only while tracking, and the first poll opens an event at once', async () => {
    const r = rig();
    await vi.advanceTimersByTimeAsync(2_000);
    // The answer arrives before the tick due at the same moment, which counts it.
    expect(r.store.getState().activeEvent).toMatchObject({
      application: 'Code',
      startTime: new Date(START + 2_000),
      durationSeconds: 1,
    });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(r.store.getState().activeEvent?.durationSeconds).toBe(11);
    expect(r.store.getState().totalSecondsToday).toBe(11);
    r.store.getState().toggleTracking();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(r.store.getState().totalSecondsToday).toBe(11);
    expect(r.store.getState().activeEvent?.durationSeconds).toBe(11);
    expect(r.queries).toBe(6);
    r.stop();
  });

  it('a work phase keeps counting the event that was active and polls no more', async () => {
    const r = rig();
    await vi.advanceTimersByTimeAsync(4_000);
    r.store.setState({ pomodoroState: 'work', pomodoroTimeLeft: 1500 });
    r.window = win('Slack', 'general');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(r.queries).toBe(2);
    expect(r.store.getState().activeEvent).toMatchObject({
      application: 'Code',
      durationSeconds: 3 + 60,
    });
    expect(r.store.getState().pomodoroTimeLeft).toBe(1440);
    r.stop();
  });

  it('re-installs the poll when rules change, so its two seconds start again', async () => {
    const r = rig();
    await vi.advanceTimersByTimeAsync(1_500);
    r.store.getState().addRule('nothing');
    await vi.advanceTimersByTimeAsync(1_500);
    expect(r.queries).toBe(0);
    await vi.advanceTimersByTimeAsync(500);
    expect(r.queries).toBe(1);
    r.stop();
  });

  it.each<[string, (r: Rig) => void, boolean, boolean]>([
    // name, change half-way to the first poll, poll restarted, tick restarted
    ['a rule added', (r) => r.store.getState().addRule('nothing'), true, false],
    ['the projects changed', (r) => r.store.setState({ projects: [] }), true, false],
    [
      'the focus lengths changed',
      (r) => r.store.setState({ pomodoroConfig: { workLength: 50, breakLength: 10 } }),
      false,
      true,
    ],
    ['a focus break began', (r) => r.store.setState({ pomodoroState: 'break' }), true, true],
    ['the entries changed', (r) => r.store.setState({ entries: [] }), false, false],
  ])(
    '%s: the timers that depend on it start their period again',
    async (_n, change, poll, tick) => {
      const r = rig();
      r.store.setState({
        activeEvent: {
          application: 'Code',
          windowTitle: 'main.ts',
          category: 'development',
          startTime: new Date(START),
          durationSeconds: 0,
        },
        pomodoroTimeLeft: 600,
      });
      await vi.advanceTimersByTimeAsync(1_500);
      expect(r.store.getState().totalSecondsToday).toBe(1);
      change(r);
      await vi.advanceTimersByTimeAsync(500);
      expect(r.queries).toBe(poll ? 0 : 1);
      expect(r.store.getState().totalSecondsToday).toBe(tick ? 1 : 2);
      r.stop();
    },
  );

  it('applies an answer that arrives after tracking was stopped', async () => {
    let answer: (w: WindowEvent) => void = () => {};
    const r = rig();
    r.window = () => new Promise((resolve) => (answer = resolve));
    await vi.advanceTimersByTimeAsync(2_000);
    r.store.getState().toggleTracking();
    await vi.advanceTimersByTimeAsync(5_000);
    expect(r.queries).toBe(1);
    answer(win('Figma', 'board'));
    await vi.advanceTimersByTimeAsync(0);
    expect(r.store.getState().activeEvent).toMatchObject({
      application: 'Figma',
      category: 'design',
    });
    r.stop();
  });

  it('applies slow answers in arrival order, each against the event as it then is', async () => {
    const pending: ((w: WindowEvent) => void)[] = [];
    const r = rig();
    r.window = () => new Promise((resolve) => pending.push(resolve));
    await vi.advanceTimersByTimeAsync(4_000);
    expect(pending).toHaveLength(2);
    pending[1]!(win('Code', 'b.ts'));
    pending[0]!(win('Code', 'a.ts'));
    await vi.advanceTimersByTimeAsync(0);
    expect(r.store.getState().activeEvent?.windowTitle).toBe('b.ts');
    r.stop();
  });

  it('a rejected query is logged and changes nothing; the tick goes on', async () => {
    const r = rig();
    await vi.advanceTimersByTimeAsync(20_000);
    const before = r.store.getState();
    r.window = () => Promise.reject('Error: ()');
    await vi.advanceTimersByTimeAsync(2_000);
    const after = r.store.getState();
    expect(r.logged).toEqual([['Zapytanie do rdzenia hosta nie powiodło się:', 'Error: ()']]);
    expect(after.entries).toBe(before.entries);
    expect(after.activeEvent?.durationSeconds).toBe((before.activeEvent?.durationSeconds ?? 0) + 2);
    r.stop();
  });

  it('a malformed answer is logged and changes nothing', async () => {
    const r = rig();
    r.window = () => Promise.resolve(null as unknown as WindowEvent);
    await vi.advanceTimersByTimeAsync(2_000);
    expect(r.logged).toHaveLength(1);
    expect(r.store.getState().activeEvent).toBeNull();
    r.stop();
  });

  it('a switch held while tracking is off takes back only the seconds the tick counted', async () => {
    const r = rig();
    await vi.advanceTimersByTimeAsync(2_000);
    await vi.advanceTimersByTimeAsync(100_000);
    r.window = win('Slack', 'general');
    await vi.advanceTimersByTimeAsync(2_000);
    await vi.advanceTimersByTimeAsync(500);
    r.store.getState().toggleTracking();
    await vi.advanceTimersByTimeAsync(3_600_000);
    r.window = win('Code', 'main.ts');
    r.store.getState().toggleTracking();
    await vi.advanceTimersByTimeAsync(2_000);
    const s = r.store.getState();
    // Ticks at 2 s to 104 s counted 103 s, one of them after Slack was seen at
    // 104 s; after the hour's pause one more tick ran before the return to Code.
    // Only those 2 counted seconds go back (wall time would erase everything),
    // and the tick due with that poll counts one more.
    expect(s.totalSecondsToday).toBe(103 + 1 - 2 + 1);
    expect(s.activeEvent).toMatchObject({ application: 'Code', durationSeconds: 103 });
    expect(s.entries).toEqual([]);
    r.stop();
  });

  it('switches after the hold: one entry, one context switch, held seconds counted to neither', async () => {
    const r = rig();
    await vi.advanceTimersByTimeAsync(2_000 + 60_000);
    r.window = win('Slack', 'general');
    await vi.advanceTimersByTimeAsync(30_000);
    const s = r.store.getState();
    expect(s.entries).toHaveLength(1);
    expect(s.entries[0]).toMatchObject({ application: 'Code', durationMinutes: 1 });
    expect(s.contextSwitches).toHaveLength(1);
    expect(s.contextSwitches[0]).toMatchObject({ fromApp: 'Code', toApp: 'Slack' });
    expect(s.contextSwitches[0]!.id).toMatch(/^cs_\d+_[0-9a-z]{1,5}$/);
    expect(s.activeEvent).toMatchObject({ application: 'Slack' });
    // 91 ticks (2 s to 92 s); Slack, first seen at 64 s, was accepted at 90 s
    // and the 26 s held went back; Slack then counted the ticks at 90 to 92 s.
    expect(s.totalSecondsToday).toBe(91 - 26);
    expect(s.activeEvent?.durationSeconds).toBe(3);
    expect(s.entries[0]).toMatchObject({
      startTime: new Date(START + 2_000).toISOString(),
      endTime: new Date(START + 90_000).toISOString(),
    });
    r.stop();
  });

  it('"toggle-tracking" from the host switches tracking; stopping ends the subscription', async () => {
    const r = rig();
    await vi.advanceTimersByTimeAsync(0);
    r.toggle!();
    expect(r.store.getState().isTracking).toBe(false);
    r.toggle!();
    expect(r.store.getState().isTracking).toBe(true);
    r.stop();
    expect(r.toggle).toBeNull();
  });

  it('a subscription that resolves after the stop is ended at once', async () => {
    let unlistened = false;
    let resolve: (f: () => void) => void = () => {};
    const r = rig({ listenToggle: () => new Promise((res) => (resolve = res)) });
    r.stop();
    resolve(() => (unlistened = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(unlistened).toBe(true);
  });
});

describe('heartbeat and gap check', () => {
  it('writes the heartbeat every ten seconds, whatever the tracking state', async () => {
    const storage = memoryStorage();
    const { store } = createAppStore(null);
    store.setState({ isTracking: false });
    const stop = startTrackingEngine({
      store,
      storage,
      insideHost: () => false,
      listenToggle: async () => () => {},
    });
    await vi.advanceTimersByTimeAsync(9_999);
    expect(storage.getItem(HEARTBEAT_KEY)).toBeNull();
    await vi.advanceTimersByTimeAsync(1);
    expect(storage.getItem(HEARTBEAT_KEY)).toBe(String(START + 10_000));
    await vi.advanceTimersByTimeAsync(10_000);
    expect(storage.getItem(HEARTBEAT_KEY)).toBe(String(START + 20_000));
    stop();
  });

  it.each<[string, string | undefined, number | null]>([
    ['no heartbeat', undefined, null],
    ['300 s old', String(START - 300_000), null],
    ['300.999 s old', String(START - 300_999), null],
    ['301 s old', String(START - 301_000), 301],
    ['a night', String(START - 9 * 3600_000), 9 * 3600],
    ['not a number', 'yesterday', null],
    ['empty', '', null],
  ])('at start: %s', (_name, stored, gap) => {
    const r = rig({}, stored === undefined ? {} : { [HEARTBEAT_KEY]: stored });
    const found = r.store.getState().sessionRecoveryData;
    if (gap === null) expect(found).toBeNull();
    else
      expect(found).toEqual({
        gapSeconds: gap,
        startTime: new Date(Number(stored)).toISOString(),
        endTime: new Date(START).toISOString(),
      });
    r.stop();
  });

  it.each<[PomodoroState, PomodoroState, boolean]>([
    ['idle', 'work', false],
    ['work', 'break', true],
    ['work', 'idle', true],
    ['break', 'work', false],
  ])('a focus change from %s to %s checks again: %s', (from, to, checks) => {
    const heartbeat = { [HEARTBEAT_KEY]: String(START - 10_000) };
    const r = rig({}, heartbeat);
    r.store.setState({ pomodoroState: from });
    // A heartbeat more than five minutes old, as after the machine slept.
    vi.setSystemTime(START + 400_000);
    r.store.setState({ pomodoroState: to });
    expect(r.store.getState().sessionRecoveryData !== null).toBe(checks);
    r.stop();
  });
});
