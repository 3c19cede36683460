import { act, render, screen } from '@testing-library/react';
import { createElement } from 'react';
import { createAppStore } from './app-store';
import { STORAGE_KEY, UNREADABLE_KEY_PREFIX, readStoredText } from './persistence';
import { persistenceStatus } from './persistence-status';
import { StorageWarning, STORAGE_WARNING_TEXT } from './StorageWarning';
import { defaultFields, FIELD_NAMES, PERSISTED_FIELDS } from './store-fields';
import { buildEntry, buildProject, buildReport } from '../testing/builders';
import { createMemoryStorage } from '../testing/store-memory-storage';

beforeEach(() => {
  persistenceStatus.setState({ writeFailure: null });
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2025-03-07T10:00:00.000Z'));
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const quiet = () => vi.spyOn(console, 'error').mockImplementation(() => {});

describe('the stored document', () => {
  it('is byte-exact: key order, no white space, absent fields left out, version last', () => {
    const storage = createMemoryStorage();
    const { store } = createAppStore(storage);
    const entry = {
      id: 't_1_a',
      startTime: '2025-03-07T08:00:00.000Z',
      endTime: '2025-03-07T08:30:00.000Z',
      durationMinutes: 30,
      application: 'Code',
      windowTitle: 'a "b"',
      category: 'development' as const,
      status: 'active' as const,
      isBillable: true,
      userVerified: false,
    };
    store.setState({
      entries: [entry],
      projects: [
        {
          id: 'p_1',
          name: 'Strona',
          client: '',
          clientId: '',
          color: 'bg-zinc-900 dark:bg-zinc-100',
          phases: ['Projekt'],
          billingType: 'hourly',
          status: 'active',
          keywords: [],
        },
      ],
      clients: [
        {
          id: 'c1',
          name: 'Żółw',
          nip: '',
          address: '',
          email: '',
          defaultCurrency: 'PLN',
          defaultHourlyRate: undefined,
        },
      ],
      syncedReports: [
        {
          date: '2025-03-06T16:00:00.000Z',
          totalSeconds: 1800,
          estimatedEarnings: 0.5,
          entries: [entry],
        },
      ],
      currency: 'EUR',
      hourlyRate: 120.5,
      isDarkMode: true,
      totalSecondsToday: 99,
      isTracking: false,
    });
    const e =
      '{"id":"t_1_a","startTime":"2025-03-07T08:00:00.000Z","endTime":"2025-03-07T08:30:00.000Z",' +
      '"durationMinutes":30,"application":"Code","windowTitle":"a \\"b\\"","category":"development",' +
      '"status":"active","isBillable":true,"userVerified":false}';
    expect(storage.getItem(STORAGE_KEY)).toBe(
      '{"state":{"entries":[' +
        e +
        '],"projects":[{"id":"p_1","name":"Strona","client":"","clientId":"",' +
        '"color":"bg-zinc-900 dark:bg-zinc-100","phases":["Projekt"],"billingType":"hourly",' +
        '"status":"active","keywords":[]}],"clients":[{"id":"c1","name":"Żółw","nip":"","address":"",' +
        '"email":"","defaultCurrency":"PLN"}],"invoices":[],"rules":[],"syncedReports":[' +
        '{"date":"2025-03-06T16:00:00.000Z","totalSeconds":1800,"estimatedEarnings":0.5,"entries":[' +
        e +
        ']}],"currency":"EUR","bossEmail":"","hourlyRate":120.5,"isDarkMode":true,' +
        '"backupDirectory":null},"version":0}',
    );
  });

  it('equals JSON.stringify of the same document (the per-field cache changes nothing)', () => {
    const storage = createMemoryStorage();
    const { store } = createAppStore(storage);
    const reports = [buildReport({ entries: [buildEntry({ projectId: 'p' })] })];
    store.setState({ syncedReports: reports, backupDirectory: 'D:\\Kopie' });
    for (let i = 0; i < 3; i++) {
      store.getState().setEntries((list) => [buildEntry({ phaseIdx: i }), ...list]);
      const s = store.getState();
      const state = Object.fromEntries(PERSISTED_FIELDS.map((k) => [k, s[k]]));
      expect(storage.getItem(STORAGE_KEY)).toBe(JSON.stringify({ state, version: 0 }));
    }
  });

  it('persists exactly the eleven fields, in the document order', () => {
    expect(FIELD_NAMES).toHaveLength(35);
    expect(PERSISTED_FIELDS).toEqual([
      'entries',
      'projects',
      'clients',
      'invoices',
      'rules',
      'syncedReports',
      'currency',
      'bossEmail',
      'hourlyRate',
      'isDarkMode',
      'backupDirectory',
    ]);
  });
});

const PROJECT = buildProject({ id: 'p_9', name: 'Stary' });
const FULL_STATE = `{"projects":[${JSON.stringify(PROJECT)}],"currency":"EUR","hourlyRate":80}`;

describe('reading the document at start', () => {
  it.each([
    ['no text', null, {}, false],
    ['the empty text', '', {}, true],
    ['not JSON', '{"state":{"currency":"EUR"', {}, true],
    ['JSON that is no object', '[1,2]', {}, true],
    ['a foreign version', `{"state":${FULL_STATE},"version":1}`, {}, true],
    [
      'version 0',
      `{"state":${FULL_STATE},"version":0}`,
      { projects: [PROJECT], currency: 'EUR', hourlyRate: 80 },
      false,
    ],
    [
      'no version',
      `{"state":${FULL_STATE}}`,
      { projects: [PROJECT], currency: 'EUR', hourlyRate: 80 },
      false,
    ],
    [
      'a version that is no number',
      `{"state":{"currency":"USD"},"version":"1"}`,
      { currency: 'USD' },
      false,
    ],
    ['no state', '{"version":0}', {}, false],
    ['a state lacking invoices', '{"state":{"invoices":[],"entries":[]},"version":0}', {}, false],
    [
      'keys of unpersisted fields, unknown keys and action names',
      '{"state":{"isTracking":false,"nonsense":1,"setCurrency":2},"version":0}',
      { isTracking: false },
      false,
    ],
  ])('%s', (_name, text, changed, keptAside) => {
    const errors = quiet();
    const storage = createMemoryStorage(text === null ? {} : { [STORAGE_KEY]: text });
    const { store } = createAppStore(storage);
    const s = store.getState();
    const fields = Object.fromEntries(FIELD_NAMES.map((k) => [k, s[k]]));
    expect(fields).toEqual({ ...defaultFields(), ...changed });
    expect(typeof s.setCurrency).toBe('function');
    expect('nonsense' in s).toBe(false);
    expect(errors).toHaveBeenCalledTimes(keptAside ? 1 : 0);
    // Reading writes nothing.
    expect(storage.writes).toBe(0);
    expect(storage.getItem(STORAGE_KEY)).toBe(text);
  });

  it('a partly stored state keeps the other stored fields', () => {
    const storage = createMemoryStorage({
      [STORAGE_KEY]: `{"state":{"projects":[${JSON.stringify(PROJECT)}],"bossEmail":"a@b.pl"},"version":0}`,
    });
    const s = createAppStore(storage).store.getState();
    expect([s.projects, s.invoices, s.bossEmail]).toEqual([[PROJECT], [], 'a@b.pl']);
  });

  it('reports a foreign version as not migratable', () => {
    const errors = quiet();
    expect(readStoredText('{"state":{},"version":3}')).toMatchObject({
      kind: 'foreign-version',
      version: 3,
    });
    createAppStore(createMemoryStorage({ [STORAGE_KEY]: '{"state":{},"version":3}' }));
    expect(String(errors.mock.calls[0]![0])).toMatch(/version 3 and cannot be migrated/);
  });

  it.each([
    ['not JSON', 'garbage{'],
    ['a foreign version', `{"state":${FULL_STATE},"version":1}`],
  ])('%s is kept under another key before the first change overwrites it', (_name, text) => {
    quiet();
    const storage = createMemoryStorage({ [STORAGE_KEY]: text });
    const { store } = createAppStore(storage);
    store.getState().setCurrency('GBP');
    const asideKey = UNREADABLE_KEY_PREFIX + '2025-03-07T10:00:00.000Z';
    expect(storage.getItem(asideKey)).toBe(text);
    expect(JSON.parse(storage.getItem(STORAGE_KEY)!).state.currency).toBe('GBP');
    // Kept once; later writes leave the copy alone.
    store.getState().setCurrency('USD');
    expect([...storage.data.keys()].sort()).toEqual([STORAGE_KEY, asideKey].sort());
  });
});

describe('writing', () => {
  it('writes at the first change, then only when a persisted field changes', () => {
    const storage = createMemoryStorage();
    const { store } = createAppStore(storage);
    const a = store.getState();
    a.setTotalSecondsToday((t) => t + 1);
    expect(storage.writes).toBe(1);
    for (let i = 0; i < 5; i++) {
      a.setTotalSecondsToday((t) => t + 1);
      a.setActiveEvent(null);
      a.deleteProject('nothing');
    }
    expect(storage.writes).toBe(1);
    a.setEntries((list) => [buildEntry(), ...list]);
    expect(storage.writes).toBe(2);
    a.setEntries((list) => list); // same list: same text
    expect(storage.writes).toBe(2);
    a.updateEntryBillable('none', false); // an unknown id keeps the very same lists
    expect(storage.writes).toBe(2);
    a.updateEntryBillable(store.getState().entries[0]!.id, false);
    expect(storage.writes).toBe(3);
  });

  it('writes the document again at once after the page cleared local storage', () => {
    const text = `{"state":${FULL_STATE},"version":0}`;
    const storage = createMemoryStorage({ [STORAGE_KEY]: text, other: 'x' });
    const { store, persistence } = createAppStore(storage);
    store.getState().setCurrency('EUR'); // a write before the clearing
    storage.clear();
    persistence.markStorageCleared();
    const doc = JSON.parse(storage.getItem(STORAGE_KEY)!);
    expect(doc.state.projects).toEqual([PROJECT]);
    expect(doc.state.hourlyRate).toBe(80);
    expect(storage.getItem('other')).toBeNull();
  });

  it('an unreadable text that cannot be copied aside is not overwritten', () => {
    const errors = quiet();
    const text = '{"state":{},"version":7,"pad":"' + 'x'.repeat(300) + '"}';
    // Room for the text once, not for its copy.
    const storage = createMemoryStorage({ [STORAGE_KEY]: text }, 500);
    const { store } = createAppStore(storage);
    errors.mockClear();
    expect(() => store.getState().setCurrency('GBP')).not.toThrow();
    expect(storage.getItem(STORAGE_KEY)).toBe(text);
    expect(persistenceStatus.getState().writeFailure).toBe('quota');
    expect(errors).toHaveBeenCalledTimes(1);
    store.getState().setCurrency('USD');
    expect(errors).toHaveBeenCalledTimes(1);
    expect(storage.getItem(STORAGE_KEY)).toBe(text);

    storage.quota = Infinity;
    store.getState().setCurrency('EUR');
    expect(storage.getItem(UNREADABLE_KEY_PREFIX + '2025-03-07T10:00:00.000Z')).toBe(text);
    expect(JSON.parse(storage.getItem(STORAGE_KEY)!).state.currency).toBe('EUR');
    expect(persistenceStatus.getState().writeFailure).toBeNull();
  });

  it('after the clearing the unreadable text is kept again', () => {
    quiet();
    const storage = createMemoryStorage({ [STORAGE_KEY]: '{oops' });
    const { persistence } = createAppStore(storage);
    storage.clear();
    persistence.markStorageCleared();
    expect(storage.getItem(UNREADABLE_KEY_PREFIX + '2025-03-07T10:00:00.000Z')).toBe('{oops');
    expect(JSON.parse(storage.getItem(STORAGE_KEY)!).version).toBe(0);
  });

  it('writes nothing more once stopped, also not when told storage was cleared', () => {
    const storage = createMemoryStorage();
    const { store, persistence } = createAppStore(storage);
    store.getState().addRule('x');
    persistence.stopPersistence();
    storage.removeItem(STORAGE_KEY);
    store.getState().setEntries([buildEntry()]);
    store.getState().setCurrency('USD');
    persistence.markStorageCleared();
    expect(storage.getItem(STORAGE_KEY)).toBeNull();
  });
});

describe('a write that local storage refuses', () => {
  it('does not throw, keeps the last stored form and shows a notice until a write succeeds', () => {
    const errors = quiet();
    const storage = createMemoryStorage({}, 400);
    const { store } = createAppStore(storage);
    render(createElement(StorageWarning));
    const a = store.getState();
    act(() => a.setCurrency('EUR'));
    const lastGood = storage.getItem(STORAGE_KEY);
    expect(lastGood).toContain('"EUR"');
    expect(screen.queryByRole('alert')).toBeNull();

    const big = Array.from({ length: 5 }, () => buildEntry());
    expect(() => act(() => a.setEntries(big))).not.toThrow();
    expect(store.getState().entries).toBe(big); // applied in memory
    expect(storage.getItem(STORAGE_KEY)).toBe(lastGood);
    expect(persistenceStatus.getState().writeFailure).toBe('quota');
    expect(screen.getByRole('alert')).toHaveTextContent(STORAGE_WARNING_TEXT.quota);
    expect(errors).toHaveBeenCalledTimes(1);

    // Ticks neither retry nor clear the notice; a further failing change logs nothing new.
    act(() => a.setTotalSecondsToday(5));
    act(() => a.setEntries([...big, buildEntry()]));
    expect(errors).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('alert')).toBeInTheDocument();

    storage.quota = Infinity;
    act(() => a.setBossEmail('szef@firma.pl'));
    expect(JSON.parse(storage.getItem(STORAGE_KEY)!).state.entries).toHaveLength(6);
    expect(persistenceStatus.getState().writeFailure).toBeNull();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('names no lack of space when the refusal is of another kind', () => {
    quiet();
    const storage = createMemoryStorage();
    storage.setItem = () => {
      throw new Error('SecurityError');
    };
    const { store } = createAppStore(storage);
    render(createElement(StorageWarning));
    act(() => store.getState().setCurrency('EUR'));
    expect(screen.getByRole('alert')).toHaveTextContent(STORAGE_WARNING_TEXT.other);
  });
});
