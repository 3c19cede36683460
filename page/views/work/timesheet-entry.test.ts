import { LOWERING, NOT_A_TIME, OVER_A_DAY, commitCell, readTotal } from './timesheet-entry';

describe('reading a typed total', () => {
  it.each([
    ['2h 30m', 150],
    ['2 h 30 m', 150],
    ['90m', 90],
    ['3h', 180],
    ['30m 1h', 90],
    ['1,5', 90],
    ['1.5', 90],
    ['0.25', 15],
    ['  2', 120],
    ['2abc', 120],
    ['0', 0],
    ['abc', 0],
    ['1.5h', 90],
    ['1,5h', 90],
    ['2H 15M', 135],
    ['24h', 1440],
    ['0.0083', 0],
    ['0.0084', 1],
  ])('%j is %i minutes', (text, minutes) => {
    expect(readTotal(text)).toEqual({ kind: 'minutes', minutes });
  });

  it.each([
    ['Infinity', NOT_A_TIME],
    ['-Infinity', NOT_A_TIME],
    ['1e300', OVER_A_DAY],
    ['99999999999999h', OVER_A_DAY],
    ['24h 1m', OVER_A_DAY],
    ['25', OVER_A_DAY],
  ])('%j is refused', (text, message) => {
    expect(readTotal(text)).toEqual({ kind: 'invalid', message });
  });

  it.each(['', '   '])('%j is nothing typed', (text) => {
    expect(readTotal(text)).toEqual({ kind: 'empty' });
  });
});

describe('committing a cell', () => {
  it.each([
    ['a higher total adds the difference', '3h', 120, { kind: 'add', minutes: 60 }],
    ['into an empty cell', '2h 30m', 0, { kind: 'add', minutes: 150 }],
    ['the prefill unchanged', '2h', 120, { kind: 'none' }],
    ['a blank field', ' ', 120, { kind: 'none' }],
    ['no number into an empty cell', 'abc', 0, { kind: 'none' }],
    ['a lower total', '1h', 120, { kind: 'refused', message: LOWERING }],
    ['no number over time', 'abc', 120, { kind: 'refused', message: LOWERING }],
    ['a total within the day', '23h', 120, { kind: 'add', minutes: 1260 }],
    ['non-finite', 'Infinity', 0, { kind: 'refused', message: NOT_A_TIME }],
  ])('%s', (_n, text, current, result) => {
    expect(commitCell(text, current)).toEqual(result);
  });
});
