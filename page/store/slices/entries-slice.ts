// Entry edits. The project, phase and billable edits also reach the entries of
// archived days, so the calendar's day drawer can change them.
import { editEntries, removeEntry, updateRecord } from '../record-ops';
import type { TimeEntry } from '../records';
import type { EntryActions, SliceCreator } from '../store-types';

/** A phase index belongs to the project it was chosen for, so a new project drops it. */
function withProject(entry: TimeEntry, projectId: string): TimeEntry {
  if (entry.projectId === projectId) return { ...entry };
  const { phaseIdx: _dropped, ...rest } = entry;
  return { ...rest, projectId };
}

export const createEntriesSlice: SliceCreator<EntryActions> = (set) => ({
  deleteEntry: (id) =>
    set((s) => {
      const { entries, removedSeconds } = removeEntry(s.entries, id);
      return {
        entries,
        totalSecondsToday: Math.max(0, s.totalSecondsToday - removedSeconds),
      };
    }),
  acceptEntry: (id) =>
    set((s) => ({ entries: updateRecord(s.entries, id, { userVerified: true }) })),
  updateEntryPhase: (id, phaseIdx) =>
    set((s) => editEntries(s.entries, s.syncedReports, new Set([id]), (e) => ({ ...e, phaseIdx }))),
  updateEntryProject: (id, projectId) =>
    set((s) =>
      editEntries(s.entries, s.syncedReports, new Set([id]), (e) => withProject(e, projectId)),
    ),
  updateEntryBillable: (id, isBillable) =>
    set((s) =>
      editEntries(s.entries, s.syncedReports, new Set([id]), (e) => ({ ...e, isBillable })),
    ),
  massUpdateBillable: (ids, isBillable) =>
    set((s) =>
      editEntries(s.entries, s.syncedReports, new Set(ids), (e) => ({ ...e, isBillable })),
    ),
  clearAllEntries: () => set({ entries: [], contextSwitches: [], syncedReports: [] }),
});
