// The remembered identity: any text (a name or an e-mail address), as typed,
// and the writes of the identity's own keys (the identity and its profile).
export const SAVED_IDENTITY_KEY = 'ostrev-saved-email';

type Reader = Pick<Storage, 'getItem'>;
export type KeyWriter = Pick<Storage, 'setItem'>;

/** The remembered identity, or null when none (or an empty one) is stored. */
export function readSavedIdentity(storage: Reader): string | null {
  const value = storage.getItem(SAVED_IDENTITY_KEY);
  return value ? value : null;
}

export type KeyWriteFailure = 'quota' | 'other';

function isQuotaError(error: unknown): boolean {
  const e = error as { name?: string; code?: number } | null;
  return e?.name === 'QuotaExceededError' || e?.code === 22;
}

/**
 * Writes one key; local storage may refuse (its quota full, or storage
 * blocked). The failure is logged and returned instead of thrown, so the
 * caller keeps what the user typed on screen and can tell them.
 */
export function writeKey(storage: KeyWriter, key: string, value: string): KeyWriteFailure | null {
  try {
    storage.setItem(key, value);
    return null;
  } catch (error) {
    console.error(`Could not store "${key}" in local storage`, error);
    return isQuotaError(error) ? 'quota' : 'other';
  }
}

/** Writes the keys in order, each tried even after one failed; the first failure, if any. */
export function writeKeys(
  storage: KeyWriter,
  items: ReadonlyArray<readonly [string, string]>,
): KeyWriteFailure | null {
  let first: KeyWriteFailure | null = null;
  for (const [key, value] of items) {
    const failure = writeKey(storage, key, value);
    if (first === null) first = failure;
  }
  return first;
}

const CAUSE: Record<KeyWriteFailure, string> = {
  quota: 'brak miejsca w pamięci programu',
  other: 'pamięć programu odmówiła zapisu',
};

export const notSavedText = {
  identity: (failure: KeyWriteFailure) =>
    `Nie udało się zapamiętać identyfikatora (${CAUSE[failure]}). ` +
    'Działa on do zamknięcia programu; przy następnym uruchomieniu trzeba go podać ponownie.',
  profile: (failure: KeyWriteFailure) =>
    `Nie udało się zapisać profilu (${CAUSE[failure]}). ` +
    'Zmiana jest widoczna do zamknięcia programu.',
};
