import { describe, expect, it } from 'vitest';
import { advanceFocusPhase, type PomodoroConfig } from './phase';
import {
  focusEntry,
  startPomodoroChange,
  stopPomodoroChange,
  togglePomodoroChange,
  pomodoroConfigChange,
  type FocusFields,
  type FocusStart,
} from './session';

const DEFAULT_POMODORO_CONFIG: PomodoroConfig = { workLength: 25, breakLength: 5 };
const T0 = Date.UTC(2024, 4, 6, 8, 0, 0, 0);

function idle(config: PomodoroConfig = DEFAULT_POMODORO_CONFIG): FocusFields {
  return {
    pomodoroConfig: config,
    pomodoroState: 'idle',
    pomodoroTimeLeft: config.workLength * 60,
    pomodoroTask: '',
    pomodoroTags: [],
    isPomodoroModalOpen: false,
    isTracking: false,
    entries: [],
  };
}

/** A session run against a fake clock: each tick is one second of it. */
class Session {
  s: FocusFields;
  now = T0;
  constructor(config?: PomodoroConfig) {
    this.s = idle(config);
  }
  apply(change: Partial<FocusFields>) {
    this.s = { ...this.s, ...change };
  }
  start(start: FocusStart) {
    this.apply(startPomodoroChange(this.s, start, this.now));
  }
  tick(n = 1) {
    for (let i = 0; i < n; i++) {
      this.now += 1000;
      this.apply(advanceFocusPhase(this.s, this.s.pomodoroConfig));
    }
  }
  toggle() {
    this.apply(togglePomodoroChange(this.s, this.now));
  }
}

describe('countdown', () => {
  it.each([
    // state, left, config, next state, next left
    ['work', 1500, { workLength: 25, breakLength: 5 }, 'work', 1499],
    ['work', 2, { workLength: 25, breakLength: 5 }, 'work', 1],
    ['work', 1, { workLength: 25, breakLength: 5 }, 'break', 300],
    ['work', 0, { workLength: 25, breakLength: 5 }, 'break', 300],
    ['break', 1, { workLength: 25, breakLength: 5 }, 'work', 1500],
    ['break', 1, { workLength: 1, breakLength: 2 }, 'work', 60],
    ['work', 1, { workLength: 1, breakLength: 2 }, 'break', 120],
    ['idle', 1500, { workLength: 25, breakLength: 5 }, 'idle', 1500],
    ['idle', 1, { workLength: 25, breakLength: 5 }, 'idle', 1],
  ] as const)('%s at %i s -> %s', (state, left, config, nextState, nextLeft) => {
    expect(advanceFocusPhase({ pomodoroState: state, pomodoroTimeLeft: left }, config)).toEqual({
      pomodoroState: nextState,
      pomodoroTimeLeft: nextLeft,
    });
  });

  it.each([
    [{ workLength: 25, breakLength: 5 }],
    [{ workLength: 1, breakLength: 1 }],
    [{ workLength: 2, breakLength: 3 }],
  ])('work and break alternate with the configured lengths %o', (config) => {
    const run = new Session(config);
    run.start({ task: 'Szkic' });
    const seen: string[] = [];
    let last = run.s.pomodoroTimeLeft;
    let phaseStart = 0;
    let smallest = Infinity;
    for (let t = 1; t <= (config.workLength * 2 + config.breakLength) * 60; t++) {
      const before = run.s.pomodoroState;
      run.tick();
      smallest = Math.min(smallest, run.s.pomodoroTimeLeft);
      if (run.s.pomodoroState !== before) {
        seen.push(`${before}:${t - phaseStart}s`);
        phaseStart = t;
        expect(last).toBe(1);
      }
      last = run.s.pomodoroTimeLeft;
    }
    expect(seen).toEqual([
      `work:${config.workLength * 60}s`,
      `break:${config.breakLength * 60}s`,
      `work:${config.workLength * 60}s`,
    ]);
    expect(smallest).toBe(1);
    // Phases that run out write nothing.
    expect(run.s.entries).toEqual([]);
  });
});

describe('stopping with the pill', () => {
  it.each([
    // label, task, project, task id, tags, seconds run, expected minutes (null: no entry)
    ['30 s of work', 'Szkic UI', 'p_1', 't-1', ['g-1'], 30, 0],
    ['59 s of work', 'Szkic UI', undefined, undefined, [], 59, 0],
    ['60 s of work', 'Szkic UI', 'p_1', undefined, undefined, 60, 1],
    ['1499 s of work', 'Szkic UI', 'p_1', 't-1', ['g-1', 'g-2'], 1499, 24],
    ['second work phase, 10 s in', 'Szkic UI', 'p_1', 't-1', [], 1800 + 10, 0],
    ['second work phase, 125 s in', 'Szkic UI', 'p_1', 't-1', [], 1800 + 125, 2],
    ['work without a task', '', 'p_1', 't-1', [], 600, null],
    ['work at once, no time passed', 'Szkic UI', 'p_1', 't-1', [], 0, null],
    ['break', 'Szkic UI', 'p_1', 't-1', ['g-1'], 1500 + 20, null],
  ] as const)('%s', (_label, task, projectId, taskId, tags, seconds, minutes) => {
    const run = new Session();
    run.start({ task, projectId, taskId, tags: tags as string[] | undefined });
    run.tick(seconds);
    const phaseSeconds = 1500 - run.s.pomodoroTimeLeft;
    run.toggle();

    expect(run.s).toMatchObject({
      pomodoroState: 'idle',
      pomodoroTimeLeft: 1500,
      pomodoroTask: '',
      pomodoroProjectId: undefined,
      isTracking: true,
    });
    // The next start replaces these; stopping leaves them.
    expect(run.s.pomodoroTaskId).toBe(taskId);
    expect(run.s.pomodoroTags).toEqual(tags ?? []);

    if (minutes === null) {
      expect(run.s.entries).toEqual([]);
      return;
    }
    expect(run.s.entries).toHaveLength(1);
    const entry = run.s.entries[0];
    const expected: Record<string, unknown> = {
      id: `p_${run.now}`,
      startTime: new Date(run.now - phaseSeconds * 1000).toISOString(),
      endTime: new Date(run.now).toISOString(),
      durationMinutes: minutes,
      application: 'Deep Work',
      windowTitle: task,
      category: 'work',
      status: 'idle',
      isBillable: false,
      userVerified: false,
      tags: tags ?? [],
    };
    if (projectId !== undefined) expected.projectId = projectId;
    if (taskId !== undefined) expected.taskId = taskId;
    expect(entry).toEqual(expected);
    // Absent fields are left out, not written as undefined.
    expect(Object.keys(entry).sort()).toEqual(Object.keys(expected).sort());
    expect(entry.startTime).toHaveLength(24);
  });

  it('puts the entry in front of the existing ones and never merges it', () => {
    const run = new Session();
    const older = { ...focusEntryFixture(), id: 'p_1', windowTitle: 'Szkic UI' };
    run.apply({ entries: [older] });
    run.start({ task: 'Szkic UI' });
    run.tick(120);
    run.toggle();
    expect(run.s.entries.map((e) => e.id)).toEqual([`p_${run.now}`, 'p_1']);
    expect(run.s.entries[1]).toBe(older);
  });

  it('opens the dialog when idle and changes nothing else', () => {
    const s = idle();
    expect(togglePomodoroChange(s, T0)).toEqual({ isPomodoroModalOpen: true });
  });
});

describe('starting', () => {
  it('sets up a work phase, closes the dialog and switches tracking on', () => {
    const s = { ...idle({ workLength: 1, breakLength: 1 }), isPomodoroModalOpen: true };
    expect(startPomodoroChange(s, { task: 'Raport' }, T0)).toEqual({
      pomodoroState: 'work',
      pomodoroTask: 'Raport',
      pomodoroProjectId: undefined,
      pomodoroTaskId: undefined,
      pomodoroTags: [],
      pomodoroTimeLeft: 60,
      isPomodoroModalOpen: false,
      isTracking: true,
    });
  });

  it('over a running work phase records the old phase first', () => {
    const run = new Session();
    run.start({ task: 'Stare', projectId: 'p_1', taskId: 't-1', tags: ['g-1'] });
    run.tick(200);
    run.start({ task: 'Nowe', projectId: 'p_2' });

    expect(run.s.entries).toHaveLength(1);
    expect(run.s.entries[0]).toMatchObject({
      windowTitle: 'Stare',
      durationMinutes: 3,
      projectId: 'p_1',
      taskId: 't-1',
      tags: ['g-1'],
    });
    expect(run.s).toMatchObject({
      pomodoroState: 'work',
      pomodoroTimeLeft: 1500,
      pomodoroTask: 'Nowe',
      pomodoroProjectId: 'p_2',
      pomodoroTaskId: undefined,
      pomodoroTags: [],
    });

    // Only the new session's time goes into the next entry.
    run.tick(90);
    run.toggle();
    expect(run.s.entries.map((e) => [e.windowTitle, e.durationMinutes])).toEqual([
      ['Nowe', 1],
      ['Stare', 3],
    ]);
  });

  it.each([
    ['a break', 1500 + 30],
    ['a work phase without a task', 100],
  ])('over %s writes nothing', (_label, seconds) => {
    const run = new Session();
    run.start({ task: seconds > 1500 ? 'Stare' : '' });
    run.tick(seconds);
    run.start({ task: 'Nowe' });
    expect(run.s.entries).toEqual([]);
    expect(run.s.pomodoroState).toBe('work');
    expect(run.s.pomodoroTimeLeft).toBe(1500);
  });
});

describe('stopPomodoro and setPomodoroConfig', () => {
  it('stop returns to idle with a full work phase and keeps the elapsed work', () => {
    const run = new Session();
    run.start({ task: 'Szkic', projectId: 'p_1' });
    run.tick(150);
    run.apply(stopPomodoroChange(run.s, run.now));
    expect(run.s).toMatchObject({ pomodoroState: 'idle', pomodoroTimeLeft: 1500 });
    expect(run.s.entries.map((e) => e.durationMinutes)).toEqual([2]);
  });

  it('stop in a break records nothing', () => {
    const run = new Session();
    run.start({ task: 'Szkic' });
    run.tick(1505);
    expect(stopPomodoroChange(run.s, run.now)).toEqual({
      pomodoroState: 'idle',
      pomodoroTimeLeft: 1500,
    });
  });

  it('config sets both lengths, used by the next phases', () => {
    const run = new Session();
    run.apply(pomodoroConfigChange(1, 2));
    expect(run.s.pomodoroConfig).toEqual({ workLength: 1, breakLength: 2 });
    run.start({ task: 'Szkic' });
    expect(run.s.pomodoroTimeLeft).toBe(60);
    run.tick(60);
    expect(run.s).toMatchObject({ pomodoroState: 'break', pomodoroTimeLeft: 120 });
  });
});

function focusEntryFixture() {
  const s: FocusFields = {
    ...idle(),
    pomodoroState: 'work',
    pomodoroTimeLeft: 1440,
    pomodoroTask: 'x',
  };
  return focusEntry(s, T0)!;
}
