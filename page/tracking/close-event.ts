// Turning the window being recorded into a time entry, and merging it into an
// earlier entry of the same window on the same day.
import { trackedEntryId, type IdSource } from '../store/record-ids';
import type { ActiveEvent, TimeEntry } from '../store/records';
import { localDayKey } from '../store/time-helpers';
import { toTimeText } from '../store/time-text';

/** Events this short are dropped without an entry; their seconds stay in today's total. */
export const MIN_CLOSED_SECONDS = 15;

export function entryFromEvent(event: ActiveEvent, now: number, ids?: IdSource): TimeEntry {
  const entry: TimeEntry = {
    id: trackedEntryId(ids),
    startTime: toTimeText(event.startTime),
    endTime: toTimeText(now),
    durationMinutes: Math.max(1, Math.floor(event.durationSeconds / 60)),
    application: event.application,
    windowTitle: event.windowTitle,
    category: event.category,
    status: 'active',
    isBillable: event.category !== 'break' && event.category !== 'untracked',
    userVerified: false,
  };
  if (event.projectId !== undefined) entry.projectId = event.projectId;
  return entry;
}

/**
 * The first entry of the same application and title that starts on the same
 * local day absorbs the new one and moves to the front, keeping its identity
 * and the user's choices; otherwise the new entry goes to the front. An entry
 * counts wholly on the day it starts, so merging across days would book one
 * day's work (and its billing month) on another.
 */
export function mergeEntry(entries: readonly TimeEntry[], entry: TimeEntry): TimeEntry[] {
  const day = localDayKey(entry.startTime);
  const index = entries.findIndex(
    (e) =>
      e.application === entry.application &&
      e.windowTitle === entry.windowTitle &&
      localDayKey(e.startTime) === day,
  );
  if (index < 0) return [entry, ...entries];
  const existing = entries[index]!;
  const merged: TimeEntry = {
    ...existing,
    endTime: entry.endTime,
    durationMinutes: existing.durationMinutes + entry.durationMinutes,
    userVerified: false,
  };
  return [merged, ...entries.slice(0, index), ...entries.slice(index + 1)];
}

/** Closes the event into `entries` when it lasted long enough; otherwise returns them as they were. */
export function closeEvent(
  entries: TimeEntry[],
  event: ActiveEvent,
  now: number,
  ids?: IdSource,
): TimeEntry[] {
  if (event.durationSeconds <= MIN_CLOSED_SECONDS) return entries;
  return mergeEntry(entries, entryFromEvent(event, now, ids));
}
