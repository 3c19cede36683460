// The host's answer to a read of many parts, taken apart one part at a time
// from its UTF-8 bytes, so that a year of archived days is neither decoded
// nor parsed in one long task, and never stands in the page's heap as one
// text. The answer is compact JSON: {..., "parts":[["name",place,"body"],...],
// ...}, each body a JSON string. Inside a JSON string every quote is escaped,
// and no byte of a multi-byte UTF-8 character is a quote, bracket or
// backslash, so a part ends at the first quote and bracket that no odd run of
// backslashes escapes.
import type { HostPart } from './document-parts';

const QUOTE = 0x22;
const BACKSLASH = 0x5c;
const CLOSE = 0x5d;
const COMMA = 0x2c;
const OPEN = 0x5b;
const PARTS_KEY = new TextEncoder().encode('"parts":[');

export interface PartsAnswer {
  /** The next part, or null after the last. Throws where the text is not such an answer. */
  next(): HostPart | null;
  /** The answer's other members (state and notes), with an empty part list; after the last part. */
  rest(): unknown;
}

function notAnAnswer(): never {
  throw new Error('the stored parts are not in the form the program sends');
}

/** Only a key is followed by a colon outside a string: the first match is the member itself. */
function find(bytes: Uint8Array, needle: Uint8Array): number {
  for (let at = bytes.indexOf(needle[0]!); at >= 0; at = bytes.indexOf(needle[0]!, at + 1)) {
    let i = 1;
    while (i < needle.length && bytes[at + i] === needle[i]) i++;
    if (i === needle.length) return at;
  }
  return -1;
}

/** The closing bracket of the part whose first string opens just before `from`. */
function partEnd(bytes: Uint8Array, from: number): number {
  for (let at = bytes.indexOf(CLOSE, from); at >= 0; at = bytes.indexOf(CLOSE, at + 1)) {
    const quote = at - 1;
    if (bytes[quote] !== QUOTE) continue;
    let k = quote - 1;
    while (k >= from && bytes[k] === BACKSLASH) k--;
    if ((quote - 1 - k) % 2 === 0) return at;
  }
  return notAnAnswer();
}

export function readPartsAnswer(bytes: Uint8Array): PartsAnswer {
  const decoder = new TextDecoder();
  const text = (from: number, to: number) => decoder.decode(bytes.subarray(from, to));
  const key = find(bytes, PARTS_KEY);
  if (key < 0) notAnAnswer();
  const first = key + PARTS_KEY.length;
  let at = first;
  let end = -1;
  return {
    next() {
      if (end >= 0) return null;
      if (bytes[at] === CLOSE) {
        end = at + 1;
        return null;
      }
      if (at > first && bytes[at++] !== COMMA) notAnAnswer();
      // The name's closing quote is followed by a comma, so the first unescaped
      // quote and bracket close the body.
      if (bytes[at] !== OPEN || bytes[at + 1] !== QUOTE) notAnAnswer();
      const close = partEnd(bytes, at + 2);
      const part: unknown = JSON.parse(text(at, close + 1));
      if (
        !Array.isArray(part) ||
        part.length !== 3 ||
        typeof part[0] !== 'string' ||
        !Number.isInteger(part[1]) ||
        typeof part[2] !== 'string'
      ) {
        notAnAnswer();
      }
      at = close + 1;
      return part as HostPart;
    },
    rest() {
      if (end < 0) notAnAnswer();
      return JSON.parse(text(0, first) + text(end - 1, bytes.length));
    },
  };
}
