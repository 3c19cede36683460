// The focus countdown, one second at a time. The engine's tick calls this;
// keeping it pure lets the phase machine be tested without timers.

import type { PomodoroConfig, PomodoroState } from '../store/records';

export type { PomodoroConfig, PomodoroState };

export interface FocusPhase {
  pomodoroState: PomodoroState;
  pomodoroTimeLeft: number;
}

/**
 * Phases switch when the countdown would reach 0, so the last value shown is 1
 * and each phase lasts exactly its length in seconds.
 */
export function advanceFocusPhase(phase: FocusPhase, config: PomodoroConfig): FocusPhase {
  const { pomodoroState, pomodoroTimeLeft } = phase;
  if (pomodoroState === 'idle') return phase;
  if (pomodoroTimeLeft <= 1) {
    return pomodoroState === 'work'
      ? { pomodoroState: 'break', pomodoroTimeLeft: config.breakLength * 60 }
      : { pomodoroState: 'work', pomodoroTimeLeft: config.workLength * 60 };
  }
  return { pomodoroState, pomodoroTimeLeft: pomodoroTimeLeft - 1 };
}
