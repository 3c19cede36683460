// Small actions of the work memory, the ambient mixer and the timesheet.
import { manualEntryId } from '../record-ids';
import type { TimeEntry } from '../records';
import type { MiscActions, SliceCreator } from '../store-types';
import { localDayKey } from '../time-helpers';
import { toTimeText } from '../time-text';

const AMBIENT_START_VOLUME = 50;

/** 12:00 local time of the day named by a YYYY-MM-DD key. */
function noonOf(dayKey: string): Date {
  const [y, m, d] = dayKey.split('-').map(Number);
  return new Date(y!, m! - 1, d!, 12, 0, 0, 0);
}

export function manualEntry(
  dayKey: string,
  minutes: number,
  projectId: string,
  taskId?: string,
): TimeEntry {
  const start = noonOf(dayKey);
  const entry: TimeEntry = {
    id: manualEntryId(),
    startTime: toTimeText(start),
    endTime: toTimeText(start.getTime() + minutes * 60_000),
    durationMinutes: minutes,
    application: 'Wpis Ręczny',
    windowTitle: 'Timesheet Entry',
    category: 'work',
    status: 'idle',
    isBillable: true,
    userVerified: true,
    projectId,
  };
  if (taskId !== undefined) entry.taskId = taskId;
  return entry;
}

export const createMiscSlice: SliceCreator<MiscActions> = (set) => ({
  dismissMemoryIds: (ids) =>
    set((s) => ({ dismissedMemoryIds: [...s.dismissedMemoryIds, ...ids] })),
  toggleAmbientSound: (id) =>
    set((s) => {
      const next = { ...s.activeAmbientSounds };
      if (id in next) delete next[id];
      else next[id] = AMBIENT_START_VOLUME;
      return { activeAmbientSounds: next };
    }),
  setAmbientSoundVolume: (id, volume) =>
    set((s) => ({ activeAmbientSounds: { ...s.activeAmbientSounds, [id]: volume } })),
  addManualEntry: (dayKey, minutes, projectId, taskId) =>
    set((s) => {
      // Refused input still counts as a change, like every other call.
      if (!(minutes > 0)) return {};
      // A day key or a number that names no moment would make an unreadable
      // time text (and throw on the way), so such a call writes nothing.
      if (!Number.isFinite(minutes) || Number.isNaN(noonOf(dayKey).getTime())) return {};
      const entry = manualEntry(dayKey, minutes, projectId, taskId);
      const today = dayKey === localDayKey(Date.now());
      return {
        entries: [entry, ...s.entries],
        totalSecondsToday: s.totalSecondsToday + (today ? minutes * 60 : 0),
      };
    }),
});
