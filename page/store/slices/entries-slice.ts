// Entry edits. The project, phase and billable edits also reach the entries of
// archived days, so the calendar's day drawer can change them.
import { patchEntriesEverywhere, removeEntry, updateRecord } from '../record-ops';
import type { EntryActions, SliceCreator } from '../store-types';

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
    set((s) =>
      patchEntriesEverywhere(s.entries, s.syncedReports, (e) => e.id === id, { phaseIdx }),
    ),
  updateEntryProject: (id, projectId) =>
    set((s) =>
      patchEntriesEverywhere(s.entries, s.syncedReports, (e) => e.id === id, { projectId }),
    ),
  updateEntryBillable: (id, isBillable) =>
    set((s) =>
      patchEntriesEverywhere(s.entries, s.syncedReports, (e) => e.id === id, { isBillable }),
    ),
  massUpdateBillable: (ids, isBillable) =>
    set((s) => {
      const wanted = new Set(ids);
      return patchEntriesEverywhere(s.entries, s.syncedReports, (e) => wanted.has(e.id), {
        isBillable,
      });
    }),
  clearAllEntries: () => set({ entries: [], contextSwitches: [], syncedReports: [] }),
});
