// Deep-work session actions; what each one changes is worked out in page/focus.
import {
  pomodoroConfigChange,
  startPomodoroChange,
  stopPomodoroChange,
  togglePomodoroChange,
} from '../../focus/session';
import type { FocusActions, SliceCreator } from '../store-types';

export const createFocusSlice: SliceCreator<FocusActions> = (set) => ({
  setPomodoroConfig: (workLength, breakLength) =>
    set(pomodoroConfigChange(workLength, breakLength)),
  togglePomodoro: () => set((s) => togglePomodoroChange(s, Date.now())),
  startPomodoro: (task, projectId, taskId, tags) =>
    set((s) => startPomodoroChange(s, { task, projectId, taskId, tags }, Date.now())),
  stopPomodoro: () => set((s) => stopPomodoroChange(s, Date.now())),
});
