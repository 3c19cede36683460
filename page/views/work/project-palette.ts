// The project colours. A project stores one of these class names and every view
// paints its mark by putting it on the element, so the stylesheet must carry
// them although no markup spells them out (see the safelist).
export const DEFAULT_PROJECT_COLOR = 'bg-zinc-900 dark:bg-zinc-100';

export const colorSwatches = [
  DEFAULT_PROJECT_COLOR,
  'bg-blue-500',
  'bg-sky-500',
  'bg-emerald-500',
  'bg-green-500',
  'bg-teal-500',
  'bg-orange-500',
  'bg-red-500',
  'bg-rose-500',
  'bg-purple-500',
  'bg-fuchsia-500',
  'bg-pink-500',
  'bg-[#F2F4F7]',
  'bg-gray-500',
] as const;

export type SwatchClass = (typeof colorSwatches)[number];

/** What a screen reader says for each swatch: the colour it paints, not its class. */
export const swatchNames: Record<SwatchClass, string> = {
  [DEFAULT_PROJECT_COLOR]: 'Czarny (w ciemnym motywie biały)',
  'bg-blue-500': 'Niebieski',
  'bg-sky-500': 'Błękitny',
  'bg-emerald-500': 'Szmaragdowy',
  'bg-green-500': 'Zielony',
  'bg-teal-500': 'Morski',
  'bg-orange-500': 'Pomarańczowy',
  'bg-red-500': 'Czerwony',
  'bg-rose-500': 'Różany',
  'bg-purple-500': 'Fioletowy',
  'bg-fuchsia-500': 'Fuksjowy',
  'bg-pink-500': 'Różowy',
  'bg-[#F2F4F7]': 'Jasnoszary',
  'bg-gray-500': 'Szary',
};
