import type { HostPart } from './document-parts';
import { readPartsAnswer } from './parts-answer';

/** The answer's text as the host writes it: compact, keys in order. */
function answer(parts: HostPart[], extra: Record<string, unknown> = {}): string {
  return JSON.stringify({ keptAside: null, noSpace: false, parts, problem: '', ...extra });
}

function readAll(text: string) {
  const reader = readPartsAnswer(new TextEncoder().encode(text));
  const parts: HostPart[] = [];
  for (let p = reader.next(); p !== null; p = reader.next()) parts.push(p);
  return { parts, rest: reader.rest(), after: reader.next() };
}

const tricky = JSON.stringify({
  date: '2025-03-07T16:00:00.000Z',
  entries: [
    { id: 'a', windowTitle: 'ends in a backslash \\', tags: ['"]', '],["report:9",9,"'] },
    { id: 'b', windowTitle: 'Zażółć gęślą jaźń — 😀 \\"] "\\\\' },
  ],
});

describe('readPartsAnswer', () => {
  it.each<[string, HostPart[]]>([
    ['no parts', []],
    ['one part', [['report:0', 0, '{"date":"x","entries":[]}']]],
    [
      'bodies and names with quotes, brackets, backslashes and wide letters',
      [
        ['report:-3', -3, tricky],
        ['report:"a,b"\\', 7, tricky + tricky],
        ['report:ż', 12, ''],
        ['report:x', 13, '\\'],
      ],
    ],
  ])('%s: the parts one by one and the rest as JSON has them', (_, parts) => {
    const text = answer(parts, { keptAside: 'a path with "parts":[ in it', state: 'ready' });
    const read = readAll(text);
    expect(read.parts).toEqual(parts);
    expect(read.rest).toEqual({ ...(JSON.parse(text) as object), parts: [] });
    expect(read.after).toBeNull();
  });

  it.each<[string, string]>([
    ['not an answer', 'null'],
    ['cut short in a body', '{"parts":[["report:0",0,"{\\"date\\":'],
    ['cut short after a part', '{"parts":[["report:0",0,"{}"]'],
    ['a place that is not a whole number', '{"parts":[["report:0",0.5,"{}"]],"state":"ready"}'],
    ['a body that is not a text', '{"parts":[["report:0",0,{}]],"state":"ready"}'],
  ])('%s: throws instead of guessing', (_, text) => {
    expect(() => readAll(text)).toThrow();
  });
});
