// The sidebar's profile, kept per identity in local storage.
import { writeKey, writeKeys, type KeyWriteFailure } from '../identity/identity-storage';

export const PROFILE_NAME_KEY = 'ct_v2_user_name_';
export const PROFILE_ROLE_KEY = 'ct_v2_user_role_';
export const PROFILE_ONBOARDED_KEY = 'ct_v2_onboarded_';

/** Placeholders that earlier versions stored as if the user had typed them. */
export const LEGACY_SAMPLE_NAME = 'Jan Kowalski';
export const LEGACY_SAMPLE_ROLE = 'Senior Designer';

export interface Profile {
  name: string;
  role: string | null;
}

type KeyValueStore = Pick<Storage, 'getItem' | 'setItem'>;

export interface SavedProfile {
  /** What to show: the edit, whether or not it could be stored. */
  shown: { name: string; role: string };
  failure: KeyWriteFailure | null;
}

/** The identity's text before its first at sign, or "Użytkownik" when that is empty. */
export function fallbackName(identity: string): string {
  const local = identity.split('@')[0];
  return local === '' ? 'Użytkownik' : local;
}

export function initialsOf(name: string): string {
  const parts = name.trim().split(' ');
  if (parts.length >= 2) {
    return (parts[0].charAt(0) + parts[parts.length - 1].charAt(0)).toUpperCase();
  }
  return name === '' ? 'U' : name.charAt(0).toUpperCase();
}

/**
 * Reads the profile of an identity, replacing the legacy placeholders in
 * storage on the way. A role of null means none is stored.
 */
export function loadProfile(storage: KeyValueStore, identity: string): Profile {
  const nameKey = PROFILE_NAME_KEY + identity;
  const roleKey = PROFILE_ROLE_KEY + identity;
  let name = storage.getItem(nameKey);
  let role = storage.getItem(roleKey);
  // Replacing a placeholder is tidying only: when storage refuses, the next
  // start tries again, and the screen shows the right value either way.
  if (name === LEGACY_SAMPLE_NAME) {
    name = fallbackName(identity);
    writeKey(storage, nameKey, name);
  }
  if (role === LEGACY_SAMPLE_ROLE) {
    role = '';
    writeKey(storage, roleKey, role);
  }
  return {
    name: name ? name : fallbackName(identity),
    role: role ? role : null,
  };
}

/**
 * Saves the edited texts; a blank text keeps the old value. The edit is shown
 * even when storage refuses it, and the failure is returned for the user to
 * be told. Nothing is stored without an identity.
 */
export function saveProfile(
  storage: KeyValueStore,
  identity: string | null,
  shown: { name: string; role: string },
  edit: { name: string; role: string },
): SavedProfile {
  const next = { ...shown };
  const writes: [string, string][] = [];
  if (edit.name.trim() !== '') {
    next.name = edit.name;
    writes.push([PROFILE_NAME_KEY + identity, edit.name]);
  }
  if (edit.role.trim() !== '') {
    next.role = edit.role;
    writes.push([PROFILE_ROLE_KEY + identity, edit.role]);
  }
  return { shown: next, failure: identity ? writeKeys(storage, writes) : null };
}
