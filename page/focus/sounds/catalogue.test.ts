import { describe, expect, it } from 'vitest';
import { ambientSounds, buildCatalogue, soundCategories, soundLabel } from './catalogue';
import { soundBaseAddress } from './sound-base';

const counts = (sounds: { category: string }[]) =>
  sounds.reduce<Record<string, number>>((acc, s) => {
    acc[s.category] = (acc[s.category] ?? 0) + 1;
    return acc;
  }, {});

describe('ambient sound catalogue', () => {
  it('holds 89 sounds with unique ids, categories in alphabetical order of their ids', () => {
    expect(ambientSounds).toHaveLength(89);
    expect(new Set(ambientSounds.map((s) => s.id)).size).toBe(89);
    expect(counts([...ambientSounds])).toEqual({
      animals: 16,
      binaural: 5,
      nature: 12,
      noise: 3,
      places: 16,
      rain: 8,
      things: 16,
      transport: 6,
      urban: 7,
    });
    const order = ambientSounds.map((s) => s.category).filter((c, i, a) => a[i - 1] !== c);
    expect(order).toEqual([...order].sort());
    expect(order).toHaveLength(9);
    expect(ambientSounds.slice(0, 2).map((s) => s.id)).toEqual(['birds', 'seagulls']);
    expect(ambientSounds.at(-1)!.id).toBe('fireworks');
  });

  it.each([
    ['nature', 'wind-in-trees', 'Wind in Trees'],
    ['transport', 'inside-a-train', 'Inside a Train'],
    ['binaural', 'binaural-delta', 'Delta'],
    ['binaural', 'binaural-gamma', 'Gamma'],
    ['animals', 'dog-barking', 'Dog Barking'],
    ['places', 'cafe', 'Cafe'],
    ['nature', 'walk-on-gravel', 'Walk on Gravel'],
    ['rain', 'rain-on-car-roof', 'Rain on Car Roof'],
  ] as const)('labels %s/%s as "%s"', (category, id, label) => {
    expect(soundLabel(category, id)).toBe(label);
    expect(ambientSounds.find((s) => s.id === id)!.label).toBe(label);
  });

  it('labels the binaural sounds by their second word only', () => {
    expect(ambientSounds.filter((s) => s.category === 'binaural').map((s) => s.label)).toEqual([
      'Delta',
      'Theta',
      'Alpha',
      'Beta',
      'Gamma',
    ]);
  });

  it('addresses generated sounds as .wav and recordings as .mp3 under the base address', () => {
    const wav = ambientSounds.filter((s) => s.url.endsWith('.wav')).map((s) => s.category);
    expect(new Set(wav)).toEqual(new Set(['binaural', 'noise']));
    expect(wav).toHaveLength(8);
    expect(ambientSounds.filter((s) => s.url.endsWith('.mp3'))).toHaveLength(81);
    // The default base is the program's own origin.
    expect(ambientSounds.find((s) => s.id === 'white-noise')!.url).toBe(
      '/public/sounds/noise/white-noise.wav',
    );
    const outside = buildCatalogue(soundBaseAddress(' https://cdn.example.com/ambient/ '));
    expect(outside.find((s) => s.id === 'wind-in-trees')!.url).toBe(
      'https://cdn.example.com/ambient/public/sounds/nature/wind-in-trees.mp3',
    );
  });

  it('offers the nine tabs in tab order with their labels', () => {
    expect(soundCategories.map((c) => [c.id, c.label])).toEqual([
      ['nature', 'Natura'],
      ['rain', 'Deszcz'],
      ['animals', 'Zwierzęta'],
      ['urban', 'Miasto'],
      ['places', 'Miejsca'],
      ['transport', 'Transport'],
      ['things', 'Przedmioty'],
      ['noise', 'Szum'],
      ['binaural', 'Fale mózgowe'],
    ]);
  });
});
