// The plain setters: each changes one field and nothing else.
import type { SetterActions, SliceCreator } from '../store-types';
import { resolveValue } from './resolve';

export const createSettingsSlice: SliceCreator<SetterActions> = (set) => ({
  setEntries: (v) => set((s) => ({ entries: resolveValue(v, s.entries) })),
  setProjects: (v) => set((s) => ({ projects: resolveValue(v, s.projects) })),
  setRules: (v) => set((s) => ({ rules: resolveValue(v, s.rules) })),
  setSyncedReports: (v) => set((s) => ({ syncedReports: resolveValue(v, s.syncedReports) })),
  setClients: (v) => set((s) => ({ clients: resolveValue(v, s.clients) })),
  setInvoices: (v) => set((s) => ({ invoices: resolveValue(v, s.invoices) })),
  setTasks: (v) => set((s) => ({ tasks: resolveValue(v, s.tasks) })),
  setTags: (v) => set((s) => ({ tags: resolveValue(v, s.tags) })),
  setSessionRecoveryData: (v) => set({ sessionRecoveryData: v }),
  setActiveEvent: (v) => set((s) => ({ activeEvent: resolveValue(v, s.activeEvent) })),
  setTotalSecondsToday: (v) =>
    set((s) => ({ totalSecondsToday: resolveValue(v, s.totalSecondsToday) })),
  setIsTracking: (v) => set((s) => ({ isTracking: resolveValue(v, s.isTracking) })),
  setCurrency: (v) => set({ currency: v }),
  setBossEmail: (v) => set({ bossEmail: v }),
  setHourlyRate: (v) => set({ hourlyRate: v }),
  setIsDarkMode: (v) => set({ isDarkMode: v }),
  setBackupDirectory: (v) => set({ backupDirectory: v }),
  setPomodoroState: (v) => set((s) => ({ pomodoroState: resolveValue(v, s.pomodoroState) })),
  setPomodoroTimeLeft: (v) =>
    set((s) => ({ pomodoroTimeLeft: resolveValue(v, s.pomodoroTimeLeft) })),
  setIsPomodoroModalOpen: (v) => set({ isPomodoroModalOpen: v }),
  setIsSoundModalOpen: (v) => set({ isSoundModalOpen: v }),
  setAfkModalOpen: (v) => set({ afkModalOpen: v }),
  setAfkDurationSeconds: (v) => set({ afkDurationSeconds: v }),
  setSmartIdlePrediction: (v) => set({ smartIdlePrediction: v }),
  setIsAuthenticated: (v) => set({ isAuthenticated: v }),
  setUserEmail: (v) => set({ userEmail: v }),
});
