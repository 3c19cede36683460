// A focus session run through the real store and tracking engine, on a fake clock.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createAppStore } from '../store/app-store';
import type { WindowEvent } from '../store/records';
import { startTrackingEngine } from '../tracking/engine-runner';
import { HEARTBEAT_KEY } from '../tracking/heartbeat';

const T0 = Date.UTC(2025, 2, 7, 9, 0, 0);

function rig() {
  const { store } = createAppStore(null);
  store.getState().setPomodoroConfig(1, 1);
  store.setState({ pomodoroTimeLeft: 60 });
  const heartbeat = new Map<string, string>();
  const r = {
    store,
    heartbeat,
    queries: 0,
    window: win('Code', 'main.ts'),
    stop: () => {},
    /** Leaves the last heartbeat 400 s back, as after a suspended machine. */
    staleHeartbeat() {
      heartbeat.set(HEARTBEAT_KEY, String(Date.now() - 400_000));
    },
    s: () => store.getState(),
  };
  r.stop = startTrackingEngine({
    store,
    storage: {
      getItem: (k) => heartbeat.get(k) ?? null,
      setItem: (k, v) => void heartbeat.set(k, v),
    },
    insideHost: () => true,
    queryWindow: () => {
      r.queries++;
      return Promise.resolve(r.window);
    },
    listenToggle: async () => () => {},
    logError: () => {},
  });
  return r;
}

function win(application: string, window_title: string): WindowEvent {
  return { application, window_title, timestamp: 0 };
}

const seconds = (n: number) => vi.advanceTimersByTimeAsync(n * 1000);

let r: ReturnType<typeof rig>;
beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(T0);
  r = rig();
});
afterEach(() => {
  r.stop();
  vi.useRealTimers();
});

describe('a focus session with the tracking engine', () => {
  it('suspends polling in work, keeps counting the event active at its start, resumes in the break', async () => {
    await seconds(10);
    const before = r.s().activeEvent!.durationSeconds;
    expect(before).toBeGreaterThan(0);
    expect(r.s().totalSecondsToday).toBe(before);

    r.s().startPomodoro('Szkic');
    const asked = r.queries;
    r.window = win('Figma', 'makieta');
    await seconds(59);
    expect(r.queries).toBe(asked);
    expect(r.s()).toMatchObject({ pomodoroState: 'work', pomodoroTimeLeft: 1 });
    expect(r.s().activeEvent).toMatchObject({
      application: 'Code',
      durationSeconds: before + 59,
    });
    expect(r.s().totalSecondsToday).toBe(before + 59);
    expect(r.s().contextSwitches).toEqual([]);

    await seconds(1);
    expect(r.s()).toMatchObject({ pomodoroState: 'break', pomodoroTimeLeft: 60 });
    await seconds(2);
    expect(r.queries).toBe(asked + 1);
    // The window seen in the break is a switch held for the grace period as usual.
    expect(r.s().activeEvent?.application).toBe('Code');
    await seconds(28);
    expect(r.s().activeEvent?.application).toBe('Figma');

    await seconds(30);
    expect(r.s()).toMatchObject({ pomodoroState: 'work', pomodoroTimeLeft: 60 });
    const inWork = r.queries;
    await seconds(20);
    expect(r.queries).toBe(inWork);
  });

  it('writes the entry on a stop in work without touching the day total, and resumes polling', async () => {
    await seconds(4);
    r.s().startPomodoro('Szkic', 'p_1', 't-1', ['g-1']);
    await seconds(45);
    const total = r.s().totalSecondsToday;
    r.s().togglePomodoro();
    expect(r.s().entries).toEqual([
      {
        id: `p_${T0 + 49_000}`,
        startTime: new Date(T0 + 4_000).toISOString(),
        endTime: new Date(T0 + 49_000).toISOString(),
        durationMinutes: 0,
        application: 'Deep Work',
        windowTitle: 'Szkic',
        category: 'work',
        status: 'idle',
        isBillable: false,
        userVerified: false,
        projectId: 'p_1',
        taskId: 't-1',
        tags: ['g-1'],
      },
    ]);
    expect(r.s().totalSecondsToday).toBe(total);
    const asked = r.queries;
    await seconds(2);
    expect(r.queries).toBe(asked + 1);
  });

  it('runs the gap check on every focus change except into work', async () => {
    const found = () => r.s().sessionRecoveryData;
    const clear = () => r.s().setSessionRecoveryData(null);
    // Off the heartbeat's ten-second beat, so no fresh heartbeat lands with a phase change.
    await seconds(3);

    r.staleHeartbeat();
    r.s().startPomodoro('Szkic'); // idle -> work
    expect(found()).toBeNull();

    await seconds(59);
    r.staleHeartbeat();
    await seconds(1); // work -> break
    expect(found()?.gapSeconds).toBeGreaterThanOrEqual(400);
    clear();

    await seconds(59);
    r.staleHeartbeat();
    await seconds(1); // break -> work
    expect(found()).toBeNull();

    r.staleHeartbeat();
    r.s().togglePomodoro(); // work -> idle
    expect(found()?.gapSeconds).toBeGreaterThanOrEqual(400);
    clear();

    r.s().startPomodoro('Szkic');
    await seconds(60);
    r.staleHeartbeat();
    r.s().togglePomodoro(); // break -> idle
    expect(found()?.gapSeconds).toBeGreaterThanOrEqual(400);
  });

  it('switches tracking on at start and at stop; the countdown runs with tracking off', async () => {
    await seconds(4);
    r.s().toggleTracking();
    expect(r.s().isTracking).toBe(false);
    r.s().startPomodoro('Szkic');
    expect(r.s().isTracking).toBe(true);

    r.s().toggleTracking();
    const counted = r.s().activeEvent!.durationSeconds;
    await seconds(30);
    expect(r.s().pomodoroTimeLeft).toBe(30);
    expect(r.s().activeEvent!.durationSeconds).toBe(counted);

    r.s().togglePomodoro();
    expect(r.s().isTracking).toBe(true);
    const asked = r.queries;
    await seconds(2);
    expect(r.queries).toBe(asked + 1);
    expect(r.s().entries.map((e) => [e.application, e.durationMinutes])).toEqual([
      ['Deep Work', 0],
    ]);
  });
});
