import { buildClient, buildEntry, buildProject } from '../../testing/builders';
import { exportTimesheetCsv, type ExportDeps } from './timesheet-export';
import { NO_ENTRIES_MESSAGE } from './timesheet-model';

function deps() {
  const saved: { blob: Blob; name: string }[] = [];
  const alerts: string[] = [];
  const d: ExportDeps = {
    alert: (m) => alerts.push(m),
    save: (blob, name) => saved.push({ blob, name }),
    now: () => new Date('2025-03-20T10:00:00.000Z'),
  };
  return { d, saved, alerts };
}

const client = buildClient({ id: 'c1', name: 'Nowa Firma  Sp. z o.o.' });
const projects = [buildProject({ id: 'p1', clientId: 'c1' })];

describe('exportTimesheetCsv', () => {
  it('alerts and saves nothing for a month without entries', () => {
    const { d, saved, alerts } = deps();
    exportTimesheetCsv(client, { projects, entries: [], syncedReports: [] }, '2025-03', d);
    expect(alerts).toEqual([NO_ENTRIES_MESSAGE]);
    expect(saved).toEqual([]);
  });

  it('saves UTF-8 without a byte-order mark under the month name', async () => {
    const { d, saved, alerts } = deps();
    const entries = [buildEntry({ projectId: 'p1', windowTitle: 'Żółw' })];
    exportTimesheetCsv(client, { projects, entries, syncedReports: [] }, '2025-03', d);
    expect(alerts).toEqual([]);
    expect(saved[0]!.name).toBe('Timesheet_Nowa_Firma_Sp._z_o.o._2025-03.csv');
    expect(saved[0]!.blob.type).toBe('text/csv;charset=utf-8;');
    const bytes = new Uint8Array(await saved[0]!.blob.arrayBuffer());
    expect(Array.from(bytes.slice(0, 4))).toEqual([...new TextEncoder().encode('Data')]);
    expect(new TextDecoder().decode(bytes)).toContain('Żółw');
  });
});
