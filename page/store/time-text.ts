import type { TimeText } from './records';

const TIME_TEXT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

/** The moment as a stored time text, e.g. 2025-03-07T09:30:00.000Z (also on a whole second). */
export function toTimeText(moment: Date | number): TimeText {
  return new Date(moment).toISOString();
}

/** The present moment as a time text. */
export function nowText(): TimeText {
  return toTimeText(Date.now());
}

export function isTimeText(value: unknown): value is TimeText {
  return typeof value === 'string' && TIME_TEXT.test(value);
}

/** A stored time text read back as a moment. */
export function fromTimeText(text: TimeText): Date {
  return new Date(text);
}
