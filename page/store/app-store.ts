// The single application store. It is created when this module is first
// imported: the stored document is read at once, before anything is shown.
import { create } from 'zustand';
import { hostDocumentStore } from '../shell/host';
import { ArchiveGate } from './archive-gate';
import { attachHostPersistence, readHostDocument, type HostStoreApi } from './host-persistence';
import {
  attachPersistence,
  browserStorage,
  readStoredDocument,
  type KeyValueStorage,
  type Persistence,
} from './persistence';
import { createBackupSlice } from './slices/backup-slice';
import { createEntriesSlice } from './slices/entries-slice';
import { createFocusSlice } from './slices/focus-slice';
import { createMiscSlice } from './slices/misc-slice';
import { createRecordsSlice } from './slices/records-slice';
import { createSettingsSlice } from './slices/settings-slice';
import { createShellSlice } from './slices/shell-slice';
import { createTrackingSlice } from './slices/tracking-slice';
import { defaultFields } from './store-fields';
import type { AppState } from './store-types';
import { todayTotalSeconds } from './today-total';

/**
 * A store with its own storage; the page has one (`appStore`), tests may make
 * more. With `host` (inside the desktop program) the document lives in the
 * host's store, and `storage` only hands over a document kept there before.
 */
export function createAppStore(storage: KeyValueStorage | null, host: HostStoreApi | null = null) {
  const hostRead = host ? readHostDocument(host, storage) : null;
  const localRead = hostRead ? null : readStoredDocument(storage);
  const initial = hostRead?.state ?? localRead?.state ?? {};
  const gate = new ArchiveGate((hostRead?.archiveToCome.length ?? 0) > 0);
  const store = create<AppState>()((rawSet, get) => {
    const set = gate.wrap(rawSet, get);
    return {
      ...defaultFields(),
      ...initial,
      totalSecondsToday: todayTotalSeconds(initial.entries, new Date()),
      ...createSettingsSlice(set, get),
      ...createRecordsSlice(set, get),
      ...createEntriesSlice(set, get),
      ...createBackupSlice(() => (gate.waiting ? gate.whenSettled() : null))(set, get),
      ...createTrackingSlice(set, get),
      ...createFocusSlice(set, get),
      ...createShellSlice(set, get),
      ...createMiscSlice(set, get),
    };
  });
  const persistence =
    host && hostRead
      ? attachHostPersistence(store, host, storage, hostRead, gate)
      : attachPersistence(store, storage, localRead?.unusable ?? null);
  // Resolves once the archive is in (true) or could not be read (false).
  const archiveRead = gate.whenSettled();
  return { store, persistence, archiveRead };
}

const app = createAppStore(browserStorage(), hostDocumentStore());

/** The bound hook: `appStore(selector)` in components; `getState`/`setState`/`subscribe` elsewhere. */
export const appStore = app.store;
export const useAppStore = appStore;
export type AppStore = typeof appStore;

/** The page's persistence layer; tests reset it through page/testing/store-reset.ts. */
export const appPersistence: Persistence = app.persistence;

/** Call right after the page itself has cleared local storage: the document is written again at once. */
export function markStorageCleared(): void {
  app.persistence.markStorageCleared();
}

/** Call before removing "ostrev-storage" for the full reset: nothing is written afterwards. */
export function stopPersistence(): void {
  app.persistence.stopPersistence();
}

/** The full reset's removal of the stored document; no write follows it. */
export function removeStoredDocument(): Promise<void> {
  return app.persistence.removeStoredDocument();
}
