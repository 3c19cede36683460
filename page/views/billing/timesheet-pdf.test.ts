import { pdfWords, type PdfPage, type PdfWord } from '../../testing/pdf-words';
import { monthClient, monthEntriesFixture, monthProjects } from './timesheet-fixtures';
import { buildTimesheet, PDF_HEAD, pdfTable } from './timesheet-model';
import { timesheetPdf } from './timesheet-pdf';

const DATE = /^\d{1,2}\.\d{2}\.\d{4}$/;
const sameLine = (a: PdfWord, b: PdfWord) => Math.abs(a.yMin - b.yMin) < 1;
const byReading = (a: PdfWord, b: PdfWord) => (sameLine(a, b) ? a.xMin - b.xMin : a.yMin - b.yMin);
const MM = 72 / 25.4;
const strip = (cells: readonly string[]) => cells.map((c) => c.replace(/\s+/g, ''));

async function monthPdf(longTitles: boolean) {
  const sheet = buildTimesheet(monthEntriesFixture(longTitles), monthProjects, 'pl-PL');
  const pdf = await timesheetPdf({
    clientName: monthClient.name,
    month: '2026-11',
    generatedOn: '17.12.2026',
    sheet,
  });
  const { body, totals } = pdfTable(sheet);
  return { rows: [...body, ...totals], pages: await pdfWords(pdf) };
}

interface ReadRow {
  /** Each column's words, in reading order, joined without blanks. */
  cells: string[];
  /** The words on the row's first line, column by column. */
  firstLine: string[];
}

/**
 * The table rows of one page as a reader finds them: columns from the head
 * row's labels, a row from each date (or sum label) to the next.
 */
function tableRows(page: PdfPage): ReadRow[] {
  const czas = page.words.find((w) => w.text === 'Czas');
  const head = PDF_HEAD.map((label) =>
    page.words.find((w) => w.text === label && czas !== undefined && sameLine(w, czas)),
  );
  expect(
    head.every((w) => w !== undefined),
    'the head row on every page',
  ).toBe(true);
  const starts = head.map((w) => w!.xMin - 2);
  const column = (w: PdfWord) => starts.filter((x) => x <= w.xMin).length - 1;
  const words = page.words.filter((w) => w.yMin > czas!.yMax).sort(byReading);
  const rowStarts = words.filter(
    (w) =>
      (column(w) === 0 && DATE.test(w.text)) ||
      (column(w) === 4 && (w.text === 'SUMA:' || w.text === 'BILLABLE:')),
  );
  // No word of a row may stand above the page's first row start: that would
  // be the rest of a row begun on the page before.
  if (words.length > 0) expect(words[0]).toBe(rowStarts[0]);
  return rowStarts.map((start, i) => {
    const next = rowStarts[i + 1]?.yMin ?? Infinity;
    const inRow = words.filter((w) => w.yMin >= start.yMin - 1 && w.yMin < next - 1);
    const cells = PDF_HEAD.map((_, col) =>
      inRow
        .filter((w) => column(w) === col)
        .map((w) => w.text)
        .join(''),
    );
    const firstLine = PDF_HEAD.map((_, col) =>
      inRow
        .filter((w) => column(w) === col && sameLine(w, start))
        .map((w) => w.text)
        .join(' '),
    );
    return { cells, firstLine };
  });
}

describe('the month timesheet PDF', () => {
  let long: Awaited<ReturnType<typeof monthPdf>>;
  let plain: Awaited<ReturnType<typeof monthPdf>>;
  // Two PDFs of a month with the fonts embedded: on a loaded machine this
  // outlasts the default wait for a hook.
  beforeAll(async () => {
    long = await monthPdf(true);
    plain = await monthPdf(false);
  }, 120_000);

  it('takes hardly more pages for 17 titles of one 150-character address', () => {
    expect(long.rows).toHaveLength(219 + 2);
    expect(plain.rows).toHaveLength(202 + 2);
    expect(long.pages.length).toBeGreaterThan(1);
    expect(long.pages.length).toBeLessThanOrEqual(1.2 * plain.pages.length);
  });

  it.each([true, false])(
    'with long titles %s: every row whole on one page, its date and duration on its first line',
    (withLong) => {
      const { rows, pages } = withLong ? long : plain;
      const read = pages.flatMap(tableRows);
      expect(read.map((r) => r.cells)).toEqual(
        rows.map((r) => r.map((c) => c.replace(/\s+/g, ''))),
      );
      read.forEach((r, i) => {
        expect(r.firstLine[0]).toBe(rows[i]![0]);
        expect(r.firstLine[4]).toBe(rows[i]![4]);
        expect(r.firstLine[5]).toBe(rows[i]![5]);
      });
    },
  );

  it('keeps SUMA and BILLABLE together on the last page', () => {
    const { pages } = long;
    const pageOf = (text: string) => pages.findIndex((p) => p.words.some((w) => w.text === text));
    expect(pageOf('SUMA:')).toBe(pages.length - 1);
    expect(pageOf('BILLABLE:')).toBe(pages.length - 1);
  });

  // Slices of the month whose last row leaves room for one sum row only:
  // drawn as two more body rows, BILLABLE went alone to a page of its own.
  it.each<[string, number, number]>([
    [monthClient.name, 2, 11],
    [monthClient.name, 10, 12],
    ['A', 1, 11],
    ['A', 8, 12],
  ])(
    'keeps SUMA and BILLABLE with the last row for %j, entries %d on, %d of them',
    async (clientName, from, count) => {
      const sheet = buildTimesheet(
        monthEntriesFixture().slice(from, from + count),
        monthProjects,
        'pl-PL',
      );
      const pages = await pdfWords(
        await timesheetPdf({ clientName, month: '2026-11', generatedOn: '17.12.2026', sheet }),
      );
      const { body, totals } = pdfTable(sheet);
      const lastRows = [body[body.length - 1]!, ...totals].map(strip);
      expect(
        tableRows(pages[pages.length - 1]!)
          .slice(-3)
          .map((r) => r.cells),
      ).toEqual(lastRows);
    },
  );

  it('writes nothing past the margins', () => {
    for (const page of long.pages) {
      for (const w of page.words) {
        expect(w.xMin, w.text).toBeGreaterThanOrEqual(14 * MM - 1);
        expect(w.xMax, w.text).toBeLessThanOrEqual(page.width - 14 * MM + 1);
        expect(w.yMax, w.text).toBeLessThanOrEqual(page.height - 14 * MM + 1);
      }
    }
  });

  it('wraps a long client name in the heading and moves what follows under it', () => {
    const words = long.pages[0]!.words;
    const month = words.find((w) => w.text === 'Miesiac:')!;
    const heading = words.filter((w) => w.yMax <= month.yMin).sort(byReading);
    expect(heading.map((w) => w.text).join(' ')).toBe(`Timesheet: ${monthClient.name}`);
    expect(new Set(heading.map((w) => Math.round(w.yMin))).size).toBe(2);
    const generated = words.find((w) => w.text === 'wygenerowania:')!;
    const tableHead = words.find((w) => w.text === 'Czas')!;
    expect(generated.yMin).toBeGreaterThan(month.yMax);
    expect(tableHead.yMin).toBeGreaterThan(generated.yMax);
  });
});
