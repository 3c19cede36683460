// Download names are built from texts the user typed (a client's name, an
// invoice number). Whatever they hold, the name must stay one plain file name:
// no folder separators, drive colons, control characters or hidden-file dots.

/** Longest name kept; file systems refuse names past 255 bytes. */
const MAX_LENGTH = 180;

/**
 * Keeps letters of any script, digits, ".", "_", "-" and the plain blank; any
 * other character becomes "_". Leading dots and blanks go, and so do trailing
 * ones before the extension, which Windows would drop silently.
 */
export function cleanDownloadName(name: string): string {
  const dot = name.lastIndexOf('.');
  const hasExtension = dot > 0 && /^\.[A-Za-z0-9]{1,5}$/.test(name.slice(dot));
  const extension = hasExtension ? name.slice(dot) : '';
  let stem = (hasExtension ? name.slice(0, dot) : name)
    .normalize('NFC')
    .replace(/[^\p{L}\p{Nd}._\- ]/gu, '_')
    .replace(/^[. ]+/, '')
    .replace(/[. ]+$/, '');
  if (stem.length > MAX_LENGTH) stem = stem.slice(0, MAX_LENGTH).replace(/[. ]+$/, '');
  return (stem === '' ? '_' : stem) + extension;
}
