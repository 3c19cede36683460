// The monthly timesheet of one client: which entries it holds, and the rows and
// sums that both the PDF and the CSV are made from.
import type { Client, Project, SyncedReport, TimeEntry } from '../../store/records';
import { localDayKey } from '../../store/time-helpers';
import type { CsvRecord } from './csv';

export interface TimesheetSource {
  projects: readonly Project[];
  entries: readonly TimeEntry[];
  syncedReports: readonly SyncedReport[];
}

export const NO_ENTRIES_MESSAGE =
  'Brak zarejestrowanych wpisów dla tego klienta w wybranym miesiącu.';

/** The local calendar month of a moment, "YYYY-MM". */
export function localMonthKey(moment: Date | number | string): string {
  return localDayKey(moment).slice(0, 7);
}

/**
 * The client's entries whose start lies in the local month: the live list in
 * its order, then the archived days in theirs. Closed days are moved into the
 * archive every evening, so without them a month would be nearly empty. An id
 * met twice (a restored backup) counts once.
 */
export function monthEntries(
  client: Pick<Client, 'id'>,
  src: TimesheetSource,
  month: string,
): TimeEntry[] {
  const ids = new Set(src.projects.filter((p) => p.clientId === client.id).map((p) => p.id));
  const seen = new Set<string>();
  const out: TimeEntry[] = [];
  const take = (e: TimeEntry) => {
    if (e.projectId === undefined || !ids.has(e.projectId) || seen.has(e.id)) return;
    if (localMonthKey(e.startTime) !== month) return;
    seen.add(e.id);
    out.push(e);
  };
  src.entries.forEach(take);
  for (const report of src.syncedReports) report.entries.forEach(take);
  return out;
}

/** Whole hours and the remaining minutes: 90 → "1h 30m", 45 → "0h 45m". */
export function hoursMinutes(minutes: number): string {
  const m = Math.max(0, Math.round(minutes));
  return `${Math.floor(m / 60)}h ${m % 60}m`;
}

export interface TimesheetRow {
  date: string;
  start: string;
  end: string;
  /** Null when no project of the entry's id exists. */
  projectName: string | null;
  application: string;
  title: string;
  category: string;
  billable: boolean;
  minutes: number;
}

export interface Timesheet {
  rows: TimesheetRow[];
  totalMinutes: number;
  billableMinutes: number;
}

/** `locale` undefined means the web view's own locale, as the exports show dates. */
export function buildTimesheet(
  entries: readonly TimeEntry[],
  projects: readonly Project[],
  locale?: string,
): Timesheet {
  const names = new Map(projects.map((p) => [p.id, p.name]));
  const rows = entries.map((e) => ({
    date: new Date(e.startTime).toLocaleDateString(locale),
    start: new Date(e.startTime).toLocaleTimeString(locale),
    end: new Date(e.endTime).toLocaleTimeString(locale),
    projectName: names.get(e.projectId ?? '') ?? null,
    application: e.application,
    title: e.windowTitle,
    category: e.category,
    billable: e.isBillable,
    minutes: Math.round(e.durationMinutes),
  }));
  let totalMinutes = 0;
  let billableMinutes = 0;
  for (const r of rows) {
    totalMinutes += r.minutes;
    if (r.billable) billableMinutes += r.minutes;
  }
  return { rows, totalMinutes, billableMinutes };
}

export const PDF_HEAD = ['Data', 'Projekt', 'Aplikacja', 'Zadanie/Tytul', 'Billable', 'Czas'];

/** The PDF table: one body row per entry, and the two sums under them. */
export function pdfTable(sheet: Timesheet): { body: string[][]; totals: string[][] } {
  const yes = (b: boolean) => (b ? 'Tak' : 'Nie');
  return {
    body: sheet.rows.map((r) => [
      r.date,
      r.projectName ?? 'Nieznany projekt',
      r.application,
      r.title,
      yes(r.billable),
      hoursMinutes(r.minutes),
    ]),
    totals: [
      ['', '', '', '', 'SUMA:', hoursMinutes(sheet.totalMinutes)],
      ['', '', '', '', 'BILLABLE:', hoursMinutes(sheet.billableMinutes)],
    ],
  };
}

export const CSV_FIELDS = [
  'Data',
  'Rozpoczecie',
  'Zakonczenie',
  'Projekt',
  'Aplikacja',
  'Zadanie',
  'Kategoria',
  'Billable',
  'Czas (Minuty)',
] as const;

export function csvRecords(sheet: Timesheet): CsvRecord[] {
  return sheet.rows.map((r) => ({
    Data: r.date,
    Rozpoczecie: r.start,
    Zakonczenie: r.end,
    Projekt: r.projectName ?? '',
    Aplikacja: r.application,
    Zadanie: r.title,
    Kategoria: r.category,
    Billable: r.billable ? 'Tak' : 'Nie',
    'Czas (Minuty)': r.minutes,
  }));
}

/** "Timesheet_Nowa_Firma_Sp._z_o.o._2025-03.pdf"; the download cleans it further. */
export function timesheetFileName(client: Client, month: string, extension: 'pdf' | 'csv'): string {
  return `Timesheet_${client.name.replace(/\s+/g, '_')}_${month}.${extension}`;
}
