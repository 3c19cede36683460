// The thin timer runner around the pure engine steps: it installs the poll,
// tick and heartbeat timers, re-installs them when the fields they depend on
// change, and writes each step's outcome back through the store's actions.
import { advanceFocusPhase } from '../focus/phase';
import type { WindowEvent } from '../store/records';
import type { AppState } from '../store/store-types';
import { callHost, isInsideHost, subscribeHostEvent } from '../shell/host';
import { applyWindowAnswer, countSecond, type Interruption } from './engine-step';
import { findGap, HEARTBEAT_KEY, HEARTBEAT_PERIOD_MS, writeHeartbeat } from './heartbeat';

export const POLL_PERIOD_MS = 2_000;
export const TICK_PERIOD_MS = 1_000;
export const POLL_FAILED = 'Zapytanie do rdzenia hosta nie powiodło się:';

export interface EngineStore {
  getState(): AppState;
  subscribe(listener: (state: AppState, previous: AppState) => void): () => void;
}

export interface EngineDeps {
  store: EngineStore;
  now?: () => number;
  storage?: Pick<Storage, 'getItem' | 'setItem'>;
  insideHost?: () => boolean;
  queryWindow?: () => Promise<WindowEvent>;
  listenToggle?: (handler: () => void) => Promise<() => void>;
  logError?: (...args: unknown[]) => void;
}

type Timer = ReturnType<typeof setInterval> | null;

/** Starts the engine; the returned function stops its timers and its host subscription. */
export function startTrackingEngine(deps: EngineDeps): () => void {
  const { store } = deps;
  const now = deps.now ?? Date.now;
  const storage = deps.storage ?? window.localStorage;
  const insideHost = deps.insideHost ?? isInsideHost;
  const queryWindow = deps.queryWindow ?? (() => callHost<WindowEvent>('get_active_window'));
  const listenToggle =
    deps.listenToggle ?? ((handler) => subscribeHostEvent('toggle-tracking', handler));
  const logError = deps.logError ?? console.error;

  let interruption: Interruption | null = null;
  let stopped = false;
  let pollTimer: Timer = null;
  let tickTimer: Timer = null;

  function applyAnswer(answer: WindowEvent) {
    const s = store.getState();
    const r = applyWindowAnswer(
      { ...s, interruption },
      answer,
      { rules: s.rules, projects: s.projects },
      now(),
    );
    interruption = r.interruption;
    if (r.totalSecondsToday !== s.totalSecondsToday) s.setTotalSecondsToday(r.totalSecondsToday);
    if (r.entries !== s.entries) s.setEntries(r.entries);
    if (r.contextSwitch) s.addContextSwitch(r.contextSwitch);
    if (r.activeEvent !== s.activeEvent) s.setActiveEvent(r.activeEvent);
  }

  // Polls do not wait for each other; every answer is applied when it
  // arrives, also after the timer that asked for it is gone.
  function poll() {
    queryWindow()
      .then((answer) => {
        if (!stopped) applyAnswer(answer);
      })
      .catch((error: unknown) => logError(POLL_FAILED, error));
  }

  function tick() {
    const s = store.getState();
    const counted = countSecond({ ...s, interruption }, s.isTracking);
    interruption = counted.interruption;
    if (counted.totalSecondsToday !== s.totalSecondsToday) {
      s.setTotalSecondsToday(counted.totalSecondsToday);
    }
    if (counted.activeEvent !== s.activeEvent) s.setActiveEvent(counted.activeEvent);
    const f = store.getState();
    if (f.pomodoroState === 'idle') return;
    const next = advanceFocusPhase(f, f.pomodoroConfig);
    if (next.pomodoroState !== f.pomodoroState) f.setPomodoroState(next.pomodoroState);
    f.setPomodoroTimeLeft(next.pomodoroTimeLeft);
  }

  function installPoll() {
    if (pollTimer !== null) clearInterval(pollTimer);
    const s = store.getState();
    const runs = insideHost() && s.isTracking && s.pomodoroState !== 'work';
    pollTimer = runs ? setInterval(poll, POLL_PERIOD_MS) : null;
  }

  function installTick() {
    if (tickTimer !== null) clearInterval(tickTimer);
    const s = store.getState();
    const runs = s.isTracking || s.pomodoroState !== 'idle';
    tickTimer = runs ? setInterval(tick, TICK_PERIOD_MS) : null;
  }

  function checkGap() {
    const s = store.getState();
    if (s.pomodoroState === 'work') return;
    const gap = findGap(storage.getItem(HEARTBEAT_KEY), now());
    if (gap) s.setSessionRecoveryData(gap);
  }

  installPoll();
  installTick();
  const heartbeatTimer = setInterval(() => writeHeartbeat(storage, now()), HEARTBEAT_PERIOD_MS);
  checkGap();

  const unsubscribeStore = store.subscribe((s, prev) => {
    if (stopped) return;
    const focusChanged = s.pomodoroState !== prev.pomodoroState;
    if (
      s.isTracking !== prev.isTracking ||
      focusChanged ||
      s.rules !== prev.rules ||
      s.projects !== prev.projects
    ) {
      installPoll();
    }
    if (
      s.isTracking !== prev.isTracking ||
      focusChanged ||
      s.pomodoroConfig !== prev.pomodoroConfig
    ) {
      installTick();
    }
    if (focusChanged) checkGap();
  });

  let unlistenToggle: (() => void) | null = null;
  listenToggle(() => store.getState().toggleTracking()).then(
    (unlisten) => {
      if (stopped) unlisten();
      else unlistenToggle = unlisten;
    },
    () => {},
  );

  return () => {
    stopped = true;
    unsubscribeStore();
    if (pollTimer !== null) clearInterval(pollTimer);
    if (tickTimer !== null) clearInterval(tickTimer);
    clearInterval(heartbeatTimer);
    unlistenToggle?.();
  };
}
