// Sounds whose file could not be played (not found, or in a form the engine
// cannot read). The player learns it from its audio elements, the mixer shows
// it where the sound was chosen; the mark lasts while the sound stays in the
// mix, so choosing it again later tries the file again.
import { useSyncExternalStore } from 'react';

/** Whether a media error means the file itself cannot be played, not that loading was stopped. */
export function isUnplayableFile(error: { code: number } | null | undefined): boolean {
  // 1 is MEDIA_ERR_ABORTED: the page itself stopped the load.
  return error != null && error.code !== 1;
}

let unavailable: ReadonlySet<string> = new Set();
const listeners = new Set<() => void>();

function publish(next: ReadonlySet<string>): void {
  unavailable = next;
  listeners.forEach((listener) => listener());
}

export function markUnavailable(id: string): void {
  if (!unavailable.has(id)) publish(new Set([...unavailable, id]));
}

/** Forgets the marks of sounds no longer in the mix. */
export function keepMarksOf(active: Record<string, number>): void {
  const kept = [...unavailable].filter((id) => Object.hasOwn(active, id));
  if (kept.length !== unavailable.size) publish(new Set(kept));
}

export function unavailableSounds(): ReadonlySet<string> {
  return unavailable;
}

export function useUnavailableSounds(): ReadonlySet<string> {
  return useSyncExternalStore((listener) => {
    listeners.add(listener);
    return () => listeners.delete(listener);
  }, unavailableSounds);
}

/** Tests: every sound available again. */
export function resetUnavailableSounds(): void {
  publish(new Set());
}
