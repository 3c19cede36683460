// What the mixer shows of each sound: off, on (playing at its volume), or in
// the mix but silent because its file cannot be played.
import type { AmbientSound } from '../../store/records';
import { activeSounds } from './catalogue';

export type SoundState = 'off' | 'on' | 'unavailable';

export const UNAVAILABLE_TEXT = 'Nagranie niedostępne';

export function soundState(
  id: string,
  active: Record<string, number>,
  unavailable: ReadonlySet<string>,
): SoundState {
  if (!Object.hasOwn(active, id)) return 'off';
  return unavailable.has(id) ? 'unavailable' : 'on';
}

export interface ActiveCard {
  sound: AmbientSound;
  volume: number;
  /** No slider then: there is nothing to make louder. */
  unavailable: boolean;
}

/** The cards of "Aktywne Dźwięki", in catalogue order. */
export function activeCards(
  active: Record<string, number>,
  unavailable: ReadonlySet<string>,
): ActiveCard[] {
  return activeSounds(active).map((sound) => ({
    sound,
    volume: active[sound.id]!,
    unavailable: unavailable.has(sound.id),
  }));
}
