// How the timesheet table shares an A4 page: which column gets what width, and
// how a cell's text is cut into lines that fit it. Pure, so it can be tried
// with any measure; the PDF writer supplies the real one from the font.

/** Width of a text on one line, in the page's unit. */
export type Measure = (text: string) => number;

const graphemes = new Intl.Segmenter(undefined, { granularity: 'grapheme' });

/**
 * Cuts a word wider than `width` into pieces that fit, between letters (a
 * letter with its accents stays whole). The first piece fits into `first`,
 * the room left on a line already begun; a piece is never empty, so a width
 * narrower than one letter still gives one letter a line.
 */
function cutWord(word: string, first: number, width: number, measure: Measure): string[] {
  const pieces: string[] = [];
  let piece = '';
  let room = first;
  for (const { segment } of graphemes.segment(word)) {
    if (piece !== '' && measure(piece + segment) > room) {
      pieces.push(piece);
      piece = '';
      room = width;
    } else if (piece === '' && room < width && measure(segment) > room) {
      // Not even one letter fits beside what the line holds: start afresh.
      pieces.push('');
      room = width;
    }
    piece += segment;
  }
  pieces.push(piece);
  return pieces;
}

/**
 * The lines of `text` in a cell `width` wide: words as they come, a line
 * broken between words where the next would not fit, and a word longer
 * than a whole line (an address, a path) broken inside it, its first piece
 * filling the line it starts on. Runs of white space read as one blank.
 */
export function wrapToWidth(text: string, width: number, measure: Measure): string[] {
  const lines: string[] = [];
  let line = '';
  for (const word of text.split(/\s+/).filter((w) => w !== '')) {
    const joined = line === '' ? word : `${line} ${word}`;
    if (measure(joined) <= width) {
      line = joined;
      continue;
    }
    if (measure(word) <= width) {
      lines.push(line);
      line = word;
      continue;
    }
    const head = line === '' ? '' : `${line} `;
    const pieces = cutWord(word, width - measure(head), width, measure);
    const firstPiece = pieces.shift()!;
    if (firstPiece === '') lines.push(line);
    else lines.push(head + firstPiece);
    line = pieces.pop() ?? '';
    lines.push(...pieces);
  }
  lines.push(line);
  return lines;
}

export interface ColumnInput {
  /** The head row's labels, one per column. */
  head: readonly string[];
  /** Every other row's cells (entries and sums), one per column. */
  rows: readonly (readonly string[])[];
  /** The table's width between the page margins. */
  available: number;
  /** Inner space of a cell at each side. */
  padding: number;
  measureBody: Measure;
  measureHead: Measure;
}

/** Columns whose every text must stay on one line: date, billable mark, duration. */
export const FIXED_COLUMNS: readonly number[] = [0, 4, 5];
/** Columns that wrap but are held to a share of the room: project, application. */
export const SHARED_COLUMNS: readonly number[] = [1, 2];
/** The column that takes the rest: the task or window title. */
export const TITLE_COLUMN = 3;

/** The most a shared column takes of what the fixed columns leave... */
const SHARE = 0.2;
/** ...unless its longest word needs more, up to this much. */
const WORD_SHARE = 0.3;
/**
 * A hair over the measured text, so that the writer's own line breaking,
 * which rounds, never wraps a text measured to fit.
 */
const SLACK = 0.3;

/**
 * The width of every column: a fixed column as wide as its widest text; a
 * shared column as wide as its widest text but at most a fifth of the
 * room the fixed columns leave (a little more where its longest word needs
 * it, so that "internetowy" is not cut), and never narrower than its head
 * label; the title column whatever remains, and what it does not need goes
 * back to the shared columns. The widths add up to `available`.
 */
export function columnWidths(input: ColumnInput): number[] {
  const { head, rows, available, padding, measureBody, measureHead } = input;
  const inCells = (col: number, measure: (cell: string) => number) =>
    Math.max(0, ...rows.map((r) => measure(r[col] ?? ''))) + 2 * padding + SLACK;
  const widest = (col: number) => inCells(col, measureBody);
  const longestWord = (col: number) =>
    inCells(col, (cell) => Math.max(0, ...cell.split(/\s+/).map(measureBody)));
  const label = (col: number) => measureHead(head[col] ?? '') + 2 * padding + SLACK;
  const widths = head.map(() => 0);
  for (const col of FIXED_COLUMNS) widths[col] = Math.max(widest(col), label(col));
  const room = available - FIXED_COLUMNS.reduce((sum, col) => sum + widths[col]!, 0);
  for (const col of SHARED_COLUMNS) {
    widths[col] = Math.max(
      label(col),
      Math.min(widest(col), room * SHARE),
      Math.min(longestWord(col), room * WORD_SHARE),
    );
  }
  // Titles that all need less than the rest leave the room over to the
  // shared columns, so that a name wraps only when the page is really full.
  const sharedSum = () => SHARED_COLUMNS.reduce((sum, col) => sum + widths[col]!, 0);
  let spare = room - sharedSum() - Math.max(widest(TITLE_COLUMN), label(TITLE_COLUMN));
  for (const col of SHARED_COLUMNS) {
    const grow = Math.min(spare, widest(col) - widths[col]!);
    if (grow <= 0) continue;
    widths[col] = widths[col]! + grow;
    spare -= grow;
  }
  widths[TITLE_COLUMN] = room - sharedSum();
  return widths;
}
