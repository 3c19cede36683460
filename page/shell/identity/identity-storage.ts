// The remembered identity: any text (a name or an e-mail address), as typed.
export const SAVED_IDENTITY_KEY = 'ostrev-saved-email';

type Reader = Pick<Storage, 'getItem'>;

/** The remembered identity, or null when none (or an empty one) is stored. */
export function readSavedIdentity(storage: Reader): string | null {
  const value = storage.getItem(SAVED_IDENTITY_KEY);
  return value ? value : null;
}
