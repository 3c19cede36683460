// What the user is told about the stored document: a write that failed, and a
// problem found at start. Kept apart from the app store so that a notice never
// counts as (or causes) a store change. New kinds of notice go here and into
// the texts of StorageWarning.tsx.
import { create } from 'zustand';

export type WriteFailure = 'quota' | 'other';

export type StartNotice =
  /** The host's database was damaged or foreign; it was kept aside under this path. */
  | { kind: 'store-kept-aside'; path: string }
  /** The host's database could not be opened or read: nothing is stored this session. */
  | { kind: 'store-unavailable'; noSpace: boolean }
  /** The host's database was read but takes no writes (a read-only folder, a full disk). */
  | { kind: 'store-read-only'; noSpace: boolean; noAccess: boolean };

export interface PersistenceStatus {
  /** null while writes succeed; set from a refused write until the next one succeeds. */
  writeFailure: WriteFailure | null;
  /** Shown from start until the user closes it. */
  startNotice: StartNotice | null;
  /** Where a stored document that could not be read was kept at this start, or null. */
  keptAside: string | null;
}

export const persistenceStatus = create<PersistenceStatus>(() => ({
  writeFailure: null,
  startNotice: null,
  keptAside: null,
}));
