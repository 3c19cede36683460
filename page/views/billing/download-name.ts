// Download names are built from texts the user typed (a client's name, an
// invoice number). Whatever they hold, the name must stay one plain file name
// that every file system takes: no folder separators, drive colons, control
// characters or hidden-file dots. Anything else a name may hold stays, so
// "Müller & Söhne" or „Żółw” reach the file as the user wrote them.

/**
 * Longest name kept, in UTF-8 bytes: file systems refuse names past 255
 * bytes, and the host may add " (n)" when the name is taken.
 */
const MAX_BYTES = 240;

/**
 * What no file system takes in a name, or Windows refuses: folder
 * separators, the reserved `: * ? " < > |`, control characters; and the
 * direction marks that would make a name read as another (".exe" shown as
 * ".pdf").
 */
const UNSAFE = /[/\\:*?"<>|\p{Cc}\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]/gu;

const utf8 = new TextEncoder();

/** The longest start of `text` within `max` UTF-8 bytes, never half a letter. */
function cutToBytes(text: string, max: number): string {
  let out = '';
  let bytes = 0;
  for (const char of text) {
    bytes += utf8.encode(char).length;
    if (bytes > max) break;
    out += char;
  }
  return out;
}

/**
 * Replaces each unsafe character by "_". Leading dots and blanks go, and so
 * do trailing ones before the extension, which Windows would drop silently.
 */
export function cleanDownloadName(name: string): string {
  const dot = name.lastIndexOf('.');
  const hasExtension = dot > 0 && /^\.[A-Za-z0-9]{1,5}$/.test(name.slice(dot));
  const extension = hasExtension ? name.slice(dot) : '';
  const trim = (s: string) => s.replace(/^[. ]+/, '').replace(/[. ]+$/, '');
  let stem = trim((hasExtension ? name.slice(0, dot) : name).normalize('NFC').replace(UNSAFE, '_'));
  const room = MAX_BYTES - extension.length;
  if (utf8.encode(stem).length > room) stem = trim(cutToBytes(stem, room));
  return (stem === '' ? '_' : stem) + extension;
}
