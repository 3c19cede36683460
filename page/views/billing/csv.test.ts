import { csvField, toCsv } from './csv';

describe('csvField', () => {
  it.each<[string, string | number, string]>([
    ['plain text', 'main.ts', 'main.ts'],
    ['a number', 45, '45'],
    ['empty', '', ''],
    ['a comma', 'a, b', '"a, b"'],
    ['a double quote is doubled', 'say "hi"', '"say ""hi"""'],
    ['a line feed', 'a\nb', '"a\nb"'],
    ['a carriage return inside', 'a\rb', '"a\rb"'],
    ['a byte-order mark', 'a\uFEFFb', '"a\uFEFFb"'],
    ['a leading blank', ' x', '" x"'],
    ['a trailing blank', 'x ', '"x "'],
    ['Polish letters unchanged', 'Żółw – Łódź', 'Żółw – Łódź'],
    // Formula starts: the apostrophe makes a spreadsheet show the text.
    ['=', '=1+1', "'=1+1"],
    ['+', '+48 600', "'+48 600"],
    ['-', '-2', "'-2"],
    ['@', '@SUM(A1)', "'@SUM(A1)"],
    ['a tab', '\t=1', "'\t=1"],
    ['a carriage return first', '\r=1', '"\'\r=1"'],
    [
      'a hyperlink formula, also quoted',
      '=HYPERLINK("http://x","y")',
      '"\'=HYPERLINK(""http://x"",""y"")"',
    ],
    ['a formula with a comma', '=SUM(1,2)', '"\'=SUM(1,2)"'],
    ['an equals sign later is harmless', 'a=b', 'a=b'],
  ])('%s', (_name, value, expected) => {
    expect(csvField(value)).toBe(expected);
  });
});

describe('toCsv', () => {
  it('writes the head, CRLF between lines and no break after the last', () => {
    const text = toCsv(
      ['A', 'B'],
      [
        { A: 'x', B: 1 },
        { A: 'y,z', B: 2 },
      ],
    );
    expect(text).toBe('A,B\r\nx,1\r\n"y,z",2');
  });

  it('writes the head alone for no records, and a missing field as empty', () => {
    expect(toCsv(['A', 'B'], [])).toBe('A,B');
    expect(toCsv(['A', 'B'], [{ A: 'x' }])).toBe('A,B\r\nx,');
  });
});
