import type { TimeText } from './records';

const TIME_TEXT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

/** The moment as a stored time text, e.g. 2025-03-07T09:30:00.000Z (also on a whole second). */
export function toTimeText(moment: Date | number): TimeText {
  return new Date(moment).toISOString();
}

export function isTimeText(value: unknown): value is TimeText {
  return typeof value === 'string' && TIME_TEXT.test(value);
}
