// Backups through the host and the end-of-day archive. Both runs take their
// backup text from the state when they start, and never reject.
import { callHost, createFolder, getDocumentsFolder } from '../../shell/host';
import {
  BACKUP_FOLDER_NAME,
  backupFileName,
  backupText,
  dayReport,
  joinPath,
  mergeReport,
  pathSeparator,
} from '../backup';
import type { AppFields, BackupActions, BackupOutcome, SliceCreator } from '../store-types';

interface WriteLog {
  defaultWritten(path: string): void;
  defaultFailed(error: unknown): void;
  extraFailed(error: unknown): void;
}

const SILENT: WriteLog = { defaultWritten() {}, defaultFailed() {}, extraFailed() {} };

const DAY_LOG: WriteLog = {
  defaultWritten: (path) => console.log('Zapisano domyślny backup: ' + path),
  defaultFailed: (error) => console.error('Nie udało się zapisać domyślnego backupu', error),
  extraFailed: (error) =>
    console.error('Nie udało się zapisać backupu na zewnętrznym dysku', error),
};

/** Writes the default folder, then the extra one; the text is fixed before the first wait. */
function writeBackups(state: AppFields, log: WriteLog): Promise<BackupOutcome> {
  const moment = Date.now();
  const content = backupText(state, moment);
  const name = backupFileName(moment);
  const extraFolder = state.backupDirectory;
  return (async () => {
    let documents: string | null = null;
    let defaultWritten = false;
    try {
      documents = await getDocumentsFolder();
      const folder = documents + BACKUP_FOLDER_NAME;
      await createFolder(folder).catch(() => {});
      const path = joinPath(folder, pathSeparator(documents, folder), name);
      await callHost('backup_data_to_path', { path, content });
      defaultWritten = true;
      log.defaultWritten(path);
    } catch (error) {
      log.defaultFailed(error);
    }
    let extraWritten: boolean | null = null;
    if (typeof extraFolder === 'string' && extraFolder !== '') {
      try {
        const path = joinPath(extraFolder, pathSeparator(documents, extraFolder), name);
        await callHost('backup_data_to_path', { path, content });
        extraWritten = true;
      } catch (error) {
        extraWritten = false;
        log.extraFailed(error);
      }
    }
    return { defaultWritten, extraWritten };
  })();
}

/**
 * `archiveIn`: null when the day archive is in the store, else a promise that
 * resolves once it is, so a backup is never written without it.
 */
export const createBackupSlice =
  (archiveIn: () => Promise<unknown> | null = () => null): SliceCreator<BackupActions> =>
  (set, get) => ({
    performAutoBackup: async () => {
      try {
        // The content is the state at the call, unless the archive is still to come.
        const archive = archiveIn();
        if (archive) await archive;
        return await writeBackups(get(), SILENT);
      } catch {
        return { defaultWritten: false, extraWritten: null };
      }
    },
    endDayArchive: async () => {
      let outcome: BackupOutcome = { defaultWritten: false, extraWritten: null };
      try {
        const archive = archiveIn();
        if (archive) await archive;
        outcome = await writeBackups(get(), DAY_LOG);
      } catch {
        // writeBackups handles its own failures; this only guards the promise.
      }
      let archived = false;
      try {
        // The entries are read now, so what was recorded during the writes is archived too.
        const { entries, projects, addSyncedReport } = get();
        if (entries.length > 0) {
          addSyncedReport(dayReport(entries, projects, Date.now()));
          archived = true;
        }
        console.log('Pomyślnie zamknięto dzień i zarchiwizowano dane!');
      } catch (error) {
        console.error('Błąd podczas archiwizacji dnia:', error);
      }
      return { ...outcome, archived };
    },
    addSyncedReport: (report) =>
      set((s) => ({
        syncedReports: mergeReport(s.syncedReports, report),
        entries: [],
        totalSecondsToday: 0,
      })),
  });
