// The host's answer to a read of many parts, taken apart one part at a time,
// so that a year of archived days is not parsed in one long task. The answer
// is compact JSON: {..., "parts":[["name",place,"body"],...], ...}, each body
// itself a JSON string. Inside a JSON string every quote is escaped, so the
// end of a string is the first quote before the expected next character that
// no odd run of backslashes escapes.
import type { HostPart } from './document-parts';

const PARTS_KEY = '"parts":[';
const BACKSLASH = 0x5c;

export interface PartsAnswer {
  /** The next part, or null after the last. Throws where the text is not such an answer. */
  next(): HostPart | null;
  /** The answer's other members (state and notes), with an empty part list; after the last part. */
  rest(): unknown;
}

function notAnAnswer(): never {
  throw new Error('the stored parts are not in the form the program sends');
}

/** The closing quote of the string whose first character is at `from`, with `follow` right after it. */
function closingQuote(text: string, from: number, follow: string): number {
  for (
    let at = text.indexOf('"' + follow, from);
    at >= 0;
    at = text.indexOf('"' + follow, at + 1)
  ) {
    let k = at - 1;
    while (k >= from && text.charCodeAt(k) === BACKSLASH) k--;
    if ((at - 1 - k) % 2 === 0) return at;
  }
  return notAnAnswer();
}

export function readPartsAnswer(text: string): PartsAnswer {
  // Only a key is followed by a colon outside a string, and a string cannot
  // hold an unescaped quote: the first match is the member itself.
  const key = text.indexOf(PARTS_KEY);
  if (key < 0) notAnAnswer();
  const first = key + PARTS_KEY.length;
  let at = first;
  let end = -1;
  return {
    next() {
      if (end >= 0) return null;
      if (text[at] === ']') {
        end = at + 1;
        return null;
      }
      if (at > first && text[at++] !== ',') notAnAnswer();
      if (text[at] !== '[' || text[at + 1] !== '"') notAnAnswer();
      const nameEnd = closingQuote(text, at + 2, ',');
      const placeEnd = text.indexOf(',"', nameEnd + 2);
      if (placeEnd < 0) notAnAnswer();
      const bodyEnd = closingQuote(text, placeEnd + 2, ']');
      const name: unknown = JSON.parse(text.slice(at + 1, nameEnd + 1));
      const place: unknown = JSON.parse(text.slice(nameEnd + 2, placeEnd));
      const body: unknown = JSON.parse(text.slice(placeEnd + 1, bodyEnd + 1));
      if (typeof name !== 'string' || !Number.isInteger(place) || typeof body !== 'string') {
        notAnAnswer();
      }
      at = bodyEnd + 2;
      return [name, place as number, body];
    },
    rest() {
      if (end < 0) notAnAnswer();
      return JSON.parse(text.slice(0, first) + text.slice(end - 1));
    },
  };
}
