// Whether a stored time text falls in a span of moments, fast enough to ask of
// a year of entries on every change. Stored texts are ISO 8601 in UTC with
// milliseconds, and such texts sort as text in time order, so they are
// compared without being parsed; any other text is parsed.
import { localDayKey } from '../../store/time-helpers';
import { localMidnight } from './entry-sets';

const CANONICAL = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

const isCanonical = (text: string) =>
  text.length === 24 && text.charCodeAt(23) === 90 /* Z */ && CANONICAL.test(text);

export class TimeSpan {
  readonly fromText: string;
  readonly toText: string;
  constructor(
    readonly from: number,
    readonly to: number,
  ) {
    this.fromText = new Date(from).toISOString();
    this.toText = new Date(to).toISOString();
  }

  /** From inclusive, to exclusive; a text that is no moment is in no span. */
  holds(text: string): boolean {
    if (isCanonical(text)) return text >= this.fromText && text < this.toText;
    const ms = Date.parse(text);
    return ms >= this.from && ms < this.to;
  }
}

/** The local day holding `now`, moved by whole days. */
export function daySpan(now: Date, dayOffset = 0): TimeSpan {
  return new TimeSpan(
    localMidnight(now, dayOffset).getTime(),
    localMidnight(now, dayOffset + 1).getTime(),
  );
}

/**
 * The local day key of a time text, or null when it is no moment. Remembers
 * the last day met, since entries come grouped by day.
 */
export function dayKeyReader(): (text: string) => string | null {
  let span: TimeSpan | null = null;
  let key = '';
  return (text) => {
    if (span !== null && span.holds(text)) return key;
    const ms = Date.parse(text);
    if (Number.isNaN(ms)) return null;
    const day = new Date(ms);
    span = daySpan(day);
    key = localDayKey(day);
    return key;
  };
}
