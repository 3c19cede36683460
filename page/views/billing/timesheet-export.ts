// The two timesheet exports of the clients view: read the store at the click,
// tell the user when the month has nothing, and hand the file to the browser.
import type { Client } from '../../store/records';
import { toCsv } from './csv';
import { saveFile } from './download';
import {
  buildTimesheet,
  CSV_FIELDS,
  csvRecords,
  monthEntries,
  NO_ENTRIES_MESSAGE,
  timesheetFileName,
  type TimesheetSource,
} from './timesheet-model';

export interface ExportDeps {
  alert(message: string): void;
  save(blob: Blob, name: string): void;
  now(): Date;
}

export const browserExportDeps: ExportDeps = {
  alert: (m) => window.alert(m),
  save: saveFile,
  now: () => new Date(),
};

function sheetOf(client: Client, src: TimesheetSource, month: string, deps: ExportDeps) {
  const entries = monthEntries(client, src, month);
  if (entries.length === 0) {
    deps.alert(NO_ENTRIES_MESSAGE);
    return null;
  }
  return buildTimesheet(entries, src.projects);
}

export function exportTimesheetCsv(
  client: Client,
  src: TimesheetSource,
  month: string,
  deps: ExportDeps = browserExportDeps,
): void {
  const sheet = sheetOf(client, src, month, deps);
  if (sheet === null) return;
  const text = toCsv(CSV_FIELDS, csvRecords(sheet));
  deps.save(
    new Blob([text], { type: 'text/csv;charset=utf-8;' }),
    timesheetFileName(client, month, 'csv'),
  );
}

export async function exportTimesheetPdf(
  client: Client,
  src: TimesheetSource,
  month: string,
  deps: ExportDeps = browserExportDeps,
): Promise<void> {
  const sheet = sheetOf(client, src, month, deps);
  if (sheet === null) return;
  try {
    const { timesheetPdf } = await import('./timesheet-pdf');
    const blob = await timesheetPdf({
      clientName: client.name,
      month,
      generatedOn: deps.now().toLocaleDateString(),
      sheet,
    });
    deps.save(blob, timesheetFileName(client, month, 'pdf'));
  } catch (error) {
    console.error('Error generating PDF', error);
    deps.alert('Nie udało się utworzyć pliku PDF: ' + String(error));
  }
}
