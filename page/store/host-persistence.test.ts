import { createAppStore } from './app-store';
import { FIRST_SHOWN_DAYS } from './host-persistence';
import { DOCUMENT_PART, joinParts, type HostPart } from './document-parts';
import { STORAGE_KEY, UNREADABLE_KEY_PREFIX, serializeDocument } from './persistence';
import { persistenceStatus } from './persistence-status';
import { startNoticeText } from './StorageWarning';
import { defaultFields, type PersistedState } from './store-fields';
import type { SyncedReport } from './records';
import type { AppState } from './store-types';
import { buildEntry, buildProject, buildReport } from '../testing/builders';
import { createFakeHostStore, holdBackParts, type FakeHostStore } from '../testing/fake-host-store';
import { createMemoryStorage } from '../testing/store-memory-storage';
import { installFakeShell, removeFakeShell } from '../testing/fake-shell';
import { hostDocumentStore } from '../shell/host';

beforeEach(() => {
  persistenceStatus.setState({ writeFailure: null, startNotice: null });
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2025-03-07T10:00:00.000Z'));
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const quiet = () => vi.spyOn(console, 'error').mockImplementation(() => {});
const settle = () => new Promise((r) => setTimeout(r, 0));

const day = (d: string, n: number) =>
  buildReport({
    date: `2025-03-0${d}T16:00:00.000Z`,
    entries: Array.from({ length: n }, (_, i) =>
      buildEntry({ id: `t_${d}_${i}`, windowTitle: `plik ${i} "ą"` }),
    ),
  });

function persisted(state: PersistedState): PersistedState {
  const { entries, projects, clients, invoices, rules, syncedReports } = state;
  const { currency, bossEmail, hourlyRate, isDarkMode, backupDirectory } = state;
  return {
    entries,
    projects,
    clients,
    invoices,
    rules,
    syncedReports,
    currency,
    bossEmail,
    hourlyRate,
    isDarkMode,
    backupDirectory,
  };
}

/** A host that holds `fields` as a store written them, and a store started from it. */
async function hostHolding(fields: Partial<PersistedState>) {
  const host = createFakeHostStore();
  const first = createAppStore(null, host);
  first.store.setState(fields);
  await settle();
  host.writes = [];
  return host;
}

describe('the document in parts', () => {
  it.each<[string, Partial<PersistedState>]>([
    ['defaults', {}],
    ['a year in small', { syncedReports: [day('3', 3), day('2', 1), day('1', 2)] }],
    [
      'settings that quote the archive key',
      {
        syncedReports: [day('1', 1)],
        bossEmail: '"syncedReports":[',
        backupDirectory: 'C:\\"syncedReports":[]\\',
        currency: 'EUR',
        entries: [buildEntry({ windowTitle: '],"syncedReports":[{' })],
      },
    ],
  ])('join back to the very text local storage holds: %s', async (_, fields) => {
    const host = await hostHolding(fields);
    const text = joinParts(host.list());
    expect(text).toBe(serializeDocument({ ...defaultFields(), ...fields }));
    // And a restart reads exactly that state.
    const again = createAppStore(null, host).store.getState();
    expect(persisted(again)).toEqual(persisted({ ...defaultFields(), ...fields }));
  });

  it('keeps one part per archived day, in list order by place', async () => {
    const host = await hostHolding({ syncedReports: [day('3', 1), day('2', 1)] });
    expect(host.list().map(([name]) => name)).toEqual([
      'document',
      'entry-order',
      'report:0',
      'report:1',
    ]);
  });
});

describe('each change writes only what changed', () => {
  const setup = async () => {
    const reports = [day('6', 3), day('5', 3), day('4', 3)];
    const host = await hostHolding({
      syncedReports: reports,
      entries: [buildEntry({ id: 'live' })],
    });
    const { store } = createAppStore(null, host);
    return { host, store, a: () => store.getState() };
  };
  const written = (host: FakeHostStore) =>
    host.writes.map((w) => ({ put: w.put.map((p) => p.name), remove: w.remove }));

  it.each<[string, (s: Awaited<ReturnType<typeof setup>>) => void, object[]]>([
    ['the tick (no persisted field)', ({ a }) => a().setTotalSecondsToday((t) => t + 1), []],
    [
      'a tracked entry: its hour and the order',
      ({ a }) => a().setEntries((l) => [buildEntry(), ...l]),
      [{ put: ['entries:2025-03-07T08', 'entry-order'], remove: [] }],
    ],
    [
      'a billable mark on a live entry: its hour only',
      ({ a }) => a().updateEntryBillable('live', false),
      [{ put: ['entries:2025-03-07T08'], remove: [] }],
    ],
    [
      'a billable mark on an archived entry: that day only',
      ({ a }) => a().updateEntryBillable('t_5_1', false),
      [{ put: ['report:1'], remove: [] }],
    ],
    [
      'a project on an archived entry: that day only',
      ({ a }) => a().updateEntryProject('t_4_0', 'p_9'),
      [{ put: ['report:2'], remove: [] }],
    ],
    [
      'a new day archived: the new day in front, the live hours gone',
      ({ a }) => a().addSyncedReport(day('7', 2)),
      [{ put: ['entry-order', 'report:-1'], remove: ['entries:2025-03-07T08'] }],
    ],
    [
      'the same day archived again: that day in place',
      ({ a }) => a().addSyncedReport(day('6', 1)),
      [{ put: ['entry-order', 'report:0'], remove: ['entries:2025-03-07T08'] }],
    ],
    [
      '"Wyczyść tylko wpisy": the order, every live hour and every day removed',
      ({ a }) => a().clearAllEntries(),
      [
        {
          put: ['entry-order'],
          remove: ['entries:2025-03-07T08', 'report:0', 'report:1', 'report:2'],
        },
      ],
    ],
  ])('%s', async (_, change, expected) => {
    const s = await setup();
    change(s);
    await settle();
    expect(written(s.host)).toEqual(expected);
    expect(joinParts(s.host.list())).toBe(serializeDocument(s.a()));
  });

  it('one request per change, several pending at once, all landing in order', async () => {
    const { host, a } = await setup();
    for (let i = 0; i < 5; i++) a().setEntries((l) => [buildEntry(), ...l]);
    a().addSyncedReport(day('7', 1));
    a().addSyncedReport(day('8', 1));
    expect(host.writes).toHaveLength(7);
    await settle();
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
  });
});

describe('a refused write', () => {
  it('shows the notice, and the next change writes the refused parts again', async () => {
    quiet();
    const host = await hostHolding({ syncedReports: [day('2', 1), day('1', 1)] });
    const { store } = createAppStore(null, host);
    const a = () => store.getState();
    host.refuseWith = 'Failed to store the document (no space): database or disk is full';
    a().updateEntryBillable('t_1_0', false);
    a().addSyncedReport(day('3', 1));
    await settle();
    expect(persistenceStatus.getState().writeFailure).toBe('quota');
    host.refuseWith = null;
    a().setProjects([buildProject()]);
    await settle();
    expect(host.writes.at(-1)!.put.map((p) => p.name)).toEqual([
      'document',
      'report:-1',
      'report:1',
    ]);
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
    expect(persistenceStatus.getState().writeFailure).toBeNull();
  });

  it('names other failures without the space hint', async () => {
    quiet();
    const host = await hostHolding({});
    const { store } = createAppStore(null, host);
    host.refuseWith = 'Failed to store the document: disk I/O error';
    store.getState().setCurrency('EUR');
    await settle();
    expect(persistenceStatus.getState().writeFailure).toBe('other');
  });
});

describe('moving a document over from local storage', () => {
  it('takes it whole into an empty host store at once, then removes it there', async () => {
    const fields = { projects: [buildProject()], syncedReports: [day('1', 2)], currency: 'EUR' };
    const text = serializeDocument({ ...defaultFields(), ...fields });
    const local = createMemoryStorage({ [STORAGE_KEY]: text, other: 'x' });
    const host = createFakeHostStore();
    const { store } = createAppStore(local, host);
    expect(store.getState().currency).toBe('EUR');
    expect(host.writes).toHaveLength(1);
    await settle();
    expect(joinParts(host.list())).toBe(text);
    expect([...local.data.keys()]).toEqual(['other']);
  });

  it('keeps the local document while the host refuses it, to move it at the next start', async () => {
    quiet();
    const text = serializeDocument({ ...defaultFields(), currency: 'EUR' });
    const local = createMemoryStorage({ [STORAGE_KEY]: text });
    const host = createFakeHostStore();
    host.refuseWith = 'Failed to store the document (no space): full';
    createAppStore(local, host);
    await settle();
    expect(local.getItem(STORAGE_KEY)).toBe(text);
    expect(createAppStore(local, createFakeHostStore()).store.getState().currency).toBe('EUR');
  });

  it('keeps an unreadable local document aside, never dropping it', () => {
    quiet();
    const local = createMemoryStorage({ [STORAGE_KEY]: '{"state":{"proj' });
    const { store } = createAppStore(local, createFakeHostStore());
    expect(store.getState().projects).toEqual([]);
    expect(local.getItem(UNREADABLE_KEY_PREFIX + '2025-03-07T10:00:00.000Z')).toBe(
      '{"state":{"proj',
    );
    expect(local.getItem(STORAGE_KEY)).toBeNull();
  });

  it('leaves local storage alone once the host holds a document', async () => {
    const host = await hostHolding({ currency: 'USD' });
    const local = createMemoryStorage({ [STORAGE_KEY]: serializeDocument(defaultFields()) });
    expect(createAppStore(local, host).store.getState().currency).toBe('USD');
    expect(local.getItem(STORAGE_KEY)).not.toBeNull();
    expect(host.writes).toEqual([]);
  });
});

describe('what the host reports at start', () => {
  it('a damaged database kept aside: the notice names it and writes go on', async () => {
    const host = createFakeHostStore();
    host.answer.keptAside = '/home/u/.local/share/com.ostrev.desktop/document-damaged-x.sqlite';
    host.answer.problem = 'the stored document is damaged';
    quiet();
    const { store } = createAppStore(null, host);
    expect(persistenceStatus.getState().startNotice).toEqual({
      kind: 'store-kept-aside',
      path: host.answer.keptAside,
    });
    store.getState().setCurrency('EUR');
    await settle();
    expect(host.writes).toHaveLength(1);
  });

  it.each([
    ['unavailable', () => ({ state: 'unavailable', parts: [] }), 'store-unavailable'],
    ['read-only', () => ({ state: 'read-only', noSpace: true, parts: [] }), 'store-read-only'],
    [
      'a failed read',
      () => {
        throw 'the stored document could not be read (0)';
      },
      'store-unavailable',
    ],
  ])('%s: nothing is written over what the host may hold', async (_, read, notice) => {
    quiet();
    const host = createFakeHostStore();
    host.read = read as () => unknown;
    const { store } = createAppStore(null, host);
    expect(persistenceStatus.getState().startNotice?.kind).toBe(notice);
    store.getState().setCurrency('EUR');
    await settle();
    expect(host.writes).toEqual([]);
  });

  it('read-only: the stored history is in the store, and the notice says why nothing is saved', async () => {
    quiet();
    const parts: HostPart[] = [
      [DOCUMENT_PART, 0, '{"state":{"syncedReports":[],"currency":"EUR"},"version":0}'],
    ];
    const host = createFakeHostStore(parts);
    host.answer.state = 'read-only';
    host.answer.problem = 'the stored document cannot be read: unable to open database file';
    host.answer.noAccess = true;
    const { store } = createAppStore(null, host);
    expect(store.getState().currency).toBe('EUR');
    const notice = persistenceStatus.getState().startNotice!;
    expect(notice).toEqual({ kind: 'store-read-only', noSpace: false, noAccess: true });
    expect(startNoticeText(notice)).toMatch(
      /^Folder z danymi programu jest tylko do odczytu, więc zmiany nie są zapisywane/,
    );
    store.getState().setCurrency('PLN');
    await settle();
    expect(host.writes).toEqual([]);
  });

  it('a document it cannot use is kept aside in the same write that replaces it', async () => {
    quiet();
    const parts: HostPart[] = [
      [DOCUMENT_PART, 0, '{"state":{"syncedReports":[],"currency":"EUR"},"version":3}'],
      ['report:0', 0, '{"date":"x"}'],
    ];
    const host = createFakeHostStore(parts);
    const { store } = createAppStore(null, host);
    expect(store.getState().currency).toBe('PLN');
    await settle();
    expect(host.list().map(([n]) => n)).toEqual([
      'aside:2025-03-07T10:00:00.000Z',
      DOCUMENT_PART,
      'entry-order',
    ]);
    expect(host.parts.get('aside:2025-03-07T10:00:00.000Z')!.body).toBe(
      '{"state":{"syncedReports":[{"date":"x"}],"currency":"EUR"},"version":3}',
    );
    expect(joinParts(host.list())).toBe(serializeDocument(store.getState()));
  });
});

describe.each(['bytes', 'json'] as const)('the archive after the first paint, as %s', (as) => {
  const phased = buildProject({ id: 'p_1', phases: ['Plan', 'Build', 'Test'] });
  const stored = {
    projects: [phased],
    entries: [buildEntry({ id: 'live' })],
    syncedReports: [
      day('2', 2),
      buildReport({
        date: '2025-03-01T16:00:00.000Z',
        entries: [buildEntry({ id: 'old', projectId: 'p_1', phaseIdx: 2 })],
      }),
    ],
  };
  const start = async () => {
    const host = await hostHolding(stored);
    const archive = holdBackParts(host, as);
    const { store, archiveRead } = createAppStore(null, host);
    // Reading the archive may give the page turns in between, so its arrival is awaited.
    const arrived = async () => {
      await archive.release();
      await archiveRead;
    };
    return { host, archive, archiveRead, arrived, store, a: () => store.getState() };
  };

  it('starts from the small part alone, writes nothing until the archive is in, then only what changed', async () => {
    const { host, arrived, a } = await start();
    expect(a().syncedReports).toEqual([]);
    expect(a().entries.map((e) => e.id)).toEqual(['live']);
    a().setEntries((l) => [buildEntry({ id: 'new' }), ...l]);
    await settle();
    expect(host.writes).toEqual([]);
    await arrived();
    expect(a().syncedReports).toEqual(stored.syncedReports);
    expect(host.writes.map((w) => w.put.map((p) => p.name))).toEqual([
      ['entries:2025-03-07T08', 'entry-order'],
    ]);
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
  });

  // Whatever the user does before the archive arrives ends as it would have with it there.
  it.each<[string, (a: () => AppState) => void]>([
    ['a day archived', (a) => a().addSyncedReport(day('7', 2))],
    ['"Wyczyść tylko wpisy"', (a) => a().clearAllEntries()],
    [
      'a phase taken out of a project',
      (a) => a().updateProject('p_1', { phases: ['Plan', 'Test'] }),
    ],
    [
      'a day archived, then the archive replaced',
      (a) => {
        a().addSyncedReport(day('7', 1));
        a().setSyncedReports((r) => r.slice(0, 2));
      },
    ],
  ])('%s before the archive arrives', async (_, change) => {
    const { host, arrived, a } = await start();
    change(a);
    await arrived();

    const reference = createAppStore(null, await hostHolding(stored)).store;
    change(() => reference.getState());
    expect(persisted(a())).toEqual(persisted(reference.getState()));
    await settle();
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
  });

  it('an archive that cannot be read: the notice, and nothing is ever written over it', async () => {
    quiet();
    const { host, archive, archiveRead, a } = await start();
    const before = host.list();
    await archive.refuse('the stored document could not be read (0)');
    expect(await archiveRead).toBe(false);
    expect(persistenceStatus.getState().startNotice?.kind).toBe('store-unavailable');
    a().setCurrency('EUR');
    a().addSyncedReport(day('7', 1));
    await settle();
    expect(host.writes).toEqual([]);
    expect(host.list()).toEqual(before);
  });

  it('a broken archived day is not taken for an empty archive', async () => {
    quiet();
    const host = await hostHolding(stored);
    host.parts.set('report:1', { place: 1, body: '{"date":' });
    const archive = holdBackParts(host, as);
    const { store, archiveRead } = createAppStore(null, host);
    await archive.release();
    await archiveRead;
    store.getState().setCurrency('EUR');
    await settle();
    expect(persistenceStatus.getState().startNotice?.kind).toBe('store-unavailable');
    expect(host.writes).toEqual([]);
  });

  it('a document part it cannot use is read whole, so it is kept aside with its archive', async () => {
    quiet();
    const host = createFakeHostStore([
      [DOCUMENT_PART, 0, '{"state":{"syncedReports":[],"currency":"EUR"},"version":3}'],
      ['report:0', 0, '{"date":"x"}'],
    ]);
    holdBackParts(host, as);
    createAppStore(null, host);
    await settle();
    expect(host.parts.get('aside:2025-03-07T10:00:00.000Z')!.body).toBe(
      '{"state":{"syncedReports":[{"date":"x"}],"currency":"EUR"},"version":3}',
    );
  });
});

describe('the archive in pieces', () => {
  it('gives the page its turn between days; a change made then lands on the arrived archive', async () => {
    const days = ['6', '5', '4', '3', '2', '1'].map((d) => day(d, 2));
    const host = await hostHolding({ syncedReports: days });
    const archive = holdBackParts(host);
    const { store, archiveRead } = createAppStore(null, host);
    const a = () => store.getState();
    // Every day read takes longer than a piece may: the page gets a turn after each.
    let clock = 0;
    vi.spyOn(performance, 'now').mockImplementation(() => (clock += 5));
    const released = archive.release();
    const midway = await new Promise<number>((resolve) => {
      const turn = () => {
        if (clock < 20) return void setTimeout(turn, 0);
        a().updateEntryBillable('t_4_1', false);
        resolve(a().syncedReports.length);
      };
      turn();
    });
    await released;
    await archiveRead;
    await settle();
    expect(midway).toBe(0);
    expect(clock).toBeGreaterThan(30);
    const changed = {
      ...days[2]!,
      entries: [days[2]!.entries[0]!, { ...days[2]!.entries[1]!, isBillable: false }],
    };
    expect(a().syncedReports).toEqual([...days.slice(0, 2), changed, ...days.slice(3)]);
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
  });
  it('shows the newest days first; a change made to either kind of day meanwhile lands on the whole archive', async () => {
    // Newest first, as the archive keeps them: day 0 is the newest.
    const count = FIRST_SHOWN_DAYS + 8;
    const days = Array.from({ length: count }, (_, n) =>
      buildReport({
        date: new Date(Date.UTC(2025, 2, 6) - n * 86_400_000).toISOString(),
        entries: [buildEntry({ id: `d${n}` })],
      }),
    );
    const host = await hostHolding({ syncedReports: days });
    const listed = host.list().filter(([name]) => name.startsWith('report:'));
    const archive = holdBackParts(host);
    const { store, archiveRead } = createAppStore(null, host);
    const a = () => store.getState();
    let shown: SyncedReport[] = [];
    let writtenMeanwhile = -1;
    const stop = store.subscribe((state) => {
      if (state.syncedReports.length === 0) return;
      stop();
      shown = state.syncedReports;
      // A day shown already, a day still to come, and a new day at the front.
      a().updateEntryBillable('d2', false);
      a().updateEntryBillable(`d${count - 1}`, false);
      a().addSyncedReport(day('7', 1));
      writtenMeanwhile = host.writes.length;
    });
    await archive.release();
    await archiveRead;
    await settle();

    // Two reads at once: the newest days alone, then the rest.
    expect(host.reads.map((r) => r.places)).toEqual([
      { to: listed[FIRST_SHOWN_DAYS - 1]![1] },
      { from: listed[FIRST_SHOWN_DAYS]![1] },
    ]);
    expect(shown).toEqual(days.slice(0, FIRST_SHOWN_DAYS));
    expect(writtenMeanwhile).toBe(0);
    const unbilled = (r: SyncedReport) => ({
      ...r,
      entries: r.entries.map((e) => ({ ...e, isBillable: false })),
    });
    const whole = [...days];
    whole[2] = unbilled(whole[2]!);
    whole[count - 1] = unbilled(whole[count - 1]!);
    expect(a().syncedReports).toEqual([day('7', 1), ...whole]);
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
  });

  it('a host that answers every day to the first read: each day is taken once', async () => {
    const days = Array.from({ length: FIRST_SHOWN_DAYS + 3 }, (_, n) =>
      buildReport({
        date: new Date(Date.UTC(2025, 2, 6) - n * 86_400_000).toISOString(),
        entries: [buildEntry({ id: `d${n}` })],
      }),
    );
    const host = await hostHolding({ syncedReports: days });
    const archive = holdBackParts(host);
    const bounded = host.readPartsBytes!;
    host.readPartsBytes = (prefix) => bounded(prefix);
    const { store, archiveRead } = createAppStore(null, host);
    await archive.release();
    expect(await archiveRead).toBe(true);
    expect(store.getState().syncedReports).toEqual(days);
    store.getState().setCurrency('EUR');
    await settle();
    expect(joinParts(host.list())).toBe(serializeDocument(store.getState()));
  });
});

describe('the full reset', () => {
  it('empties the host store but kept-aside documents, and writes nothing after', async () => {
    const host = createFakeHostStore([['aside:old', 0, 'x']]);
    host.parts.set(DOCUMENT_PART, { place: 0, body: serializeDocument(defaultFields()) });
    const { store, persistence } = createAppStore(null, host);
    store.getState().setCurrency('EUR');
    await persistence.removeStoredDocument();
    store.getState().setCurrency('USD');
    await settle();
    expect(host.list()).toEqual([['aside:old', 0, 'x']]);
    expect(host.writes.at(-1)!.clear).toBe(true);
  });
});

describe('which store the page uses', () => {
  afterEach(removeFakeShell);
  it('the host store only with a shell that has one: plain browsers keep local storage', () => {
    installFakeShell();
    expect(hostDocumentStore()).toBeNull();
    const fake = installFakeShell({ store_write: () => null });
    (fake as { readStore?: () => unknown }).readStore = () => ({ state: 'ready', parts: [] });
    const api = hostDocumentStore()!;
    expect(api.read()).toEqual({ state: 'ready', parts: [] });
    return api.write({ remove: [], put: [] }).then(() => {
      expect(fake.calls).toEqual([{ command: 'store_write', args: { remove: [], put: [] } }]);
    });
  });
});
