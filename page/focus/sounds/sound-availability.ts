// Sounds whose file could not be played (not found, or in a form the engine
// cannot read). The player learns it from its audio elements, the mixer shows
// it where the sound was chosen; the mark lasts while the sound stays in the
// mix, so choosing it again later tries the file again.
import { create } from 'zustand';

/** Whether a media error means the file itself cannot be played, not that loading was stopped. */
export function isUnplayableFile(error: { code: number } | null | undefined): boolean {
  // 1 is MEDIA_ERR_ABORTED: the page itself stopped the load.
  return error != null && error.code !== 1;
}

const availability = create<{ unavailable: ReadonlySet<string> }>(() => ({
  unavailable: new Set(),
}));

export function markUnavailable(id: string): void {
  const { unavailable } = availability.getState();
  if (!unavailable.has(id)) availability.setState({ unavailable: new Set([...unavailable, id]) });
}

/** Forgets the marks of sounds no longer in the mix. */
export function keepMarksOf(active: Record<string, number>): void {
  const { unavailable } = availability.getState();
  const kept = [...unavailable].filter((id) => Object.hasOwn(active, id));
  if (kept.length !== unavailable.size) availability.setState({ unavailable: new Set(kept) });
}

export function unavailableSounds(): ReadonlySet<string> {
  return availability.getState().unavailable;
}

export function useUnavailableSounds(): ReadonlySet<string> {
  return availability((s) => s.unavailable);
}

/** Tests: every sound available again. */
export function resetUnavailableSounds(): void {
  availability.setState({ unavailable: new Set() });
}
