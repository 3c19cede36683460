// Brings the player's audio elements in line with the chosen mix. Kept apart
// from the component so the rules can be driven with stand-in elements.

/** The part of an audio element the player uses. */
export interface MixElement {
  volume: number;
  paused: boolean;
  currentTime: number;
  play(): Promise<void> | undefined;
  pause(): void;
}

export type PlayFailure = (id: string, error: unknown) => void;

export const logPlayFailure: PlayFailure = (_id, error) => {
  console.error('Audio play failed', error);
};

/**
 * Every active sound gets its volume and, when paused, another start; a failed
 * start is reported and left alone until the next change of the mix. A sound
 * whose file cannot be played is not started again: another try could only
 * fail the same way. Elements of sounds that left the mix are stopped,
 * rewound and forgotten.
 */
export function syncAudio(
  elements: Map<string, MixElement>,
  active: Record<string, number>,
  onFailure: PlayFailure = logPlayFailure,
  unplayable: ReadonlySet<string> = new Set(),
): void {
  for (const [id, element] of elements) {
    if (Object.hasOwn(active, id)) {
      element.volume = toElementVolume(active[id]!);
      if (element.paused && !unplayable.has(id)) start(id, element, onFailure);
    } else {
      if (!element.paused) element.pause();
      element.currentTime = 0;
      elements.delete(id);
    }
  }
}

/** 1..100 to the element's 0..1, clamped so a stray value cannot throw. */
export function toElementVolume(volume: number): number {
  if (!Number.isFinite(volume)) return 0.5;
  return Math.min(1, Math.max(0, volume / 100));
}

function start(id: string, element: MixElement, onFailure: PlayFailure): void {
  try {
    element.play()?.catch((error: unknown) => onFailure(id, error));
  } catch (error) {
    onFailure(id, error);
  }
}
