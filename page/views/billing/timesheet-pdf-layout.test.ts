import { PDF_HEAD } from './timesheet-model';
import { columnWidths, wrapToWidth } from './timesheet-pdf-layout';
import { LONG_ADDRESS } from './timesheet-fixtures';

// One unit per letter as the eye sees it (a letter with its accent, an emoji).
const letters = (s: string) => Array.from(new Intl.Segmenter().segment(s)).length;

describe('wrapToWidth', () => {
  it.each<[string, string, number, string[]]>([
    ['a text that fits stays one line', 'ab cd', 10, ['ab cd']],
    ['lines break between words', 'aaa bbb ccc', 7, ['aaa bbb', 'ccc']],
    ['a word that fits exactly', 'abcdefghij', 10, ['abcdefghij']],
    ['white-space runs read as one blank', 'a  \t b\nc ', 10, ['a b c']],
    ['an empty text is one empty line', '', 10, ['']],
    [
      'a word longer than a line is cut',
      'x'.repeat(25),
      10,
      ['x'.repeat(10), 'x'.repeat(10), 'xxxxx'],
    ],
    [
      'the cut word first fills the line it starts on',
      'ab ' + 'x'.repeat(20),
      10,
      ['ab xxxxxxx', 'x'.repeat(10), 'xxx'],
    ],
    [
      'a full line leaves the cut word to the next',
      'abcdefghij ' + 'x'.repeat(12) + ' end',
      10,
      ['abcdefghij', 'x'.repeat(10), 'xx end'],
    ],
    ['a width under one letter still gives each letter a line', 'abc', 0.5, ['a', 'b', 'c']],
    [
      'accents stay with their letter',
      'e\u0301'.repeat(7),
      3,
      ['e\u0301'.repeat(3), 'e\u0301'.repeat(3), 'e\u0301'],
    ],
    ['an emoji is never halved', '😀'.repeat(5), 2, ['😀😀', '😀😀', '😀']],
  ])('%s', (_name, text, width, lines) => {
    expect(wrapToWidth(text, width, letters)).toEqual(lines);
  });

  it.each([17, 30, 55])(
    'cuts a 150-character address into lines of %d that give it back whole',
    (width) => {
      const lines = wrapToWidth(`Otwórz ${LONG_ADDRESS} teraz`, width, letters);
      expect(lines.every((l) => letters(l) <= width)).toBe(true);
      expect(lines.join(' ').replace(/\s+/g, '')).toBe(`Otwórz${LONG_ADDRESS}teraz`);
      expect(lines.length).toBe(Math.ceil((LONG_ADDRESS.length + 13) / width));
    },
  );
});

describe('columnWidths', () => {
  // Body text one unit a letter, the bold head half as wide again; 2 of
  // padding each side and the 0.3 of slack make 4.3 over a text.
  const measureBody = (s: string) => s.length;
  const measureHead = (s: string) => 1.5 * s.length;
  const totals = [
    ['', '', '', '', 'SUMA:', '157h 54m'],
    ['', '', '', '', 'BILLABLE:', '108h 3m'],
  ];
  const longTitle = 'Tytuł zadania '.repeat(20);
  const row = (project: string, app: string, title = longTitle) => [
    '30.11.2026',
    project,
    app,
    title,
    'Tak',
    '0h 52m',
  ];
  // Fixed: date 10, billable max("BILLABLE:" 9, bold "Billable" 12), duration
  // "157h 54m" 8: 14.3 + 16.3 + 12.3 = 42.9; the room left is 137.1, a fifth
  // of it 27.42, three tenths 41.13.
  it.each<[string, string[][], number[]]>([
    [
      'short names take their head label, the title the rest',
      [row('Sklep', 'Code')],
      [14.3, 14.8, 17.8, 104.5, 16.3, 12.3],
    ],
    [
      'a name as wide as it needs when that is under a fifth',
      [row('Sklep internetowy', 'Code'), row('Inny', 'Microsoft Teams')],
      [14.3, 21.3, 19.3, 96.5, 16.3, 12.3],
    ],
    [
      'long names are held to a fifth of the room, wrapping between words',
      [row('Przebudowa systemu zamówień hurtowych', 'Google Chrome — Profil służbowy')],
      [14.3, 27.42, 27.42, 82.26, 16.3, 12.3],
    ],
    [
      'a long unbroken name gets up to three tenths before it is cut',
      [row('x'.repeat(30), 'y'.repeat(80))],
      [14.3, 34.3, 41.13, 61.67, 16.3, 12.3],
    ],
    [
      'short titles leave their room over to long names',
      [row('Przebudowa systemu zamówień hurtowych', 'Google Chrome — Profil służbowy', 'Tytuł')],
      // The title needs its bold label, 19.5 + 4.3.
      [14.3, 41.3, 35.3, 60.5, 16.3, 12.3],
    ],
    [
      'what the title leaves over goes to the first name first',
      [
        row(
          'Przebudowa systemu zamówień hurtowych',
          'Google Chrome — Profil służbowy',
          'z'.repeat(70),
        ),
      ],
      // The title needs 74.3 of its 82.26: the 7.96 over widen the project.
      [14.3, 35.38, 27.42, 74.3, 16.3, 12.3],
    ],
  ])('%s', (_name, rows, expected) => {
    const widths = columnWidths({
      head: PDF_HEAD,
      rows: [...rows, ...totals],
      available: 180,
      padding: 2,
      measureBody,
      measureHead,
    });
    expect(widths).toHaveLength(6);
    widths.forEach((w, i) => expect(w).toBeCloseTo(expected[i]!, 6));
    expect(widths.reduce((a, b) => a + b, 0)).toBeCloseTo(180, 6);
  });

  it('widens the date column for a longer date form and keeps the sums whole', () => {
    const widths = columnWidths({
      head: PDF_HEAD,
      rows: [['Wednesday, 30 November 2026', 'a', 'b', 'c', 'Nie', '1234h 59m']],
      available: 180,
      padding: 2,
      measureBody,
      measureHead,
    });
    expect(widths[0]).toBeCloseTo(27 + 4.3, 6);
    expect(widths[5]).toBeCloseTo(9 + 4.3, 6);
  });
});
