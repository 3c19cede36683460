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
