// Tracking actions: the on/off switch, context switches, privacy rules and the
// answers of the recovery and away dialogs. Their logic lives in
// page/tracking/tracking-actions.ts; each action here is one store change.
import {
  afkEntry,
  recoveryEntry,
  triggeredEvent,
  withContextSwitch,
  withRule,
} from '../../tracking/tracking-actions';
import { removeRecord, updateRecord } from '../record-ops';
import type { SliceCreator, TrackingActions } from '../store-types';

export const createTrackingSlice: SliceCreator<TrackingActions> = (set) => ({
  toggleTracking: () => set((s) => ({ isTracking: !s.isTracking })),
  triggerEvent: (application, windowTitle, category, projectId) =>
    set((s) => triggeredEvent(s, application, windowTitle, category, projectId, Date.now())),
  addContextSwitch: (cs) =>
    set((s) => ({ contextSwitches: withContextSwitch(s.contextSwitches, cs) })),
  addRule: (appName, action) => set((s) => ({ rules: withRule(s.rules, appName, action) })),
  updateRuleAction: (id, action) => set((s) => ({ rules: updateRecord(s.rules, id, { action }) })),
  removeRule: (id) => set((s) => ({ rules: removeRecord(s.rules, id) })),
  resolveAfk: (title, isBillable) =>
    set((s) => ({
      entries: [afkEntry(title, isBillable, s.afkDurationSeconds, Date.now()), ...s.entries],
      totalSecondsToday: s.totalSecondsToday + s.afkDurationSeconds,
      afkModalOpen: false,
      isTracking: true,
    })),
  resolveRecovery: (title, projectId, isBillable) =>
    set((s) => {
      const gap = s.sessionRecoveryData;
      if (!gap) return {};
      const cleared = { sessionRecoveryData: null, isTracking: true };
      const entry = recoveryEntry(gap, title, projectId, isBillable);
      if (!entry) return cleared;
      return {
        ...cleared,
        entries: [entry, ...s.entries],
        totalSecondsToday: s.totalSecondsToday + gap.gapSeconds,
      };
    }),
});
