import { appStore } from './app-store';
import { setIdSource, systemIdSource } from './record-ids';
import type { SyncedReport, TimeEntry } from './records';
import { defaultFields } from './store-fields';
import type { AppFields, AppState } from './store-types';
import {
  buildClient,
  buildEntry,
  buildInvoice,
  buildProject,
  buildReport,
} from '../testing/builders';
import { resetAppStore, storedDocument } from '../testing/store-reset';

const NOW = new Date('2025-03-07T10:00:00.000Z');
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(NOW);
  setIdSource({ now: () => NOW.getTime(), random: () => 0.123456789 });
  resetAppStore();
});
afterEach(() => {
  vi.useRealTimers();
  setIdSource(systemIdSource);
});

const A = buildEntry({ id: 'A', durationMinutes: 30, isBillable: true });
const B = buildEntry({ id: 'B', durationMinutes: 10, startTime: '2025-03-01T08:00:00.000Z' });
const OLD = buildEntry({ id: 'OLD', durationMinutes: 45, isBillable: true });
const OTHER = buildEntry({ id: 'OTHER', durationMinutes: 5 });
const REPORT = buildReport({ entries: [OLD, OTHER] });
const SEED: Partial<AppFields> = {
  entries: [A, B],
  syncedReports: [REPORT],
  totalSecondsToday: 600,
};
const P1 = buildProject({ id: 'p_1', name: 'Jeden', phases: ['A', 'B'], hourlyRate: 100 });
const C1 = buildClient({ id: 'c1', name: 'Firma' });

type Case = [string, Partial<AppFields>, (a: AppState) => void, Partial<AppFields>];

const patched = (r: SyncedReport, entries: TimeEntry[]) => ({ ...r, entries });

it.each<Case>([
  [
    'deleteEntry lowers today by its minutes, not below 0',
    SEED,
    (a) => a.deleteEntry('A'),
    { entries: [B], totalSecondsToday: 0 },
  ],
  [
    'deleteEntry of an earlier day lowers today too',
    SEED,
    (a) => a.deleteEntry('B'),
    { entries: [A], totalSecondsToday: 0 },
  ],
  [
    'deleteEntry keeps the rest of the total',
    { ...SEED, totalSecondsToday: 4000 },
    (a) => a.deleteEntry('A'),
    { entries: [B], totalSecondsToday: 2200 },
  ],
  ['deleteEntry of an unknown id changes nothing', SEED, (a) => a.deleteEntry('X'), SEED],
  ['deleteEntry does not reach archived entries', SEED, (a) => a.deleteEntry('OLD'), SEED],
  [
    'acceptEntry verifies a live entry',
    SEED,
    (a) => a.acceptEntry('B'),
    { entries: [A, { ...B, userVerified: true }] },
  ],
  ['acceptEntry on an archived entry changes nothing', SEED, (a) => a.acceptEntry('OLD'), SEED],
  [
    'updateEntryBillable reaches inside the archive',
    SEED,
    (a) => a.updateEntryBillable('OLD', false),
    { entries: [A, B], syncedReports: [patched(REPORT, [{ ...OLD, isBillable: false }, OTHER])] },
  ],
  [
    'updateEntryProject sets the empty text for no project',
    { ...SEED, entries: [{ ...A, projectId: 'p_1' }, B] },
    (a) => a.updateEntryProject('A', ''),
    { entries: [{ ...A, projectId: '' }, B] },
  ],
  [
    'updateEntryPhase sets the phase live and archived',
    {
      ...SEED,
      syncedReports: [
        REPORT,
        buildReport({ date: '2025-03-01T10:00:00.000Z', entries: [{ ...A }] }),
      ],
    },
    (a) => a.updateEntryPhase('A', 1),
    {
      entries: [{ ...A, phaseIdx: 1 }, B],
      syncedReports: [
        REPORT,
        buildReport({ date: '2025-03-01T10:00:00.000Z', entries: [{ ...A, phaseIdx: 1 }] }),
      ],
    },
  ],
  [
    'massUpdateBillable sets every listed entry everywhere',
    SEED,
    (a) => a.massUpdateBillable(['B', 'OTHER', 'nope'], true),
    {
      entries: [A, { ...B, isBillable: true }],
      syncedReports: [patched(REPORT, [OLD, { ...OTHER, isBillable: true }])],
    },
  ],
  [
    'an entry update with an unknown id changes no value',
    SEED,
    (a) => a.updateEntryBillable('X', false),
    SEED,
  ],
  [
    'clearAllEntries leaves the live event and today’s total',
    {
      ...SEED,
      contextSwitches: [{ id: 'cs', timestamp: NOW.toISOString(), fromApp: 'a', toApp: 'b' }],
      activeEvent: {
        application: 'Code',
        windowTitle: 't',
        category: 'development',
        startTime: NOW,
        durationSeconds: 9,
      },
      projects: [P1],
    },
    (a) => a.clearAllEntries(),
    {
      entries: [],
      contextSwitches: [],
      syncedReports: [],
      totalSecondsToday: 600,
      projects: [P1],
      activeEvent: {
        application: 'Code',
        windowTitle: 't',
        category: 'development',
        startTime: NOW,
        durationSeconds: 9,
      },
    },
  ],
  [
    'updateProject with only completedPhases keeps the rest',
    { projects: [P1] },
    (a) => a.updateProject('p_1', { completedPhases: [0] }),
    { projects: [{ ...P1, completedPhases: [0] }] },
  ],
  [
    'updateProject replaces a list field whole',
    { projects: [P1] },
    (a) => a.updateProject('p_1', { phases: ['Z'] }),
    { projects: [{ ...P1, phases: ['Z'] }] },
  ],
  [
    'updateProject with new phases carries marks and entry phases by name, in one change',
    {
      projects: [{ ...P1, phases: ['A', 'B'], completedPhases: [1, 0] }],
      entries: [{ ...A, projectId: 'p_1', phaseIdx: 1 }],
      syncedReports: [patched(REPORT, [{ ...OLD, projectId: 'p_1', phaseIdx: 0 }])],
    },
    (a) => a.updateProject('p_1', { phases: ['B', 'C'], hourlyRate: undefined }),
    {
      projects: [
        (({ hourlyRate: _rate, ...rest }) => ({
          ...rest,
          phases: ['B', 'C'],
          completedPhases: [0],
        }))(P1),
      ],
      entries: [{ ...A, projectId: 'p_1', phaseIdx: 0 }],
      syncedReports: [patched(REPORT, [{ ...OLD, projectId: 'p_1' }])],
    },
  ],
  [
    'updateProject of an unknown id',
    { projects: [P1] },
    (a) => a.updateProject('p_2', { name: 'x' }),
    { projects: [P1] },
  ],
  [
    'deleteClient leaves its projects with the old name',
    { clients: [C1], projects: [{ ...P1, client: 'Firma', clientId: 'c1' }] },
    (a) => a.deleteClient('c1'),
    { clients: [], projects: [{ ...P1, client: 'Firma', clientId: 'c1' }] },
  ],
  [
    'deleteProject keeps the entries’ project id',
    { projects: [P1], entries: [{ ...A, projectId: 'p_1' }] },
    (a) => a.deleteProject('p_1'),
    { projects: [], entries: [{ ...A, projectId: 'p_1' }] },
  ],
  [
    'deleteInvoice of an unknown id',
    { invoices: [buildInvoice({ id: 'inv1' })] },
    (a) => a.deleteInvoice('inv2'),
    { invoices: [buildInvoice({ id: 'inv1' })] },
  ],
  [
    'updateInvoice',
    { invoices: [buildInvoice({ id: 'inv1' })] },
    (a) => a.updateInvoice('inv1', { ksefStatus: 'submitted' }),
    { invoices: [buildInvoice({ id: 'inv1', ksefStatus: 'submitted' })] },
  ],
  [
    'updateClient',
    { clients: [C1] },
    (a) => a.updateClient('c1', { defaultHourlyRate: 90 }),
    { clients: [{ ...C1, defaultHourlyRate: 90 }] },
  ],
])('%s', (_name, seed, act, expected) => {
  appStore.setState(seed);
  act(appStore.getState());
  const s = appStore.getState();
  const want = { ...defaultFields(), ...seed, ...expected };
  for (const k of Object.keys(want) as (keyof AppFields)[]) expect(s[k], k).toEqual(want[k]);
});

describe('adding records', () => {
  it.each([
    [
      'addProject',
      'projects',
      'p_1741341600000',
      (a: AppState) => a.addProject({ ...P1, id: 'given' } as never),
    ],
    ['addClient', 'clients', 'c1741341600000', (a: AppState) => a.addClient(C1)],
    ['addInvoice', 'invoices', 'inv1741341600000', (a: AppState) => a.addInvoice(buildInvoice())],
  ] as const)('%s appends with a new id as the last key', (_name, list, id, add) => {
    appStore.setState({ [list]: [{ id: 'first' }] } as never);
    add(appStore.getState());
    const records = appStore.getState()[list] as { id: string }[];
    expect(records.map((r) => r.id)).toEqual(['first', id]);
    expect(Object.keys(records[1]!).at(-1)).toBe('id');
  });
});

describe('setters', () => {
  it('an updater receives the value current at the moment of the change', () => {
    const a = appStore.getState();
    a.setTotalSecondsToday(10);
    a.setTotalSecondsToday((t) => t + 5);
    a.setTotalSecondsToday((t) => t + 5);
    a.setEntries((list) => [A, ...list]);
    a.setEntries((list) => [B, ...list]);
    a.setIsTracking((on) => !on);
    expect(appStore.getState()).toMatchObject({
      totalSecondsToday: 20,
      entries: [B, A],
      isTracking: false,
    });
  });

  it('each setter changes its field only', () => {
    const before = appStore.getState();
    before.setBackupDirectory('/mnt/kopie');
    before.setPomodoroTimeLeft((t) => t - 1);
    const after = appStore.getState();
    expect(after.backupDirectory).toBe('/mnt/kopie');
    expect(after.pomodoroTimeLeft).toBe(1499);
    expect(after.entries).toBe(before.entries);
  });

  it('every call is a change that the subscribers see, also one that changes no value', () => {
    const seen = vi.fn();
    const unsubscribe = appStore.subscribe(seen);
    appStore.getState().deleteEntry('nothing');
    appStore.getState().addManualEntry('2025-03-07', 0, 'p_1');
    unsubscribe();
    expect(seen).toHaveBeenCalledTimes(2);
  });
});

describe('small actions', () => {
  it('addManualEntry puts the entry first at 12:00 local time of the day', () => {
    appStore.setState({ entries: [A], totalSecondsToday: 60 });
    appStore.getState().addManualEntry('2025-03-05', 150, 'p_1', 'task-1');
    appStore.getState().addManualEntry('2025-03-07', 30, 'p_1');
    const [today, wednesday] = appStore.getState().entries;
    expect(wednesday).toEqual({
      id: 'manual_1741341600000_4fzzzxjyl',
      startTime: '2025-03-05T11:00:00.000Z',
      endTime: '2025-03-05T13:30:00.000Z',
      durationMinutes: 150,
      application: 'Wpis Ręczny',
      windowTitle: 'Timesheet Entry',
      category: 'work',
      status: 'idle',
      isBillable: true,
      userVerified: true,
      projectId: 'p_1',
      taskId: 'task-1',
    });
    expect('taskId' in today!).toBe(false);
    expect(today!.startTime).toBe('2025-03-07T11:00:00.000Z');
    // Only the entry for today counts into today's total.
    expect(appStore.getState().totalSecondsToday).toBe(60 + 30 * 60);
  });

  it.each([
    ['2025-03-07', 0],
    ['2025-03-07', -15],
    ['2025-03-07', Infinity],
    ['2025-03-07', NaN],
    ['not a day', 30],
  ])('addManualEntry of %s with %d minutes writes nothing and does not throw', (day, minutes) => {
    appStore.setState({ entries: [A] });
    appStore.getState().addManualEntry(day, minutes, 'p_1');
    expect(appStore.getState().entries).toEqual([A]);
    expect(appStore.getState().totalSecondsToday).toBe(0);
  });

  it('addManualEntry lands on the local day in summer time too', () => {
    appStore.getState().addManualEntry('2025-07-15', 60, 'p_1');
    expect(appStore.getState().entries[0]!.startTime).toBe('2025-07-15T10:00:00.000Z');
  });

  it('ambient sounds: on at 50, off, on again at 50; volumes per sound', () => {
    const a = appStore.getState();
    a.toggleAmbientSound('rain');
    a.setAmbientSoundVolume('rain', 80);
    a.toggleAmbientSound('birds');
    expect(appStore.getState().activeAmbientSounds).toEqual({ rain: 80, birds: 50 });
    a.toggleAmbientSound('rain');
    expect(appStore.getState().activeAmbientSounds).toEqual({ birds: 50 });
    a.toggleAmbientSound('rain');
    expect(appStore.getState().activeAmbientSounds).toEqual({ birds: 50, rain: 50 });
  });

  it('dismissMemoryIds appends in order and keeps duplicates', () => {
    appStore.getState().dismissMemoryIds(['a', 'b']);
    appStore.getState().dismissMemoryIds(['b', 'c']);
    expect(appStore.getState().dismissedMemoryIds).toEqual(['a', 'b', 'b', 'c']);
  });

  it('logout forgets the identity in memory only', () => {
    appStore.setState({ isAuthenticated: true, userEmail: 'ja@firma.pl' });
    appStore.getState().logout();
    expect(appStore.getState()).toMatchObject({ isAuthenticated: false, userEmail: null });
  });
});

it('a first start with no stored document gives the defaults', () => {
  expect(appStore.getState()).toMatchObject({
    isTracking: true,
    currency: 'PLN',
    hourlyRate: 0,
    isDarkMode: false,
    backupDirectory: null,
    pomodoroTimeLeft: 1500,
    pomodoroConfig: { workLength: 25, breakLength: 5 },
    pomodoroState: 'idle',
    activeAmbientSounds: {},
    userEmail: null,
  });
  expect(storedDocument()).toBeNull();
});
