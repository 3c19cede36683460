import { beforeEach, describe, expect, it, vi } from 'vitest';
import { appStore } from '../store/app-store';
import type { ActiveEvent } from '../store/records';
import { buildEntry, buildProject, buildRule } from '../testing/builders';
import { resetAppStore, storedDocument } from '../testing/store-reset';

const NOW = Date.UTC(2025, 2, 7, 10, 0, 0);
const gap = {
  gapSeconds: 9 * 3600 + 61,
  startTime: '2025-03-07T00:58:59.000Z',
  endTime: '2025-03-07T10:00:00.000Z',
};
const live = (over: Partial<ActiveEvent> = {}): ActiveEvent => ({
  application: 'Code',
  windowTitle: 'main.ts',
  category: 'development',
  startTime: new Date(NOW - 3000),
  durationSeconds: 3,
  ...over,
});

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
  resetAppStore();
  return () => vi.useRealTimers();
});

const s = () => appStore.getState();

describe('toggleTracking', () => {
  it('flips only the flag; the live event stays', () => {
    const event = live();
    appStore.setState({ activeEvent: event });
    s().toggleTracking();
    expect(s().isTracking).toBe(false);
    s().toggleTracking();
    expect(s().isTracking).toBe(true);
    expect(s().activeEvent).toBe(event);
  });
});

describe('addContextSwitch', () => {
  it('puts the newest first with a cs_ id and keeps at most 2,000', () => {
    for (let i = 0; i < 2001; i++) {
      s().addContextSwitch({ timestamp: '2025-03-07T10:00:00.000Z', fromApp: `a${i}`, toApp: 'b' });
    }
    const list = s().contextSwitches;
    expect(list).toHaveLength(2000);
    expect(list[0]!.fromApp).toBe('a2000');
    expect(list[1999]!.fromApp).toBe('a1');
    expect(list[0]!.id).toMatch(new RegExp(`^cs_${NOW}_[0-9a-z]{1,5}$`));
  });
});

describe('rules', () => {
  it('addRule appends an ignoring rule by default; the same name twice gives two', () => {
    s().addRule('Spotify');
    s().addRule('Spotify', 'obfuscate_window_title');
    expect(s().rules).toEqual([
      {
        id: `r_${NOW}`,
        appName: 'Spotify',
        category: 'untracked',
        action: 'ignore_entirely',
        priority: 50,
      },
      {
        id: `r_${NOW}`,
        appName: 'Spotify',
        category: 'untracked',
        action: 'obfuscate_window_title',
        priority: 50,
      },
    ]);
    expect(storedDocument()?.state.rules).toHaveLength(2);
  });

  it('updateRuleAction and removeRule touch only the rule with that id', () => {
    const a = buildRule({ id: 'r_1' });
    const b = buildRule({ id: 'r_2' });
    appStore.setState({ rules: [a, b] });
    s().updateRuleAction('r_2', 'track_all');
    expect(s().rules).toEqual([a, { ...b, action: 'track_all' }]);
    s().updateRuleAction('r_9', 'categorize');
    s().removeRule('r_9');
    expect(s().rules).toHaveLength(2);
    s().removeRule('r_1');
    expect(s().rules.map((r) => r.id)).toEqual(['r_2']);
  });
});

describe('triggerEvent', () => {
  it('closes even a 3 s event into a 1-minute entry, with no context switch', () => {
    appStore.setState({ activeEvent: live(), isTracking: false });
    s().triggerEvent('Slack', 'general', 'communication');
    expect(s().entries).toEqual([
      expect.objectContaining({ application: 'Code', durationMinutes: 1, userVerified: false }),
    ]);
    expect(s().contextSwitches).toEqual([]);
    expect(s().isTracking).toBe(true);
    expect(s().activeEvent).toEqual({
      application: 'Slack',
      windowTitle: 'general',
      category: 'communication',
      startTime: new Date(NOW),
      durationSeconds: 0,
    });
  });

  it('merges into an entry of the same window', () => {
    const old = buildEntry({ id: 't_old', durationMinutes: 4, userVerified: true });
    appStore.setState({ activeEvent: live(), entries: [buildEntry({ windowTitle: 'x' }), old] });
    s().triggerEvent('Slack', 'general', 'communication');
    expect(s().entries[0]).toMatchObject({ id: 't_old', durationMinutes: 5, userVerified: false });
  });

  it.each([
    ['the given project wins', 'p_given', [buildProject({ id: 'p_1', name: 'slack' })], 'p_given'],
    ['a name match', undefined, [buildProject({ id: 'p_1', name: 'General' })], 'p_1'],
    [
      'a keyword match',
      undefined,
      [buildProject({ id: 'p_2', name: 'X', keywords: ['gen'] })],
      'p_2',
    ],
    [
      'an empty keyword matches nothing',
      undefined,
      [buildProject({ name: 'X', keywords: [''] })],
      undefined,
    ],
    ['no match', undefined, [buildProject({ name: 'X' })], undefined],
  ])('project: %s', (_name, given, projects, expected) => {
    appStore.setState({ projects });
    s().triggerEvent('Slack', 'general', 'communication', given);
    expect(s().activeEvent?.projectId).toBe(expected);
  });
});

describe('resolveAfk', () => {
  it('writes the away entry, adds the seconds and resumes tracking', () => {
    appStore.setState({
      afkDurationSeconds: 150,
      afkModalOpen: true,
      isTracking: false,
      totalSecondsToday: 10,
    });
    s().resolveAfk('Lunch', false);
    expect(s().entries).toEqual([
      {
        id: `e_${NOW}`,
        startTime: '2025-03-07T09:57:30.000Z',
        endTime: '2025-03-07T10:00:00.000Z',
        durationMinutes: 3,
        application: 'AFK',
        windowTitle: 'Lunch',
        category: 'break',
        status: 'active',
        isBillable: false,
        userVerified: true,
      },
    ]);
    expect(s()).toMatchObject({ totalSecondsToday: 160, afkModalOpen: false, isTracking: true });
  });
});

describe('resolveRecovery', () => {
  it.each<[string, string | null, string | undefined, boolean | undefined, object | null]>([
    ['discarding', null, undefined, undefined, null],
    ['an empty title', '', undefined, undefined, null],
    [
      '"Offline" without a project',
      'Offline',
      undefined,
      undefined,
      { windowTitle: 'Offline', isBillable: false },
    ],
    ['a typed "discard" is a reason', 'discard', undefined, undefined, { windowTitle: 'discard' }],
    ['a chosen project', 'Call', 'p_1', undefined, { windowTitle: 'Call', projectId: 'p_1' }],
    ['a billable flag', 'Call', undefined, true, { isBillable: true }],
  ])('%s', (_name, title, projectId, isBillable, expected) => {
    const other = buildEntry({ application: 'Odzyskana sesja', windowTitle: 'Offline' });
    appStore.setState({
      sessionRecoveryData: gap,
      isTracking: false,
      totalSecondsToday: 100,
      entries: [other],
    });
    s().resolveRecovery(title, projectId, isBillable);
    expect(s().sessionRecoveryData).toBeNull();
    expect(s().isTracking).toBe(true);
    if (expected === null) {
      expect(s().entries).toEqual([other]);
      expect(s().totalSecondsToday).toBe(100);
      return;
    }
    const entry = {
      id: `e_${NOW}`,
      startTime: gap.startTime,
      endTime: gap.endTime,
      durationMinutes: 541,
      application: 'Odzyskana sesja',
      windowTitle: title,
      category: 'untracked',
      status: 'active',
      isBillable: false,
      userVerified: true,
      ...(projectId === undefined ? {} : { projectId }),
      ...expected,
    };
    // Never merged, even with an entry of the same name.
    expect(s().entries).toEqual([entry, other]);
    expect(Object.keys(s().entries[0]!)).toEqual(Object.keys(entry));
    expect(s().totalSecondsToday).toBe(100 + gap.gapSeconds);
  });

  it('changes nothing without a finding', () => {
    appStore.setState({ isTracking: false });
    s().resolveRecovery('Call');
    expect(s().isTracking).toBe(false);
    expect(s().entries).toEqual([]);
  });
});
