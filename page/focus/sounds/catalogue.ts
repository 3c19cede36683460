// The ambient-sound catalogue: every sound the mixer offers, made from the id
// lists below so that labels and file addresses follow one rule each.
import { SOUND_CATEGORIES, type AmbientSound, type SoundCategory } from '../../store/records';
import { soundBaseAddress } from './sound-base';

const SOUND_IDS: Record<SoundCategory, readonly string[]> = {
  animals: [
    'birds',
    'seagulls',
    'crickets',
    'wolf',
    'owl',
    'frog',
    'dog-barking',
    'horse-gallop',
    'cat-purring',
    'crows',
    'whale',
    'beehive',
    'woodpecker',
    'chickens',
    'cows',
    'sheep',
  ],
  binaural: [
    'binaural-delta',
    'binaural-theta',
    'binaural-alpha',
    'binaural-beta',
    'binaural-gamma',
  ],
  nature: [
    'river',
    'waves',
    'campfire',
    'wind',
    'howling-wind',
    'wind-in-trees',
    'waterfall',
    'walk-in-snow',
    'walk-on-leaves',
    'walk-on-gravel',
    'droplets',
    'jungle',
  ],
  noise: ['white-noise', 'pink-noise', 'brown-noise'],
  places: [
    'cafe',
    'airport',
    'church',
    'temple',
    'construction-site',
    'underwater',
    'crowded-bar',
    'night-village',
    'subway-station',
    'office',
    'supermarket',
    'carousel',
    'laboratory',
    'laundry-room',
    'restaurant',
    'library',
  ],
  rain: [
    'light-rain',
    'heavy-rain',
    'thunder',
    'rain-on-window',
    'rain-on-car-roof',
    'rain-on-umbrella',
    'rain-on-tent',
    'rain-on-leaves',
  ],
  things: [
    'keyboard',
    'typewriter',
    'paper',
    'clock',
    'wind-chimes',
    'singing-bowl',
    'ceiling-fan',
    'dryer',
    'slide-projector',
    'boiling-water',
    'bubbles',
    'tuning-radio',
    'morse-code',
    'washing-machine',
    'vinyl-effect',
    'windshield-wipers',
  ],
  transport: ['train', 'inside-a-train', 'airplane', 'submarine', 'sailboat', 'rowing-boat'],
  urban: ['highway', 'road', 'ambulance-siren', 'busy-street', 'crowd', 'traffic', 'fireworks'],
};

const TAB_LABELS: Record<SoundCategory, string> = {
  nature: 'Natura',
  rain: 'Deszcz',
  animals: 'Zwierzęta',
  urban: 'Miasto',
  places: 'Miejsca',
  transport: 'Transport',
  things: 'Przedmioty',
  noise: 'Szum',
  binaural: 'Fale mózgowe',
};

/** Categories whose files are generated tones and noise rather than recordings. */
export const GENERATED_CATEGORIES: readonly SoundCategory[] = ['binaural', 'noise'];

const LOWER_JOINING_WORDS = new Set(['in', 'on', 'a']);

export function soundLabel(category: SoundCategory, id: string): string {
  const words = id.split('-');
  const shown = category === 'binaural' ? words.slice(1) : words;
  return shown
    .map((w, i) =>
      i > 0 && LOWER_JOINING_WORDS.has(w) ? w : w.charAt(0).toUpperCase() + w.slice(1),
    )
    .join(' ');
}

export function soundUrl(base: string, category: SoundCategory, id: string): string {
  const extension = GENERATED_CATEGORIES.includes(category) ? '.wav' : '.mp3';
  return `${base}/public/sounds/${category}/${id}${extension}`;
}

export function buildCatalogue(base: string): AmbientSound[] {
  const byId = [...SOUND_CATEGORIES].sort();
  return byId.flatMap((category) =>
    SOUND_IDS[category].map((id) => ({
      category,
      id,
      label: soundLabel(category, id),
      url: soundUrl(base, category, id),
    })),
  );
}

export const ambientSounds: readonly AmbientSound[] = buildCatalogue(soundBaseAddress());

export interface SoundCategoryTab {
  id: SoundCategory;
  label: string;
}

/** In tab order. */
export const soundCategories: readonly SoundCategoryTab[] = SOUND_CATEGORIES.map((id) => ({
  id,
  label: TAB_LABELS[id],
}));

/** The active sounds, in catalogue order whatever the order they were chosen in. */
export function activeSounds(active: Record<string, number>): AmbientSound[] {
  return ambientSounds.filter((s) => Object.hasOwn(active, s.id));
}
