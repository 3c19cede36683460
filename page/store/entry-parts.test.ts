import { createAppStore } from './app-store';
import { backupText } from './backup';
import { DOCUMENT_PART, joinParts, type HostPart } from './document-parts';
import { ORDER_PART, entryGroup } from './entry-parts';
import { serializeDocument } from './persistence';
import { persistenceStatus } from './persistence-status';
import type { TimeEntry } from './records';
import { defaultFields, type PersistedState } from './store-fields';
import type { AppState } from './store-types';
import { buildEntry, buildProject, buildReport } from '../testing/builders';
import { createFakeHostStore, type FakeHostStore } from '../testing/fake-host-store';

beforeEach(() => {
  persistenceStatus.setState({ writeFailure: null, startNotice: null });
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2025-03-07T18:00:00.000Z'));
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const settle = () => new Promise((r) => setTimeout(r, 0));
const quiet = () => vi.spyOn(console, 'error').mockImplementation(() => {});
const HOUR = 3_600_000;
const DAY = 24 * HOUR;

const at = (d: number, i: number) => `t_${d}_${i}`;
/** The part of the hour `h` (UTC) of the day `d` days before the fixture's today. */
const hour = (d: number, h: number) =>
  `entries:${new Date(Date.UTC(2025, 2, 7, h) - d * DAY).toISOString().slice(0, 13)}`;

/** Entry `i` of the day `d` days before the fixture's today: two minutes each from 07:00 UTC. */
function liveEntry(d: number, i: number): TimeEntry {
  const start = Date.UTC(2025, 2, 7, 7) - d * DAY + i * 120_000;
  return buildEntry({
    id: `t_${d}_${i}`,
    startTime: new Date(start).toISOString(),
    endTime: new Date(start + 90_000).toISOString(),
    durationMinutes: 1 + (i % 7),
    windowTitle: `plik-${i}.tsx — "ą" ${'\u2028'}`,
    isBillable: i % 5 !== 0,
  });
}

/**
 * 15 days left open with 300 entries each, newest first, but with every 50th
 * entry moved to the front, as merged entries and the timesheet's entries for
 * earlier days go: their hours are split across the list.
 */
function openDays(days = 15, perDay = 300): TimeEntry[] {
  const list: TimeEntry[] = [];
  for (let d = 0; d < days; d++) for (let i = perDay - 1; i >= 0; i--) list.push(liveEntry(d, i));
  const moved = list.filter((_, n) => n % 50 === 7);
  return [...moved, ...list.filter((_, n) => n % 50 !== 7)];
}

function persisted(state: PersistedState): PersistedState {
  const { entries, projects, clients, invoices, rules, syncedReports } = state;
  const { currency, bossEmail, hourlyRate, isDarkMode, backupDirectory } = state;
  return {
    ...{ entries, projects, clients, invoices, rules, syncedReports },
    ...{ currency, bossEmail, hourlyRate, isDarkMode, backupDirectory },
  };
}

/** A host holding `fields` as a store wrote them, and a store started from it. */
async function started(fields: Partial<PersistedState>) {
  const host = createFakeHostStore();
  createAppStore(null, host).store.setState(fields);
  await settle();
  host.writes = [];
  const { store } = createAppStore(null, host);
  return { host, store, a: () => store.getState() };
}

const names = (host: FakeHostStore) => host.list().map(([name]) => name);
const written = (host: FakeHostStore) =>
  host.writes.map((w) => ({ put: w.put.map((p) => p.name).sort(), remove: w.remove.sort() }));
const bytesWritten = (host: FakeHostStore) =>
  host.writes.reduce((sum, w) => sum + w.put.reduce((s, p) => s + p.body.length, 0), 0);

describe('the live entries in parts', () => {
  it('thousands over many days join to the very document, and a restart holds the same', async () => {
    const entries = openDays();
    const fields = {
      entries,
      projects: [buildProject({ id: 'p_1' })],
      syncedReports: [buildReport({ entries: [buildEntry()] })],
    };
    const { host, a } = await started(fields);
    // One part per hour the entries started in, beside the order and the small part.
    const hours = new Set(entries.map(entryGroup));
    expect(hours.size).toBe(150);
    expect(names(host).filter((n) => n.startsWith('entries:'))).toHaveLength(150);
    const text = serializeDocument({ ...defaultFields(), ...fields });
    expect(joinParts(host.list())).toBe(text);
    expect(persisted(a())).toEqual(persisted({ ...defaultFields(), ...fields }));
    expect(a().entries.map((e) => e.id)).toEqual(entries.map((e) => e.id));
    // The backup made after the restart is byte for byte the one made before it.
    const moment = new Date('2025-03-07T18:00:00.000Z');
    expect(backupText(a(), moment)).toBe(backupText({ ...defaultFields(), ...fields }, moment));
    // Nothing changed, so nothing is written again.
    a().setTotalSecondsToday(5);
    a().setCurrency('PLN');
    await settle();
    expect(host.writes).toEqual([]);
  });

  // Each change of thousands of live entries writes the hours it touches, and the order only when it moved.
  it.each<[string, (a: () => AppState) => unknown, { put: string[]; remove: string[] }]>([
    [
      'a Billable switch',
      (a) => a().updateEntryBillable(at(9, 100), false),
      { put: [hour(9, 10)], remove: [] },
    ],
    ['an accepted entry', (a) => a().acceptEntry(at(0, 1)), { put: [hour(0, 7)], remove: [] }],
    [
      'a project on an entry whose hour is split across the list',
      (a) => a().updateEntryProject(at(3, 42), 'p_1'),
      { put: [hour(3, 8)], remove: [] },
    ],
    [
      'a billable mark on entries of two days',
      (a) => a().massUpdateBillable([at(2, 40), at(2, 45), at(12, 299)], true),
      { put: [hour(12, 16), hour(2, 8)], remove: [] },
    ],
    [
      'a deleted entry',
      (a) => a().deleteEntry(at(5, 200)),
      { put: [ORDER_PART, hour(5, 13)], remove: [] },
    ],
    [
      'the last entries of an hour removed',
      (a) => {
        const gone = new Set(Array.from({ length: 30 }, (_, i) => at(14, 270 + i)));
        a().setEntries((l) => l.filter((e) => !gone.has(e.id)));
      },
      { put: [ORDER_PART], remove: [hour(14, 16)] },
    ],
    [
      'a tracked entry in front',
      (a) => a().setEntries((l) => [liveEntry(0, 300), ...l]),
      { put: [ORDER_PART, hour(0, 17)], remove: [] },
    ],
    [
      'a tracked entry in front, of the hour the list begins with',
      (a) => a().setEntries((l) => [{ ...liveEntry(0, 299), id: 't_new' }, ...l]),
      { put: [ORDER_PART, hour(0, 16)], remove: [] },
    ],
    [
      'a timesheet entry for an earlier day, in front',
      (a) => a().addManualEntry('2025-03-03', 30, 'p_1'),
      { put: [ORDER_PART, hour(4, 11)], remove: [] },
    ],
    [
      'an entry edited to start on another day',
      (a) =>
        a().setEntries((l) =>
          l.map((e) => (e.id === at(1, 0) ? { ...e, startTime: liveEntry(6, 0).startTime } : e)),
        ),
      { put: [ORDER_PART, hour(1, 7), hour(6, 7)], remove: [] },
    ],
  ])('%s', async (_, change, expected) => {
    const { host, a } = await started({ entries: openDays() });
    const whole = serializeDocument(a()).length;
    change(a);
    await settle();
    expect(written(host)).toEqual([
      { put: [...expected.put].sort(), remove: [...expected.remove].sort() },
    ]);
    // An hour holds some thirty entries: a change writes a hundredth of the document.
    expect(bytesWritten(host)).toBeLessThan(whole / 50);
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
    // A restart reads the same list and knows the parts hold it: its first change writes nothing.
    const again = createAppStore(null, host).store;
    expect(again.getState().entries).toEqual(a().entries);
    again.getState().setCurrency('PLN');
    await settle();
    expect(host.writes).toHaveLength(1);
  });

  it('the end of the day moves every live hour into the archive in one write', async () => {
    quiet();
    const { host, a } = await started({ entries: openDays(3, 300) });
    const live = a().entries;
    await a().endDayArchive();
    await settle();
    expect(host.writes).toHaveLength(1);
    expect(names(host)).toEqual([DOCUMENT_PART, ORDER_PART, 'report:0']);
    expect(host.parts.get(ORDER_PART)!.body).toBe('[]');
    expect(a().syncedReports[0]!.entries).toEqual(live);
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
  });

  it('a refused write of an hour is written again with the next change', async () => {
    quiet();
    const { host, a } = await started({ entries: openDays(2, 300) });
    host.refuseWith = 'Failed to store the document: disk I/O error';
    a().updateEntryBillable(at(1, 10), false);
    await settle();
    host.refuseWith = null;
    a().updateEntryBillable(at(0, 200), false);
    await settle();
    expect(
      host.writes
        .at(-1)!
        .put.map((p) => p.name)
        .sort(),
    ).toEqual([hour(0, 13), hour(1, 7)].sort());
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
    expect(persistenceStatus.getState().writeFailure).toBeNull();
  });
});

describe('a store written before the live entries had parts', () => {
  // The document part holds the live list itself, as every older build wrote it.
  const older = (entries: TimeEntry[], extra: HostPart[] = []) =>
    createFakeHostStore([
      [DOCUMENT_PART, 0, serializeDocument({ ...defaultFields(), entries, currency: 'EUR' })],
      ...extra,
    ]);

  it('is read as it is, and the first change moves it into parts in one write', async () => {
    const entries = openDays(4, 300);
    const host = older(entries);
    const { store } = createAppStore(null, host);
    const a = () => store.getState();
    expect(a().entries).toEqual(entries);
    expect(a().currency).toBe('EUR');
    expect(host.writes).toEqual([]);
    a().updateEntryBillable(at(0, 3), false);
    await settle();
    expect(host.writes).toHaveLength(1);
    expect(host.writes[0]!.put).toHaveLength(1 + 1 + 40);
    expect(joinParts(host.list())).toBe(serializeDocument(a()));
    expect(createAppStore(null, host).store.getState().entries).toEqual(a().entries);
  });

  it('its list wins over entry parts left beside it, which go at the first change', async () => {
    // A newer build's parts, then an older build that wrote the list whole.
    const stale: HostPart[] = [
      [ORDER_PART, 0, '[["2025-03-01T07",1]]'],
      ['entries:2025-03-01T07', 0, JSON.stringify([liveEntry(6, 0)])],
    ];
    const entries = [liveEntry(0, 1), liveEntry(0, 0)];
    const host = older(entries, stale);
    const { store } = createAppStore(null, host);
    expect(store.getState().entries).toEqual(entries);
    store.getState().setCurrency('PLN');
    await settle();
    expect(host.writes[0]!.remove).toEqual(['entries:2025-03-01T07']);
    expect(names(host)).toEqual([DOCUMENT_PART, 'entries:2025-03-07T07', ORDER_PART]);
    expect(joinParts(host.list())).toBe(serializeDocument(store.getState()));
  });
});

describe('entry parts that do not make one list', () => {
  const doc = serializeDocument(defaultFields());
  it.each<[string, HostPart[]]>([
    ['an hour the order names is missing', [[ORDER_PART, 0, '[["2025-03-07T07",2]]']]],
    [
      'an hour holds more than the order takes',
      [
        [ORDER_PART, 0, '[["2025-03-07T07",1]]'],
        ['entries:2025-03-07T07', 0, JSON.stringify([liveEntry(0, 0), liveEntry(0, 1)])],
      ],
    ],
    [
      'an hour that is not a list',
      [
        [ORDER_PART, 0, '[["2025-03-07T07",1]]'],
        ['entries:2025-03-07T07', 0, '{"id":'],
      ],
    ],
  ])('%s: kept aside whole, never read as an empty list', async (_, parts) => {
    quiet();
    const host = createFakeHostStore([[DOCUMENT_PART, 0, doc], ...parts]);
    const before = host.list();
    const { store } = createAppStore(null, host);
    expect(store.getState().entries).toEqual([]);
    await settle();
    const aside = names(host).find((n) => n.startsWith('aside:'))!;
    expect(JSON.parse(host.parts.get(aside)!.body)).toEqual(before);
    expect(names(host)).toEqual([aside, DOCUMENT_PART, ORDER_PART]);
  });
});

describe('the hour an entry is kept in', () => {
  it.each<[string, unknown, string]>([
    ['a time text', { startTime: '2025-03-07T09:59:59.999Z' }, '2025-03-07T09'],
    ['no start', {}, ''],
    ['a start that is not text', { startTime: 5 }, ''],
    ['not a record', null, ''],
  ])('%s', (_, entry, group) => {
    expect(entryGroup(entry as TimeEntry)).toBe(group);
  });
});
