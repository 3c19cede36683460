import { appStore } from './app-store';
import { backupText } from './backup';
import type { TimeEntry } from './records';
import { buildEntry, buildProject, buildReport } from '../testing/builders';
import { installFakeShell, removeFakeShell, type FakeShell } from '../testing/fake-shell';
import { resetAppStore } from '../testing/store-reset';

const DAY = '2025-03-07';
let shell: FakeShell;
let log: ReturnType<typeof vi.spyOn>;
let error: ReturnType<typeof vi.spyOn>;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2025-03-07T16:00:00.000Z'));
  resetAppStore();
  shell = installFakeShell({ backup_data_to_path: () => null });
  log = vi.spyOn(console, 'log').mockImplementation(() => {});
  error = vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  removeFakeShell();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const requests = () => shell.calls.map((c) => [c.command, c.args.path]);
const logged = (spy: typeof log) => spy.mock.calls.map((c: unknown[]) => c[0]);

describe('the backup file', () => {
  it('has the fixed keys in order, two-space indentation and the start moment', () => {
    const entry = buildEntry({ id: 't_1' });
    appStore.setState({
      entries: [entry],
      bossEmail: 'szef@firma.pl',
      backupDirectory: '/mnt/usb',
    });
    const text = backupText(appStore.getState(), new Date('2025-03-07T16:00:00.000Z'));
    expect(text).toBe(
      [
        '{',
        '  "entries": [',
        '    {',
        ...Object.entries(entry).map(
          ([k, v], i, all) => `      "${k}": ${JSON.stringify(v)}${i < all.length - 1 ? ',' : ''}`,
        ),
        '    }',
        '  ],',
        '  "projects": [],',
        '  "clients": [],',
        '  "invoices": [],',
        '  "rules": [],',
        '  "syncedReports": [],',
        '  "currency": "PLN",',
        '  "bossEmail": "szef@firma.pl",',
        '  "hourlyRate": 0,',
        '  "isDarkMode": false,',
        '  "timestamp": "2025-03-07T16:00:00.000Z"',
        '}',
      ].join('\n'),
    );
  });
});

describe('performAutoBackup', () => {
  it('without an extra folder sends one request to the default folder', async () => {
    appStore.setState({ entries: [buildEntry()] });
    const expected = backupText(appStore.getState(), Date.now());
    const outcome = await appStore.getState().performAutoBackup();
    expect(shell.calls).toEqual([
      {
        command: 'backup_data_to_path',
        args: { path: `/home/user/Documents/Ostrev_Backups/Backup_${DAY}.json`, content: expected },
      },
    ]);
    expect(outcome).toEqual({ defaultWritten: true, extraWritten: null });
    expect(log).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();
  });

  it('with an extra folder sends two requests with one content, the default first', async () => {
    shell.documents = 'C:\\Users\\Ala\\Documents\\';
    appStore.setState({ backupDirectory: 'D:\\Kopie' });
    await appStore.getState().performAutoBackup();
    expect(requests()).toEqual([
      ['backup_data_to_path', `C:\\Users\\Ala\\Documents\\Ostrev_Backups\\Backup_${DAY}.json`],
      ['backup_data_to_path', `D:\\Kopie\\Backup_${DAY}.json`],
    ]);
    expect(shell.calls[0]!.args.content).toBe(shell.calls[1]!.args.content);
  });

  it('takes the content from the state at its start; later changes reach the next backup', async () => {
    let release!: () => void;
    shell.handlers.backup_data_to_path = () => new Promise<null>((r) => (release = () => r(null)));
    appStore.setState({ currency: 'EUR' });
    const run = appStore.getState().performAutoBackup();
    appStore.getState().setCurrency('USD');
    vi.setSystemTime(new Date('2025-03-07T16:00:05.000Z'));
    await vi.waitFor(() => expect(shell.calls).toHaveLength(1));
    release();
    await run;
    const content = JSON.parse(shell.calls[0]!.args.content as string);
    expect([content.currency, content.timestamp]).toEqual(['EUR', '2025-03-07T16:00:00.000Z']);
  });

  it('after midnight writes a new day’s file; one day’s runs share one name', async () => {
    await appStore.getState().performAutoBackup();
    await appStore.getState().performAutoBackup();
    vi.setSystemTime(new Date('2025-03-07T23:00:00.000Z')); // 00:00 in Warsaw
    await appStore.getState().performAutoBackup();
    expect(requests().map((r) => (r[1] as string).split('/').pop())).toEqual([
      'Backup_2025-03-07.json',
      'Backup_2025-03-07.json',
      'Backup_2025-03-08.json',
    ]);
  });

  it('never fails: a refused write, a missing Documents path, no shell at all', async () => {
    shell.handlers.backup_data_to_path = () => Promise.reject('Failed to write to path: x');
    appStore.setState({ backupDirectory: '/mnt/usb' });
    await expect(appStore.getState().performAutoBackup()).resolves.toEqual({
      defaultWritten: false,
      extraWritten: false,
    });
    shell.documentsFolder = () => Promise.reject('no documents');
    shell.handlers.backup_data_to_path = () => null;
    await expect(appStore.getState().performAutoBackup()).resolves.toEqual({
      defaultWritten: false,
      extraWritten: true,
    });
    expect(shell.calls.at(-1)!.args.path).toBe(`/mnt/usb/Backup_${DAY}.json`);
    removeFakeShell();
    await expect(appStore.getState().performAutoBackup()).resolves.toEqual({
      defaultWritten: false,
      extraWritten: false,
    });
    expect(log).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();
  });
});

describe('endDayArchive', () => {
  const P = buildProject({ id: 'p_rate', hourlyRate: 100 });
  const NO_RATE = buildProject({ id: 'p_free' });
  const ZERO = buildProject({ id: 'p_zero', hourlyRate: 0 });
  const e = (id: string, minutes: number, fields: Partial<TimeEntry> = {}) =>
    buildEntry({ id, durationMinutes: minutes, ...fields });

  it.each([
    ['billable 90 minutes at 100 an hour', [e('a', 90, { projectId: 'p_rate' })], 150],
    ['the same not billable', [e('a', 90, { projectId: 'p_rate', isBillable: false })], 0],
    ['a project without a rate', [e('a', 90, { projectId: 'p_free' })], 0],
    ['a rate of 0', [e('a', 90, { projectId: 'p_zero' })], 0],
    ['no project', [e('a', 90)], 0],
    ['a deleted project', [e('a', 90, { projectId: 'p_gone' })], 0],
    [
      'several entries, unrounded',
      [e('a', 10, { projectId: 'p_rate' }), e('b', 20, { projectId: 'p_rate', category: 'break' })],
      (10 / 60) * 100 + (20 / 60) * 100,
    ],
  ])('earnings: %s', async (_name, entries, earnings) => {
    appStore.setState({
      entries,
      projects: [P, NO_RATE, ZERO],
      hourlyRate: 500,
      totalSecondsToday: 77,
    });
    const outcome = await appStore.getState().endDayArchive();
    const s = appStore.getState();
    expect(s.syncedReports).toEqual([
      {
        date: '2025-03-07T16:00:00.000Z',
        totalSeconds: entries.reduce((t, x) => t + x.durationMinutes * 60, 0),
        estimatedEarnings: earnings,
        entries,
      },
    ]);
    expect([s.entries, s.totalSecondsToday]).toEqual([[], 0]);
    expect(outcome).toEqual({ defaultWritten: true, extraWritten: null, archived: true });
  });

  it('two runs on one day give one report: sums, second run first, first run’s date', async () => {
    const first = [e('a', 30, { projectId: 'p_rate' })];
    const second = [e('b', 60, { projectId: 'p_rate' }), e('c', 15)];
    const earlier = buildReport({ date: '2025-03-06T15:00:00.000Z', entries: [e('old', 5)] });
    appStore.setState({ projects: [P], entries: first, syncedReports: [earlier] });
    await appStore.getState().endDayArchive();
    vi.setSystemTime(new Date('2025-03-07T20:00:00.000Z'));
    appStore.setState({ entries: second });
    await appStore.getState().endDayArchive();
    expect(appStore.getState().syncedReports).toEqual([
      {
        date: '2025-03-07T16:00:00.000Z',
        totalSeconds: (30 + 60 + 15) * 60,
        estimatedEarnings: 50 + 100,
        entries: [...second, ...first],
      },
      earlier,
    ]);
  });

  it('archives an entry closed while the backup requests are pending', async () => {
    let release!: () => void;
    shell.handlers.backup_data_to_path = () => new Promise<null>((r) => (release = () => r(null)));
    const before = e('before', 10);
    const during = e('during', 3);
    appStore.setState({ entries: [before] });
    const run = appStore.getState().endDayArchive();
    await vi.waitFor(() => expect(shell.calls).toHaveLength(1));
    appStore.getState().setEntries((list) => [during, ...list]);
    release();
    await run;
    const s = appStore.getState();
    expect(s.entries).toEqual([]);
    expect(s.syncedReports[0]!.entries).toEqual([during, before]);
    // The backup itself holds what was there when it began.
    expect(JSON.parse(shell.calls[0]!.args.content as string).entries).toEqual([before]);
  });

  it('a rejected default write still tries the extra folder and archives', async () => {
    shell.handlers.backup_data_to_path = (args) =>
      String(args.path).startsWith('/home/')
        ? Promise.reject('Failed to write to path: denied')
        : null;
    appStore.setState({ entries: [e('a', 10)], backupDirectory: '/media/pendrive' });
    const outcome = await appStore.getState().endDayArchive();
    expect(requests()).toEqual([
      ['backup_data_to_path', `/home/user/Documents/Ostrev_Backups/Backup_${DAY}.json`],
      ['backup_data_to_path', `/media/pendrive/Backup_${DAY}.json`],
    ]);
    expect(error.mock.calls).toEqual([
      ['Nie udało się zapisać domyślnego backupu', 'Failed to write to path: denied'],
    ]);
    expect(logged(log)).toEqual(['Pomyślnie zamknięto dzień i zarchiwizowano dane!']);
    expect(appStore.getState().syncedReports).toHaveLength(1);
    expect(outcome).toEqual({ defaultWritten: false, extraWritten: true, archived: true });
  });

  it('logs the default path, an extra failure, and success', async () => {
    shell.handlers.backup_data_to_path = (args) =>
      String(args.path).startsWith('/media/') ? Promise.reject('gone') : null;
    appStore.setState({ entries: [e('a', 10)], backupDirectory: '/media/pendrive' });
    const outcome = await appStore.getState().endDayArchive();
    expect(logged(log)).toEqual([
      `Zapisano domyślny backup: /home/user/Documents/Ostrev_Backups/Backup_${DAY}.json`,
      'Pomyślnie zamknięto dzień i zarchiwizowano dane!',
    ]);
    expect(error.mock.calls).toEqual([
      ['Nie udało się zapisać backupu na zewnętrznym dysku', 'gone'],
    ]);
    expect(outcome).toEqual({ defaultWritten: true, extraWritten: false, archived: true });
  });

  it('an empty day archives nothing, keeps today’s total and still logs success', async () => {
    appStore.setState({ totalSecondsToday: 321 });
    const outcome = await appStore.getState().endDayArchive();
    expect(appStore.getState()).toMatchObject({ syncedReports: [], totalSecondsToday: 321 });
    expect(logged(log).at(-1)).toBe('Pomyślnie zamknięto dzień i zarchiwizowano dane!');
    expect(outcome.archived).toBe(false);
  });

  it('outside the host both places fail and the day is still archived', async () => {
    removeFakeShell();
    appStore.setState({ entries: [e('a', 10)], backupDirectory: '/x' });
    await expect(appStore.getState().endDayArchive()).resolves.toEqual({
      defaultWritten: false,
      extraWritten: false,
      archived: true,
    });
    expect(error.mock.calls.map((c: unknown[]) => c[0])).toEqual([
      'Nie udało się zapisać domyślnego backupu',
      'Nie udało się zapisać backupu na zewnętrznym dysku',
    ]);
    expect(appStore.getState().syncedReports).toHaveLength(1);
  });

  it('an entry of yesterday goes into today’s report', async () => {
    const yesterday = e('y', 20, { startTime: '2025-03-06T09:00:00.000Z' });
    appStore.setState({ entries: [yesterday] });
    await appStore.getState().endDayArchive();
    expect(appStore.getState().syncedReports).toEqual([
      buildReport({ date: '2025-03-07T16:00:00.000Z', entries: [yesterday] }),
    ]);
  });

  it('a failure in the archive step is logged and the run completes', async () => {
    appStore.setState({ entries: [e('a', 10)], projects: null as never });
    await expect(appStore.getState().endDayArchive()).resolves.toMatchObject({ archived: false });
    expect(error.mock.calls.at(-1)![0]).toBe('Błąd podczas archiwizacji dnia:');
    expect(appStore.getState().entries).toHaveLength(1);
  });
});

describe('addSyncedReport', () => {
  const reports = [
    buildReport({ date: '2025-03-07T09:00:00.000Z', entries: [buildEntry({ id: 'x' })] }),
    buildReport({ date: '2025-03-05T09:00:00.000Z' }),
  ];
  it.each([
    ['a new day goes first', '2025-03-08T10:00:00.000Z', 3, '2025-03-08T10:00:00.000Z', ['y']],
    // 00:30 on 7 March in Warsaw, though the UTC text still reads the 6th.
    [
      'the same local day merges',
      '2025-03-06T23:30:00.000Z',
      2,
      '2025-03-07T09:00:00.000Z',
      ['y', 'x'],
    ],
  ])('%s', (_name, date, count, firstDate, firstIds) => {
    appStore.setState({ syncedReports: reports, entries: [buildEntry()], totalSecondsToday: 50 });
    appStore
      .getState()
      .addSyncedReport(
        buildReport({ date, estimatedEarnings: 2, entries: [buildEntry({ id: 'y' })] }),
      );
    const s = appStore.getState();
    expect(s.syncedReports).toHaveLength(count);
    expect(s.syncedReports[0]!.date).toBe(firstDate);
    expect(s.syncedReports[0]!.entries.map((x) => x.id)).toEqual(firstIds);
    expect(s.syncedReports.at(-1)).toBe(reports[1]);
    expect([s.entries, s.totalSecondsToday]).toEqual([[], 0]);
  });
});
