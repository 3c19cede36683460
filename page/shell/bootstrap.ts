// The one-time first-start step, run after the store has read its document.
import { markStorageCleared } from '../store/app-store';

export const CLEARED_MARKER_KEY = 'cleared_for_tests_v1';

type Storage = Pick<globalThis.Storage, 'getItem' | 'setItem' | 'clear'>;

/**
 * On the very first start the whole local storage is cleared once. The store
 * already holds what it read, and is told to write its document back at once,
 * so only the other keys (identity, profile, heartbeat) are lost.
 */
export function bootstrap(
  storage: Storage = localStorage,
  onCleared = markStorageCleared,
): boolean {
  if (storage.getItem(CLEARED_MARKER_KEY)) return false;
  storage.clear();
  storage.setItem(CLEARED_MARKER_KEY, 'true');
  onCleared();
  return true;
}
