// Pure parts of the backups and the day archive: the file text, its name and
// paths, the day's report and how it joins the archive.
import type { BackupFile, Project, SyncedReport, TimeEntry } from './records';
import type { AppFields } from './store-types';
import { localDayKey } from './time-helpers';
import { toTimeText } from './time-text';

export const BACKUP_FOLDER_NAME = 'Ostrev_Backups';

/** The backup document with two-space indentation, keys in their fixed order. */
export function backupText(state: AppFields, moment: Date | number): string {
  const file: BackupFile = {
    entries: state.entries,
    projects: state.projects,
    clients: state.clients,
    invoices: state.invoices,
    rules: state.rules,
    syncedReports: state.syncedReports,
    currency: state.currency,
    bossEmail: state.bossEmail,
    hourlyRate: state.hourlyRate,
    isDarkMode: state.isDarkMode,
    timestamp: toTimeText(moment),
  };
  return JSON.stringify(file, null, 2);
}

/** One file per local day; later backups of the day replace it. */
export function backupFileName(moment: Date | number): string {
  return `Backup_${localDayKey(moment)}.json`;
}

/**
 * The separator a folder path uses: the one that ends the Documents path the
 * shell gives, else whichever the path itself contains ("\" for Windows paths).
 */
export function pathSeparator(documentsPath: string | null, folder: string): string {
  const last = documentsPath?.slice(-1);
  if (last === '/' || last === '\\') return last;
  if (folder.includes('\\') && !folder.includes('/')) return '\\';
  return folder.includes('/') ? '/' : '\\';
}

export function joinPath(folder: string, separator: string, file: string): string {
  return folder + separator + file;
}

/** Billable minutes priced at their own project's rate; nothing else is used. */
export function estimatedEarnings(entries: TimeEntry[], projects: Project[]): number {
  const rates = new Map<string, number | undefined>();
  for (const p of projects) if (!rates.has(p.id)) rates.set(p.id, p.hourlyRate);
  let sum = 0;
  for (const e of entries) {
    if (!e.isBillable || e.projectId === undefined) continue;
    const rate = rates.get(e.projectId);
    if (rate) sum += (e.durationMinutes / 60) * rate;
  }
  return sum;
}

export function dayReport(
  entries: TimeEntry[],
  projects: Project[],
  moment: Date | number,
): SyncedReport {
  return {
    date: toTimeText(moment),
    totalSeconds: entries.reduce((sum, e) => sum + e.durationMinutes * 60, 0),
    estimatedEarnings: estimatedEarnings(entries, projects),
    entries,
  };
}

/**
 * A report of a day already archived is folded into that day's report (sums,
 * the new entries first, the first archiving's date); otherwise it goes first.
 */
export function mergeReport(reports: SyncedReport[], report: SyncedReport): SyncedReport[] {
  const key = localDayKey(report.date);
  const at = reports.findIndex((r) => localDayKey(r.date) === key);
  if (at < 0) return [report, ...reports];
  const old = reports[at]!;
  const merged: SyncedReport = {
    ...old,
    totalSeconds: old.totalSeconds + report.totalSeconds,
    estimatedEarnings: old.estimatedEarnings + report.estimatedEarnings,
    entries: [...report.entries, ...old.entries],
  };
  return reports.map((r, i) => (i === at ? merged : r));
}
