// The logic of the tracking store actions, as plain functions over records.
// The store slice only reads the current state and applies what these return.
import { contextSwitchId, recoveredEntryId, ruleId, type IdSource } from '../store/record-ids';
import type {
  ActiveEvent,
  ActivityCategory,
  ContextSwitch,
  Project,
  RuleAction,
  SessionRecoveryData,
  TimeEntry,
  TrackingRule,
} from '../store/records';
import { toTimeText } from '../store/time-text';
import { entryFromEvent, mergeEntry } from './close-event';
import { matchProject } from './project-matching';

export const MAX_CONTEXT_SWITCHES = 2000;

/** Newest first; the oldest falls off once the list would pass its limit. */
export function withContextSwitch(
  list: readonly ContextSwitch[],
  cs: Omit<ContextSwitch, 'id'>,
  ids?: IdSource,
): ContextSwitch[] {
  return [{ ...cs, id: contextSwitchId(ids) }, ...list].slice(0, MAX_CONTEXT_SWITCHES);
}

export function withRule(
  rules: readonly TrackingRule[],
  appName: string,
  action: RuleAction = 'ignore_entirely',
  ids?: IdSource,
): TrackingRule[] {
  return [...rules, { id: ruleId(ids), appName, category: 'untracked', action, priority: 50 }];
}

/** Like `matchProject`, but a project's keywords also count. */
function projectForTrigger(
  app: string,
  title: string,
  projects: readonly Project[],
): string | undefined {
  for (const p of projects) {
    if (matchProject(app, title, [p]) !== undefined) return p.id;
    if (p.keywords.some((k) => k !== '' && (title.includes(k) || app.includes(k)))) return p.id;
  }
  return undefined;
}

export interface TriggerInput {
  activeEvent: ActiveEvent | null;
  entries: TimeEntry[];
  projects: readonly Project[];
}

/**
 * Starts recording the given window at once: the current event is closed
 * whatever its length, and no rule, fallback or hold applies.
 */
export function triggeredEvent(
  state: TriggerInput,
  application: string,
  windowTitle: string,
  category: ActivityCategory,
  projectId: string | undefined,
  now: number,
  ids?: IdSource,
): { isTracking: true; activeEvent: ActiveEvent; entries: TimeEntry[] } {
  const entries = state.activeEvent
    ? mergeEntry(state.entries, entryFromEvent(state.activeEvent, now, ids))
    : state.entries;
  const project =
    projectId ??
    projectForTrigger(application.toLowerCase(), windowTitle.toLowerCase(), state.projects);
  const activeEvent: ActiveEvent = {
    application,
    windowTitle,
    category,
    startTime: new Date(now),
    durationSeconds: 0,
  };
  if (project !== undefined) activeEvent.projectId = project;
  return { isTracking: true, activeEvent, entries };
}

export function afkEntry(
  title: string,
  isBillable: boolean,
  awaySeconds: number,
  now: number,
  ids?: IdSource,
): TimeEntry {
  return {
    id: recoveredEntryId(ids),
    startTime: toTimeText(now - awaySeconds * 1000),
    endTime: toTimeText(now),
    durationMinutes: Math.round(awaySeconds / 60),
    application: 'AFK',
    windowTitle: title,
    category: 'break',
    status: 'active',
    isBillable,
    userVerified: true,
  };
}

/**
 * The entry that restores an untracked gap, or null when the gap is thrown
 * away. Discarding is asked for with `null` only: any text the user typed is a
 * reason, including the word "discard". The empty text records nothing.
 */
export function recoveryEntry(
  gap: SessionRecoveryData,
  title: string | null,
  projectId: string | undefined,
  isBillable: boolean | undefined,
  ids?: IdSource,
): TimeEntry | null {
  if (title === null || title === '') return null;
  const entry: TimeEntry = {
    id: recoveredEntryId(ids),
    startTime: gap.startTime,
    endTime: gap.endTime,
    durationMinutes: Math.floor(gap.gapSeconds / 60),
    application: 'Odzyskana sesja',
    windowTitle: title,
    category: 'untracked',
    status: 'active',
    isBillable: isBillable ?? false,
    userVerified: true,
  };
  if (projectId !== undefined) entry.projectId = projectId;
  return entry;
}
