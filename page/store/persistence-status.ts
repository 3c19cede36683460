// Whether the last write of the stored document failed, and where an
// unreadable one was kept. Kept apart from the app store so that a failure
// never counts as (or causes) a store change.
import { create } from 'zustand';

export type WriteFailure = 'quota' | 'other';

export interface PersistenceStatus {
  /** null while writes succeed; set from a refused write until the next one succeeds. */
  writeFailure: WriteFailure | null;
  /** Where a stored document that could not be read was kept at this start, or null. */
  keptAside: string | null;
}

export const persistenceStatus = create<PersistenceStatus>(() => ({
  writeFailure: null,
  keptAside: null,
}));
