// What each focus-session action changes in the store, as pure functions of the
// current state and the moment of the call. The store slice only applies them.
import { focusEntryId, systemIdSource } from '../store/record-ids';
import type { TimeEntry } from '../store/records';
import { toTimeText } from '../store/time-text';
import type { FocusPhase, PomodoroConfig } from './phase';

export interface FocusFields extends FocusPhase {
  pomodoroConfig: PomodoroConfig;
  pomodoroTask: string;
  pomodoroProjectId?: string;
  pomodoroTaskId?: string;
  pomodoroTags: string[];
  isPomodoroModalOpen: boolean;
  isTracking: boolean;
  entries: TimeEntry[];
}

export interface FocusStart {
  task: string;
  projectId?: string;
  taskId?: string;
  tags?: string[];
}

type Change = Partial<FocusFields>;

/** Seconds of the work phase in progress that have passed, or 0 outside one. */
export function elapsedWorkSeconds(s: FocusFields): number {
  if (s.pomodoroState !== 'work') return 0;
  return Math.max(0, s.pomodoroConfig.workLength * 60 - s.pomodoroTimeLeft);
}

/**
 * The "Deep Work" entry for the elapsed part of the running work phase, or null
 * when there is nothing to record: not in "work", no description, or no time.
 */
export function focusEntry(s: FocusFields, nowMs: number): TimeEntry | null {
  const elapsed = elapsedWorkSeconds(s);
  if (s.pomodoroState !== 'work' || s.pomodoroTask === '' || elapsed <= 0) return null;
  const entry: TimeEntry = {
    id: focusEntryId({ ...systemIdSource, now: () => nowMs }),
    startTime: toTimeText(nowMs - elapsed * 1000),
    endTime: toTimeText(nowMs),
    durationMinutes: Math.floor(elapsed / 60),
    application: 'Deep Work',
    windowTitle: s.pomodoroTask,
    category: 'work',
    status: 'idle',
    isBillable: false,
    userVerified: false,
  };
  if (s.pomodoroProjectId !== undefined) entry.projectId = s.pomodoroProjectId;
  if (s.pomodoroTaskId !== undefined) entry.taskId = s.pomodoroTaskId;
  entry.tags = [...s.pomodoroTags];
  return entry;
}

/** The running work phase's entry put in front of `entries`, or no change. */
function recordElapsedWork(s: FocusFields, nowMs: number): Change {
  const entry = focusEntry(s, nowMs);
  return entry ? { entries: [entry, ...s.entries] } : {};
}

/** Ending a session: its elapsed work is recorded, the session cleared, tracking on. */
function endSession(s: FocusFields, nowMs: number): Change {
  return {
    ...recordElapsedWork(s, nowMs),
    pomodoroState: 'idle',
    pomodoroTimeLeft: s.pomodoroConfig.workLength * 60,
    pomodoroTask: '',
    pomodoroProjectId: undefined,
    isTracking: true,
  };
}

/** The header pill: opens the dialog when idle, otherwise ends the session. */
export function togglePomodoroChange(s: FocusFields, nowMs: number): Change {
  if (s.pomodoroState === 'idle') return { isPomodoroModalOpen: true };
  return endSession(s, nowMs);
}

/**
 * A new work phase for the given task. A session already running is ended
 * first, so the time of its work phase is recorded rather than dropped.
 */
export function startPomodoroChange(s: FocusFields, start: FocusStart, nowMs: number): Change {
  const ended = s.pomodoroState === 'idle' ? {} : endSession(s, nowMs);
  return {
    ...ended,
    pomodoroState: 'work',
    pomodoroTask: start.task,
    pomodoroProjectId: start.projectId,
    pomodoroTaskId: start.taskId,
    pomodoroTags: start.tags ? [...start.tags] : [],
    pomodoroTimeLeft: s.pomodoroConfig.workLength * 60,
    isPomodoroModalOpen: false,
    isTracking: true,
  };
}

/** Back to "idle" with a full work phase ready; elapsed work is still recorded. */
export function stopPomodoroChange(s: FocusFields, nowMs: number): Change {
  return {
    ...recordElapsedWork(s, nowMs),
    pomodoroState: 'idle',
    pomodoroTimeLeft: s.pomodoroConfig.workLength * 60,
  };
}

export function pomodoroConfigChange(workLength: number, breakLength: number): Change {
  return { pomodoroConfig: { workLength, breakLength } };
}
