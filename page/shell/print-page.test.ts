import { afterEach, describe, expect, it, vi } from 'vitest';
import { printUnderName } from './print-page';

describe('printing under a name', () => {
  afterEach(() => vi.restoreAllMocks());

  it('the print is asked for under the name, and the title is the page’s own again after', () => {
    document.title = 'OSTREV';
    const seen: string[] = [];
    vi.spyOn(window, 'print').mockImplementation(() => seen.push(document.title));
    printUnderName('Podsumowanie_2026-12-14');
    expect(seen).toEqual(['Podsumowanie_2026-12-14']);
    expect(document.title).toBe('OSTREV');
  });

  it('a print that throws still gives the title back', () => {
    document.title = 'OSTREV';
    vi.spyOn(window, 'print').mockImplementation(() => {
      throw new Error('no printing here');
    });
    expect(() => printUnderName('x')).toThrow('no printing here');
    expect(document.title).toBe('OSTREV');
  });
});
