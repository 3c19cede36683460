// The entry edits find an entry where it lives: a live entry's edit leaves the
// archive the very same value, and an archived entry's edit lands in its own
// day and changes no other.
import { appStore } from './app-store';
import type { SyncedReport, TimeEntry } from './records';
import type { AppState } from './store-types';
import { buildEntry, buildReport } from '../testing/builders';
import { resetAppStore } from '../testing/store-reset';

beforeEach(() => resetAppStore());

const L1 = buildEntry({ id: 'L1', projectId: 'p_1', phaseIdx: 0 });
const L2 = buildEntry({ id: 'L2' });
const A1 = buildEntry({ id: 'A1', projectId: 'p_1', phaseIdx: 1 });
const A2 = buildEntry({ id: 'A2' });
const B1 = buildEntry({ id: 'B1' });
const C1 = buildEntry({ id: 'C1' });
const days = (): SyncedReport[] => [
  buildReport({ date: '2025-03-06T16:00:00.000Z', entries: [A1, A2] }),
  buildReport({ date: '2025-03-05T16:00:00.000Z', entries: [B1] }),
  buildReport({ date: '2025-03-04T16:00:00.000Z', entries: [C1] }),
];

function seeded() {
  const syncedReports = days();
  appStore.setState({ entries: [L1, L2], syncedReports });
  return { entries: appStore.getState().entries, syncedReports };
}

const a = () => appStore.getState();
type Edit = [string, (s: AppState) => void, Partial<TimeEntry>];

describe('an edit of a live entry', () => {
  it.each<Edit>([
    ['billable', (s) => s.updateEntryBillable('L1', false), { isBillable: false }],
    ['project (a new one drops the phase)', (s) => s.updateEntryProject('L1', 'p_2'), {}],
    ['phase', (s) => s.updateEntryPhase('L1', 2), { phaseIdx: 2 }],
    ['mass billable', (s) => s.massUpdateBillable(['L1', 'nope'], false), { isBillable: false }],
  ])('%s never touches the archive', (_, edit, fields) => {
    const before = seeded();
    edit(a());
    expect(a().syncedReports).toBe(before.syncedReports);
    expect(a().entries[1]).toBe(L2);
    if (Object.keys(fields).length > 0) expect(a().entries[0]).toEqual({ ...L1, ...fields });
  });

  it('a new project drops the phase of the old one', () => {
    seeded();
    a().updateEntryProject('L1', 'p_2');
    const { phaseIdx: _phase, ...rest } = L1;
    expect(a().entries[0]).toEqual({ ...rest, projectId: 'p_2' });
  });
});

describe('an edit of an archived entry', () => {
  it.each<[string, (s: AppState) => void, number, TimeEntry[]]>([
    ['billable', (s) => s.updateEntryBillable('B1', false), 1, [{ ...B1, isBillable: false }]],
    [
      'project',
      (s) => s.updateEntryProject('A1', ''),
      0,
      [{ ...(({ phaseIdx: _p, ...r }) => r)(A1), projectId: '' }, A2],
    ],
    ['phase', (s) => s.updateEntryPhase('C1', 0), 2, [{ ...C1, phaseIdx: 0 }]],
  ])('%s lands in its own day and nowhere else', (_, edit, day, entries) => {
    const before = seeded();
    edit(a());
    expect(a().entries).toBe(before.entries);
    a().syncedReports.forEach((report, i) => {
      if (i === day) expect(report).toEqual({ ...before.syncedReports[i], entries });
      else expect(report).toBe(before.syncedReports[i]);
    });
  });

  it('a mass change reaches the live list and each day that holds a listed entry', () => {
    const before = seeded();
    a().massUpdateBillable(['L2', 'A2', 'C1'], false);
    expect(a().entries).toEqual([L1, { ...L2, isBillable: false }]);
    expect(a().syncedReports[0]!.entries).toEqual([A1, { ...A2, isBillable: false }]);
    expect(a().syncedReports[1]).toBe(before.syncedReports[1]);
    expect(a().syncedReports[2]!.entries).toEqual([{ ...C1, isBillable: false }]);
  });

  it('edits one after another of the same day each land, also after the day grew', () => {
    seeded();
    a().updateEntryBillable('B1', false);
    a().updateEntryBillable('B1', true);
    expect(a().syncedReports[1]!.entries).toEqual([B1]);
    // Closing the day again on the same local day puts new entries into today's report.
    const late = buildEntry({ id: 'LATE' });
    appStore.setState({
      syncedReports: [
        { ...a().syncedReports[0]!, entries: [late, ...a().syncedReports[0]!.entries] },
        ...a().syncedReports.slice(1),
      ],
    });
    a().updateEntryPhase('LATE', 3);
    expect(a().syncedReports[0]!.entries).toEqual([{ ...late, phaseIdx: 3 }, A1, A2]);
  });

  it('an id held both live and archived changes in both places', () => {
    const twin = { ...B1 };
    appStore.setState({ entries: [twin], syncedReports: days() });
    a().updateEntryBillable('B1', false);
    expect(a().entries).toEqual([{ ...B1, isBillable: false }]);
    expect(a().syncedReports[1]!.entries).toEqual([{ ...B1, isBillable: false }]);
  });
});
