// The stored document "ostrev-storage": read once when the store is created,
// rewritten after changes. Its text is exact: no white space, "state" with the
// persisted fields in their fixed order, then "version" 0.
import type { StoreApi } from 'zustand';
import { PERSISTED_FIELDS, isFieldName, type PersistedState } from './store-fields';
import { persistenceStatus, type WriteFailure } from './persistence-status';
import type { AppFields, AppState } from './store-types';
import { toTimeText } from './time-text';

export const STORAGE_KEY = 'ostrev-storage';
export const DOCUMENT_VERSION = 0;
/** A document the store cannot use is kept under this prefix plus the time it was read. */
export const UNREADABLE_KEY_PREFIX = 'ostrev-storage-unreadable-';

export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export type StoredRead =
  | { kind: 'missing' }
  | { kind: 'unreadable'; text: string }
  | { kind: 'foreign-version'; version: number; text: string }
  | { kind: 'loaded'; state: Partial<AppFields> };

/** The reading rules, as a pure function of the stored text. */
export function readStoredText(text: string | null): StoredRead {
  if (text === null) return { kind: 'missing' };
  let doc: unknown;
  try {
    doc = JSON.parse(text);
  } catch {
    return { kind: 'unreadable', text };
  }
  if (typeof doc !== 'object' || doc === null || Array.isArray(doc)) {
    return { kind: 'unreadable', text };
  }
  const { state, version } = doc as { state?: unknown; version?: unknown };
  if (typeof version === 'number' && version !== DOCUMENT_VERSION) {
    return { kind: 'foreign-version', version, text };
  }
  const fields: Partial<Record<keyof AppFields, unknown>> = {};
  if (typeof state === 'object' && state !== null && !Array.isArray(state)) {
    // Shallow: a stored list or record replaces the default whole. Keys that name
    // no field (or name an action) are not taken into the store.
    for (const [key, value] of Object.entries(state)) if (isFieldName(key)) fields[key] = value;
  }
  return { kind: 'loaded', state: fields as Partial<AppFields> };
}

/** The document text for the given state; absent record fields are left out. */
export function serializeDocument(state: PersistedState): string {
  return new DocumentWriter().text(state);
}

/** Builds the document text, reusing each field's JSON while that field is unchanged. */
export class DocumentWriter {
  private cache = new Map<string, { value: unknown; json: string | undefined }>();

  text(state: PersistedState): string {
    let out = '{"state":{';
    let first = true;
    for (const key of PERSISTED_FIELDS) {
      const value = state[key];
      let hit = this.cache.get(key);
      if (!hit || hit.value !== value) {
        hit = { value, json: JSON.stringify(value) };
        this.cache.set(key, hit);
      }
      if (hit.json === undefined) continue;
      out += (first ? '"' : ',"') + key + '":' + hit.json;
      first = false;
    }
    return out + '},"version":' + DOCUMENT_VERSION + '}';
  }
}

export interface InitialRead {
  state: Partial<AppFields>;
  /** A stored text that must be kept aside before it is overwritten. */
  unusable: { key: string; text: string } | null;
}

/** Reads the document at store creation. Writes nothing. */
export function readStoredDocument(storage: KeyValueStorage | null, now = Date.now()): InitialRead {
  let text: string | null;
  try {
    text = storage?.getItem(STORAGE_KEY) ?? null;
  } catch {
    text = null;
  }
  const read = readStoredText(text);
  if (read.kind === 'loaded') return { state: read.state, unusable: null };
  if (read.kind === 'missing') return { state: {}, unusable: null };
  const key = UNREADABLE_KEY_PREFIX + toTimeText(now);
  if (read.kind === 'foreign-version') {
    console.error(
      `The stored state has version ${read.version} and cannot be migrated; starting from defaults. ` +
        `The stored text is kept under "${key}".`,
    );
  } else {
    console.error(
      `The stored state is not readable; starting from defaults. The stored text is kept under "${key}".`,
    );
  }
  return { state: {}, unusable: { key, text: read.text } };
}

export interface Persistence {
  /** Local storage was cleared on purpose: write the document again now. */
  markStorageCleared(): void;
  /** Nothing is written from now on (the full reset removes the document and reloads). */
  stopPersistence(): void;
  /** Back to the state right after creation: nothing written yet, not stopped. */
  restart(): void;
  /** The full reset: writes stop, and the stored document is removed. */
  removeStoredDocument(): Promise<void>;
}

/**
 * Copies a stored text the store cannot use to its own key, before anything
 * may overwrite it. False (and `onFailure` told) when the copy was refused.
 */
export function keepUnreadableAside(
  target: KeyValueStorage,
  aside: { key: string; text: string },
  onFailure: (message: string, error: unknown) => void,
): boolean {
  try {
    target.setItem(aside.key, aside.text);
    persistenceStatus.setState({ keptAside: aside.key });
    return true;
  } catch (error) {
    onFailure(
      `Could not keep the unreadable stored state under "${aside.key}"; it stays in place`,
      error,
    );
    return false;
  }
}

export function failureKind(error: unknown): WriteFailure {
  const e = error as { name?: string; code?: number } | null;
  const quota =
    e?.name === 'QuotaExceededError' ||
    e?.name === 'NS_ERROR_DOM_QUOTA_REACHED' ||
    e?.code === 22 ||
    e?.code === 1014;
  return quota ? 'quota' : 'other';
}

/**
 * Writes the document after every change that touches a persisted field; a
 * change that leaves all of them as they were (by reference) would store the
 * same text, so it is neither serialised nor written.
 */
export function attachPersistence(
  store: StoreApi<AppState>,
  storage: KeyValueStorage | null,
  unusable: InitialRead['unusable'],
): Persistence {
  const writer = new DocumentWriter();
  // Store states are never changed in place, so the last state tried is a snapshot.
  let lastTried: AppState | null = null;
  let stopped = false;
  let original = unusable;
  let aside = unusable;

  function sameAsLastTried(state: AppState): boolean {
    if (!lastTried) return false;
    for (const key of PERSISTED_FIELDS) if (lastTried[key] !== state[key]) return false;
    return true;
  }

  function failed(message: string, error: unknown) {
    const kind = failureKind(error);
    if (persistenceStatus.getState().writeFailure !== kind) {
      console.error(message, error);
      persistenceStatus.setState({ writeFailure: kind });
    }
  }

  /** False while the unusable text could not be copied; it must not be overwritten then. */
  function keepAside(target: KeyValueStorage): boolean {
    if (!aside) return true;
    if (!keepUnreadableAside(target, aside, failed)) return false;
    aside = null;
    return true;
  }

  function write(state: AppState) {
    if (stopped || !storage) return;
    lastTried = state;
    if (!keepAside(storage)) return;
    try {
      storage.setItem(STORAGE_KEY, writer.text(lastTried));
    } catch (error) {
      failed('Saving the application state to local storage failed', error);
      return;
    }
    if (persistenceStatus.getState().writeFailure !== null) {
      persistenceStatus.setState({ writeFailure: null });
    }
  }

  store.subscribe((state) => {
    if (!sameAsLastTried(state)) write(state);
  });

  return {
    markStorageCleared() {
      if (stopped) return;
      // The clearing removed a kept-aside text too; it is still held here.
      if (original) aside = original;
      write(store.getState());
    },
    stopPersistence() {
      stopped = true;
    },
    restart() {
      stopped = false;
      lastTried = null;
      original = null;
      aside = null;
      persistenceStatus.setState({ writeFailure: null, keptAside: null });
    },
    async removeStoredDocument() {
      stopped = true;
      storage?.removeItem(STORAGE_KEY);
    },
  };
}

/** The page's local storage, or null where the browser refuses access to it. */
export function browserStorage(): KeyValueStorage | null {
  try {
    return typeof window === 'undefined' ? null : window.localStorage;
  } catch {
    return null;
  }
}
