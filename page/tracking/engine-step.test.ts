import { describe, expect, it } from 'vitest';
import type { ActiveEvent, Project, TimeEntry, TrackingRule } from '../store/records';
import {
  applyWindowAnswer,
  countSecond,
  type Interruption,
  type PollContext,
  type TrackerState,
} from './engine-step';

const T0 = Date.UTC(2025, 2, 7, 9, 0, 0);
const at = (seconds: number) => T0 + seconds * 1000;
const ids = { now: () => 1741338000000, random: () => 0.5 };
const context = (over: Partial<PollContext> = {}): PollContext => ({
  rules: [],
  projects: [],
  ids,
  ...over,
});

const event = (over: Partial<ActiveEvent> = {}): ActiveEvent => ({
  application: 'Code',
  windowTitle: 'main.ts',
  category: 'development',
  startTime: new Date(T0),
  durationSeconds: 100,
  ...over,
});

const entry = (over: Partial<TimeEntry>): TimeEntry => ({
  id: 't_1_a',
  startTime: '2025-03-06T08:00:00.000Z',
  endTime: '2025-03-06T09:00:00.000Z',
  durationMinutes: 60,
  application: 'Code',
  windowTitle: 'main.ts',
  category: 'development',
  status: 'active',
  isBillable: true,
  userVerified: true,
  ...over,
});

const state = (over: Partial<TrackerState> = {}): TrackerState => ({
  activeEvent: event(),
  entries: [],
  totalSecondsToday: 500,
  interruption: null,
  ...over,
});

const win = (application: string, window_title: string) => ({ application, window_title });
const pending = (seconds: number, counted: number): Interruption => ({ at: at(seconds), counted });
const rule = (appName: string, action: TrackingRule['action']): TrackingRule => ({
  id: 'r_' + appName,
  appName,
  category: 'untracked',
  action,
  priority: 50,
});

describe('the event step', () => {
  it.each<{
    name: string;
    before: Partial<TrackerState>;
    answer: ReturnType<typeof win>;
    now: number;
    seconds: number | null;
    total: number;
    interruption: Interruption | null;
  }>([
    {
      name: 'same window, nothing pending',
      before: {},
      answer: win('Code', 'main.ts'),
      now: at(200),
      seconds: 100,
      total: 500,
      interruption: null,
    },
    {
      name: 'same window after an excursion gives back the counted seconds',
      before: { interruption: pending(180, 12) },
      answer: win('Code', 'main.ts'),
      now: at(192.9),
      seconds: 88,
      total: 488,
      interruption: null,
    },
    {
      name: 'another window first seen starts the hold and keeps counting',
      before: {},
      answer: win('Slack', 'general'),
      now: at(200),
      seconds: 100,
      total: 500,
      interruption: pending(200, 0),
    },
    {
      name: 'another window at exactly 25.0 s is still held',
      before: { interruption: pending(200, 25) },
      answer: win('Slack', 'general'),
      now: at(225),
      seconds: 100,
      total: 500,
      interruption: pending(200, 25),
    },
    {
      name: 'a return after a pause takes back only the counted seconds',
      before: { interruption: pending(200, 3) },
      answer: win('Code', 'main.ts'),
      now: at(200 + 3600),
      seconds: 97,
      total: 497,
      interruption: null,
    },
    {
      name: 'never below zero',
      before: { interruption: pending(200, 30), totalSecondsToday: 10 },
      answer: win('Code', 'main.ts'),
      now: at(240),
      seconds: 70,
      total: 0,
      interruption: null,
    },
  ])('$name', ({ before, answer, now, seconds, total, interruption }) => {
    const s = state(before);
    const r = applyWindowAnswer(s, answer, context(), now);
    expect(r.activeEvent?.durationSeconds ?? null).toBe(seconds);
    expect(r.activeEvent?.startTime).toEqual(s.activeEvent?.startTime);
    expect(r.totalSecondsToday).toBe(total);
    expect(r.interruption).toEqual(interruption);
    expect(r.entries).toBe(s.entries);
    expect(r.contextSwitch).toBeNull();
  });

  it('same window with nothing pending changes nothing at all', () => {
    const s = state();
    const r = applyWindowAnswer(s, win('Code', 'main.ts'), context(), at(300));
    expect(r.activeEvent).toBe(s.activeEvent);
  });

  it('another window at 25.5 s is accepted: the held seconds go back, A closes, B opens', () => {
    const s = state({
      interruption: pending(200, 25),
      activeEvent: event({ durationSeconds: 125 }),
    });
    const r = applyWindowAnswer(s, win('Slack', 'general'), context(), at(225.5));
    expect(r.totalSecondsToday).toBe(475);
    expect(r.interruption).toBeNull();
    expect(r.entries).toEqual([
      {
        id: 't_1741338000000_i',
        startTime: '2025-03-07T09:00:00.000Z',
        endTime: '2025-03-07T09:03:45.500Z',
        durationMinutes: 1,
        application: 'Code',
        windowTitle: 'main.ts',
        category: 'development',
        status: 'active',
        isBillable: true,
        userVerified: false,
      },
    ]);
    expect(r.contextSwitch).toEqual({
      timestamp: '2025-03-07T09:03:45.500Z',
      fromApp: 'Code',
      toApp: 'Slack',
    });
    expect(r.activeEvent).toEqual({
      application: 'Slack',
      windowTitle: 'general',
      category: 'communication',
      startTime: new Date(at(225.5)),
      durationSeconds: 0,
    });
  });

  it.each([
    [15, 0],
    [16, 1],
    [119, 1],
    [120, 2],
  ])('an event of %i s left for an ignored window gives %i minutes', (seconds, minutes) => {
    const s = state({
      activeEvent: event({ durationSeconds: seconds }),
      interruption: pending(1, 0),
    });
    const r = applyWindowAnswer(
      s,
      win('Spotify', 'song'),
      context({ rules: [rule('spotify', 'ignore_entirely')] }),
      at(300),
    );
    expect(r.activeEvent).toBeNull();
    expect(r.interruption).toBeNull();
    expect(r.totalSecondsToday).toBe(500);
    expect(r.contextSwitch).toBeNull();
    expect(r.entries.map((e) => e.durationMinutes)).toEqual(minutes ? [minutes] : []);
  });

  it.each([
    ['a 15 s event is dropped', 41, []],
    ['a 16 s event is closed', 42, [1]],
  ])('on an accepted switch %s; the switch of application is recorded', (_n, secs, minutes) => {
    const s = state({
      activeEvent: event({ durationSeconds: secs }),
      interruption: pending(0, 26),
    });
    const r = applyWindowAnswer(s, win('Slack', 'x'), context(), at(26));
    expect(r.entries.map((e) => e.durationMinutes)).toEqual(minutes);
    expect(r.totalSecondsToday).toBe(500 - 26);
    expect(r.contextSwitch).toMatchObject({ fromApp: 'Code', toApp: 'Slack' });
  });

  it('merges into the first entry of the same window that day and moves it to the front', () => {
    const sameDay = { startTime: '2025-03-07T07:00:00.000Z', endTime: '2025-03-07T08:00:00.000Z' };
    const older = entry({
      id: 't_old',
      projectId: 'p_1',
      isBillable: false,
      phaseIdx: 2,
      ...sameDay,
    });
    const other = entry({ id: 't_other', windowTitle: 'other.ts' });
    const twin = entry({ id: 't_twin', durationMinutes: 5, ...sameDay });
    const s = state({
      entries: [other, older, twin],
      activeEvent: event({ durationSeconds: 200, projectId: 'p_2', category: 'other' }),
      interruption: pending(200, 26),
    });
    const r = applyWindowAnswer(s, win('Slack', 'x'), context(), at(226));
    expect(r.entries).toEqual([
      {
        ...older,
        endTime: '2025-03-07T09:03:46.000Z',
        durationMinutes: 60 + 2,
        userVerified: false,
      },
      other,
      twin,
    ]);
  });

  it('a title change in the same application is a held switch without a context switch', () => {
    const s = state({ interruption: pending(0, 26) });
    const r = applyWindowAnswer(s, win('Code', 'other.ts'), context(), at(26));
    expect(r.contextSwitch).toBeNull();
    expect(r.activeEvent).toMatchObject({ application: 'Code', windowTitle: 'other.ts' });
    expect(r.entries).toHaveLength(1);
  });

  it('with no current event a window opens at once, classified on the raw texts', () => {
    const projects = [{ id: 'p_7', name: 'Sklep', client: '' } as Project];
    const r = applyWindowAnswer(
      state({ activeEvent: null }),
      win('Google Chrome', 'Sklep – GitHub'),
      context({ projects }),
      at(2),
    );
    expect(r.activeEvent).toEqual({
      application: 'Google Chrome',
      windowTitle: 'Sklep – GitHub',
      category: 'productivity',
      projectId: 'p_7',
      startTime: new Date(at(2)),
      durationSeconds: 0,
    });
    expect(r.contextSwitch).toBeNull();
  });

  it('records empty texts under their fallbacks, but tests them as empty', () => {
    const rules = [rule('system', 'ignore_entirely'), rule('unknown', 'ignore_entirely')];
    const projects = [{ id: 'p_1', name: 'System', client: '' } as Project];
    const r = applyWindowAnswer(
      state({ activeEvent: null }),
      win('', ''),
      context({ rules, projects }),
      at(2),
    );
    expect(r.activeEvent).toEqual({
      application: 'System',
      windowTitle: 'Unknown Window',
      category: 'other',
      startTime: new Date(at(2)),
      durationSeconds: 0,
    });
  });

  it('a hidden title becomes its own event; the category and project still see the real title', () => {
    const rules = [rule('bank', 'obfuscate_window_title')];
    const projects = [{ id: 'p_1', name: 'konto', client: '' } as Project];
    const s = state({
      activeEvent: event({ application: 'Firefox', windowTitle: 'Bank – konto' }),
    });
    const first = applyWindowAnswer(
      s,
      win('Firefox', 'Bank – konto'),
      context({ rules, projects }),
      at(200),
    );
    expect(first.interruption).toEqual(pending(200, 0));
    const held = { ...first, interruption: pending(200, 26) };
    const r = applyWindowAnswer(
      held,
      win('Firefox', 'Bank – konto'),
      context({ rules, projects }),
      at(226),
    );
    expect(r.entries[0]).toMatchObject({ windowTitle: 'Bank – konto' });
    expect(r.activeEvent).toMatchObject({
      application: 'Firefox',
      windowTitle: 'Ukryty tytuł okna (Prywatne)',
      category: 'research',
      projectId: 'p_1',
    });
    expect(r.contextSwitch).toBeNull();
  });

  it.each([
    ['its own window', win('qtwebengineprocess', 'OSTREV'), []],
    ['a window with the name in the application', win('Ostrev Helper', 'x'), []],
    ['an ignoring rule', win('KeePass', 'vault'), [rule('keepass', 'ignore_entirely')]],
  ])('%s closes the event at once and opens none', (_name, answer, rules) => {
    const s = state({ activeEvent: event({ durationSeconds: 40 }) });
    const r = applyWindowAnswer(s, answer, context({ rules }), at(300));
    expect(r.activeEvent).toBeNull();
    expect(r.entries).toHaveLength(1);
    expect(r.contextSwitch).toBeNull();
    const again = applyWindowAnswer(r, answer, context({ rules }), at(302));
    expect(again.activeEvent).toBeNull();
    expect(again.entries).toBe(r.entries);
  });

  it.each([
    ['15 s: dropped', 15, 0],
    ['16 s: closed', 16, 1],
  ])('an ignored window during a held switch, event of %s, takes nothing back', (_n, secs, n) => {
    const s = state({
      activeEvent: event({ durationSeconds: secs }),
      interruption: pending(280, 20),
    });
    const r = applyWindowAnswer(
      s,
      win('KeePass', 'vault'),
      context({ rules: [rule('vault', 'ignore_entirely')] }),
      at(300),
    );
    expect(r.interruption).toBeNull();
    expect(r.totalSecondsToday).toBe(500);
    expect(r.activeEvent).toBeNull();
    expect(r.entries).toHaveLength(n);
    expect(r.entries[0]?.durationMinutes).toBe(n === 1 ? 1 : undefined);
    expect(r.contextSwitch).toBeNull();
  });

  it('A, then B, then C within the hold: C is accepted and B leaves no trace', () => {
    let s: TrackerState = state();
    s = applyWindowAnswer(s, win('Slack', 'b'), context(), at(200));
    s = { ...s, interruption: { ...s.interruption!, counted: 26 } };
    s = applyWindowAnswer(s, win('Discord', 'c'), context(), at(210));
    const r = applyWindowAnswer(s, win('Discord', 'c'), context(), at(226));
    expect(r.activeEvent).toMatchObject({ application: 'Discord' });
    expect(r.contextSwitch).toMatchObject({ fromApp: 'Code', toApp: 'Discord' });
  });
});

describe('counting a second', () => {
  it.each<
    [
      string,
      boolean,
      ActiveEvent | null,
      Interruption | null,
      number,
      number | null,
      Interruption | null,
    ]
  >([
    ['tracking with an event', true, event(), null, 501, 101, null],
    ['tracking while a switch is held', true, event(), pending(0, 4), 501, 101, pending(0, 5)],
    ['tracking off', false, event(), pending(0, 4), 500, 100, pending(0, 4)],
    ['no event', true, null, null, 500, null, null],
  ])('%s', (_name, isTracking, activeEvent, interruption, total, seconds, after) => {
    const r = countSecond({ activeEvent, totalSecondsToday: 500, interruption }, isTracking);
    expect(r.totalSecondsToday).toBe(total);
    expect(r.activeEvent?.durationSeconds ?? null).toBe(seconds);
    expect(r.interruption).toEqual(after);
  });
});
