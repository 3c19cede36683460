// Reading a typed total and deciding what a commit writes. A cell holds one
// day, so no reading may put more than a day's minutes into it; and the
// timesheet only adds time, so a lower total is refused with a reason.
export const MAX_CELL_MINUTES = 24 * 60;

export type Reading =
  { kind: 'empty' } | { kind: 'minutes'; minutes: number } | { kind: 'invalid'; message: string };

export const NOT_A_TIME = 'Nie rozpoznano czasu. Wpisz np. 2h 30m, 90m albo 1,5.';
export const OVER_A_DAY = 'W jednej komórce zmieści się najwyżej 24h: wpisz czas jednego dnia.';
export const LOWERING =
  'Karta pracy tylko dodaje czas. Aby go zmniejszyć, zmień lub usuń wpisy tego dnia na osi czasu.';

// A decimal before the unit ("1.5h") is taken whole, and the letters in either case.
const HOURS = /(\d+(?:[.,]\d+)?)\s*h/i;
const MINUTES = /(\d+(?:[.,]\d+)?)\s*m/i;
const num = (s: string) => Number(s.replace(',', '.'));

/** The typed text as a total of minutes. */
export function readTotal(text: string): Reading {
  if (text.trim() === '') return { kind: 'empty' };
  const h = HOURS.exec(text);
  const m = MINUTES.exec(text);
  let minutes: number;
  if (h || m) {
    minutes = (h ? num(h[1]!) : 0) * 60 + (m ? num(m[1]!) : 0);
  } else {
    const value = parseFloat(text.replace(',', '.'));
    // Text that holds no number at all counts as nothing typed in.
    minutes = Number.isNaN(value) ? 0 : value * 60;
  }
  if (!Number.isFinite(minutes)) return { kind: 'invalid', message: NOT_A_TIME };
  minutes = Math.round(minutes);
  if (minutes > MAX_CELL_MINUTES) return { kind: 'invalid', message: OVER_A_DAY };
  return { kind: 'minutes', minutes };
}

export type Commit =
  { kind: 'none' } | { kind: 'add'; minutes: number } | { kind: 'refused'; message: string };

/** What committing `text` into a cell that holds `current` minutes does. */
export function commitCell(text: string, current: number): Commit {
  const reading = readTotal(text);
  if (reading.kind === 'empty') return { kind: 'none' };
  if (reading.kind === 'invalid') return { kind: 'refused', message: reading.message };
  const difference = reading.minutes - current;
  if (difference === 0) return { kind: 'none' };
  if (difference < 0) return { kind: 'refused', message: LOWERING };
  return { kind: 'add', minutes: difference };
}
