// The single application store. It is created when this module is first
// imported: the stored document is read at once, before anything is shown.
import { create } from 'zustand';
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

/** A store with its own storage; the page has one (`appStore`), tests may make more. */
export function createAppStore(storage: KeyValueStorage | null) {
  const read = readStoredDocument(storage);
  const store = create<AppState>()((set, get) => ({
    ...defaultFields(),
    ...read.state,
    totalSecondsToday: todayTotalSeconds(read.state.entries, new Date()),
    ...createSettingsSlice(set, get),
    ...createRecordsSlice(set, get),
    ...createEntriesSlice(set, get),
    ...createBackupSlice(set, get),
    ...createTrackingSlice(set, get),
    ...createFocusSlice(set, get),
    ...createShellSlice(set, get),
    ...createMiscSlice(set, get),
  }));
  const persistence = attachPersistence(store, storage, read.unusable);
  return { store, persistence };
}

const app = createAppStore(browserStorage());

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
