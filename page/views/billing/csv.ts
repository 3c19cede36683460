// CSV text for spreadsheets. Window titles and application names come from any
// program or web page, so a field that a spreadsheet would read as a formula is
// neutralised with a leading apostrophe, the form spreadsheets show as text.

export type CsvRecord = Record<string, string | number>;

const FORMULA_START = /^[=+\-@\t\r]/;
const NEEDS_QUOTES = /[",\r\n\uFEFF]|^ | $/;

export function csvField(value: string | number): string {
  let text = typeof value === 'number' ? String(value) : value;
  if (FORMULA_START.test(text)) text = "'" + text;
  return NEEDS_QUOTES.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** A head line of `fields`, then one line per record; CRLF between lines, none after the last. */
export function toCsv(fields: readonly string[], records: readonly CsvRecord[]): string {
  const lines = [fields.map(csvField).join(',')];
  for (const r of records) lines.push(fields.map((f) => csvField(r[f] ?? '')).join(','));
  return lines.join('\r\n');
}
