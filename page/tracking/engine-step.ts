// The tracking engine's two steps as pure functions: applying one answer of the
// host (which window is in front) and counting one second. The timer runner
// feeds them the store's current values and writes back what they return.
import type { IdSource } from '../store/record-ids';
import type {
  ActiveEvent,
  ContextSwitch,
  Project,
  TimeEntry,
  TrackingRule,
} from '../store/records';
import { toTimeText } from '../store/time-text';
import { applyPrivacy, categorizeWindow } from './classification';
import { closeEvent } from './close-event';
import { matchProject } from './project-matching';

/** A switch to another window is accepted only once it has lasted longer than this. */
export const SWITCH_GRACE_SECONDS = 25;

export const HIDDEN_TITLE = 'Ukryty tytuł okna (Prywatne)';
export const EMPTY_APPLICATION = 'System';
export const EMPTY_TITLE = 'Unknown Window';

/**
 * A window other than the recorded one was seen at `at` (ms) and the switch is
 * being held. `counted` is how many seconds the tick has added to the recorded
 * event since then: only those are taken back, so a pause of tracking or a
 * sleeping machine never removes time that was not counted.
 */
export interface Interruption {
  at: number;
  counted: number;
}

export interface TrackerState {
  activeEvent: ActiveEvent | null;
  entries: TimeEntry[];
  totalSecondsToday: number;
  interruption: Interruption | null;
}

export interface WindowAnswer {
  application: string;
  window_title: string;
}

export interface PollContext {
  rules: readonly TrackingRule[];
  projects: readonly Project[];
  ids?: IdSource;
}

export interface PollResult extends TrackerState {
  contextSwitch: Omit<ContextSwitch, 'id'> | null;
}

/** The whole seconds of a held switch that may be taken back. */
function takenBack(interruption: Interruption, now: number): number {
  return Math.min(Math.floor((now - interruption.at) / 1000), interruption.counted);
}

function reduced(event: ActiveEvent, seconds: number): ActiveEvent {
  return { ...event, durationSeconds: Math.max(0, event.durationSeconds - seconds) };
}

/** Applies one host answer at `now` (ms). Unchanged fields keep their identity. */
export function applyWindowAnswer(
  state: TrackerState,
  answer: WindowAnswer,
  context: PollContext,
  now: number,
): PollResult {
  const rawApp = String(answer.application ?? '');
  const rawTitle = String(answer.window_title ?? '');
  const app = rawApp.toLowerCase();
  const title = rawTitle.toLowerCase();
  const privacy = applyPrivacy(app, title, context.rules);
  const eventApp = rawApp === '' ? EMPTY_APPLICATION : rawApp;
  const eventTitle = privacy.titleHidden ? HIDDEN_TITLE : rawTitle === '' ? EMPTY_TITLE : rawTitle;

  const unchanged: PollResult = { ...state, contextSwitch: null };
  let current = state.activeEvent;
  let totalSecondsToday = state.totalSecondsToday;

  if (privacy.ignored) {
    const entries = current ? closeEvent(state.entries, current, now, context.ids) : state.entries;
    return { ...unchanged, entries, activeEvent: null, interruption: null };
  }

  if (current) {
    const same = current.application === eventApp && current.windowTitle === eventTitle;
    if (same) {
      if (!state.interruption) return unchanged;
      const back = takenBack(state.interruption, now);
      return {
        ...unchanged,
        interruption: null,
        totalSecondsToday: Math.max(0, totalSecondsToday - back),
        activeEvent: reduced(current, back),
      };
    }
    if (!state.interruption) return { ...unchanged, interruption: { at: now, counted: 0 } };
    if ((now - state.interruption.at) / 1000 <= SWITCH_GRACE_SECONDS) return unchanged;
    const back = takenBack(state.interruption, now);
    current = reduced(current, back);
    totalSecondsToday = Math.max(0, totalSecondsToday - back);
  }

  let entries = state.entries;
  let contextSwitch: PollResult['contextSwitch'] = null;
  if (current) {
    entries = closeEvent(entries, current, now, context.ids);
    if (current.application !== eventApp) {
      contextSwitch = { timestamp: toTimeText(now), fromApp: current.application, toApp: eventApp };
    }
  }
  const activeEvent: ActiveEvent = {
    application: eventApp,
    windowTitle: eventTitle,
    category: categorizeWindow(app, title),
    startTime: new Date(now),
    durationSeconds: 0,
  };
  const projectId = matchProject(app, title, context.projects);
  if (projectId !== undefined) activeEvent.projectId = projectId;
  return {
    activeEvent,
    entries,
    totalSecondsToday,
    interruption: current ? null : state.interruption,
    contextSwitch,
  };
}

export interface CountedSecond {
  activeEvent: ActiveEvent | null;
  totalSecondsToday: number;
  interruption: Interruption | null;
}

/** The tick's counting: one second to the recorded event and to today's total. */
export function countSecond(
  state: Pick<TrackerState, 'activeEvent' | 'totalSecondsToday' | 'interruption'>,
  isTracking: boolean,
): CountedSecond {
  const { activeEvent, totalSecondsToday, interruption } = state;
  if (!isTracking || !activeEvent) return { activeEvent, totalSecondsToday, interruption };
  return {
    activeEvent: { ...activeEvent, durationSeconds: activeEvent.durationSeconds + 1 },
    totalSecondsToday: totalSecondsToday + 1,
    interruption: interruption && { ...interruption, counted: interruption.counted + 1 },
  };
}
