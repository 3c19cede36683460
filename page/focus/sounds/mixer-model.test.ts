import { describe, expect, it } from 'vitest';
import { activeCards, soundState } from './mixer-model';

describe('what the mixer shows of a sound', () => {
  const active = { 'white-noise': 80, river: 50 };
  const unavailable = new Set(['river', 'owl']);
  it.each([
    ['white-noise', 'on'],
    ['river', 'unavailable'],
    // A mark without the sound in the mix shows nothing: the tile is simply off.
    ['owl', 'off'],
    ['birds', 'off'],
  ])('%s is %s', (id, state) => {
    expect(soundState(id, active, unavailable)).toBe(state);
  });

  it('cards in catalogue order, the unplayable one flagged', () => {
    expect(
      activeCards(active, unavailable).map((c) => [c.sound.id, c.volume, c.unavailable]),
    ).toEqual([
      ['river', 50, true],
      ['white-noise', 80, false],
    ]);
  });
});
