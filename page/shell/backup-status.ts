// What the last backup run actually answered, so the sidebar never claims
// the data is secured after a write failed. Kept out of the app store: it is
// not a record and must not cause a document write.
import { create } from 'zustand';
import type { BackupOutcome } from '../store/store-types';

export interface BackupStatus {
  last: BackupOutcome | null;
}

export const backupStatus = create<BackupStatus>(() => ({ last: null }));

export function recordBackupOutcome(outcome: BackupOutcome): void {
  backupStatus.setState({ last: outcome });
}

/** True when any place of the run was tried and refused the file. */
export function backupFailed(outcome: BackupOutcome | null): boolean {
  return outcome !== null && (!outcome.defaultWritten || outcome.extraWritten === false);
}
