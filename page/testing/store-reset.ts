// Test helpers for the page's store: back to defaults, and the stored document.
import { appPersistence, appStore } from '../store/app-store';
import { STORAGE_KEY, serializeDocument } from '../store/persistence';
import { defaultFields, type PersistedState } from '../store/store-fields';
import type { AppFields } from '../store/store-types';

/**
 * Puts `appStore` back to its defaults (plus `fields`) without writing, as if the
 * page had just started with an empty storage. Clears local storage unless told not to.
 */
export function resetAppStore(fields: Partial<AppFields> = {}, { clearStorage = true } = {}): void {
  appPersistence.stopPersistence();
  appStore.setState({ ...defaultFields(), ...fields });
  if (clearStorage) window.localStorage.clear();
  appPersistence.restart();
}

/** The document text the store would write for defaults plus `fields`. */
export function documentText(fields: Partial<PersistedState> = {}): string {
  return serializeDocument({ ...defaultFields(), ...fields });
}

/** Puts a stored document into local storage (read by stores created afterwards). */
export function seedStoredDocument(fields: Partial<PersistedState> = {}): void {
  window.localStorage.setItem(STORAGE_KEY, documentText(fields));
}

/** The stored document parsed, or null when there is none. */
export function storedDocument(): { state: Partial<PersistedState>; version: number } | null {
  const text = window.localStorage.getItem(STORAGE_KEY);
  return text === null ? null : JSON.parse(text);
}
