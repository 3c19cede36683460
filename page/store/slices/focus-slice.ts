// Deep-work session actions.
import { focusEntryId } from '../record-ids';
import type { TimeEntry } from '../records';
import type { FocusActions, SliceCreator } from '../store-types';
import { toTimeText } from '../time-text';

export const createFocusSlice: SliceCreator<FocusActions> = (set) => ({
  setPomodoroConfig: (workLength, breakLength) =>
    set({ pomodoroConfig: { workLength, breakLength } }),
  togglePomodoro: () =>
    set((s) => {
      if (s.pomodoroState === 'idle') return { isPomodoroModalOpen: true };
      const workSeconds = s.pomodoroConfig.workLength * 60;
      const reset = {
        pomodoroState: 'idle' as const,
        pomodoroTimeLeft: workSeconds,
        pomodoroTask: '',
        pomodoroProjectId: undefined,
        isTracking: true,
      };
      const elapsed = workSeconds - s.pomodoroTimeLeft;
      if (s.pomodoroState !== 'work' || s.pomodoroTask === '' || elapsed <= 0) return reset;
      const now = Date.now();
      const entry: TimeEntry = {
        id: focusEntryId(),
        startTime: toTimeText(now - elapsed * 1000),
        endTime: toTimeText(now),
        durationMinutes: Math.floor(elapsed / 60),
        application: 'Deep Work',
        windowTitle: s.pomodoroTask,
        category: 'work',
        status: 'idle',
        isBillable: false,
        userVerified: false,
        tags: s.pomodoroTags,
      };
      if (s.pomodoroProjectId !== undefined) entry.projectId = s.pomodoroProjectId;
      if (s.pomodoroTaskId !== undefined) entry.taskId = s.pomodoroTaskId;
      return { ...reset, entries: [entry, ...s.entries] };
    }),
  startPomodoro: (task, projectId, taskId, tags) =>
    set((s) => ({
      pomodoroState: 'work',
      pomodoroTask: task,
      pomodoroProjectId: projectId,
      pomodoroTaskId: taskId,
      pomodoroTags: tags ?? [],
      pomodoroTimeLeft: s.pomodoroConfig.workLength * 60,
      isPomodoroModalOpen: false,
      isTracking: true,
    })),
  stopPomodoro: () =>
    set((s) => ({ pomodoroState: 'idle', pomodoroTimeLeft: s.pomodoroConfig.workLength * 60 })),
});
