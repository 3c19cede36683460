import { amountText, lineNet, roundHalfAway, shownVat, toCents, vatCents } from './money';

describe('amounts', () => {
  it.each<[number, string]>([
    [415.125, '415.13'],
    [77.625, '77.63'],
    [337.5, '337.50'],
    [0, '0.00'],
    [1.005, '1.01'],
    [2.675, '2.68'],
    [-0.125, '-0.13'],
    [-0.001, '0.00'],
    [1e-7, '0.00'],
    [NaN, '0.00'],
    [48.107499999999995, '48.11'],
    [144.32999999999998, '144.33'],
    [1e21, '1000000000000000000000.00'],
  ])('%d reads %s', (value, text) => {
    expect(amountText(value)).toBe(text);
  });

  it.each<[number, number]>([
    [100 / 60, 1.67],
    [135 / 60, 2.25],
    [45 / 60, 0.75],
    [1 / 120, 0.01],
  ])('hours %d round to %d', (value, rounded) => {
    expect(roundHalfAway(value, 2)).toBe(rounded);
  });
});

describe('amounts in cents', () => {
  it.each<[string, number, number, number]>([
    // The binary product is 48.10749999…, which plain rounding takes down.
    ['0.35 h × 137.45', 0.35, 137.45, 48.11],
    ['a half cent goes up', 1, 2.675, 2.68],
    ['a negative line goes away from zero', -0.35, 137.45, -48.11],
    ['0.1 × 3 carries no binary tail', 3, 0.1, 0.3],
    ['73.72 h × 182.50', 73.72, 182.5, 13453.9],
    ['three decimals of quantity', 0.333, 3, 1],
    ['exponent forms', 1e-7, 1e7, 1],
    ['an unreadable price counts as 0', 2, NaN, 0],
  ])('a line of %s', (_name, quantity, price, net) => {
    expect(lineNet(quantity, price)).toBe(net);
  });

  it.each<[number, number, bigint]>([
    [14433, 23, 3320n], // 3319.59
    [33750, 23, 7763n], // 7762.5, the half away from zero
    [-33750, 23, -7763n],
    [101, 8, 8n],
    [14433, 0, 0n],
    [10000, 5.5, 550n],
  ])('%d cents at %d %% VAT are %d cents', (net, rate, vat) => {
    expect(vatCents(BigInt(net), rate)).toBe(vat);
  });

  it.each<[string, number, number, number]>([
    ['an invoice stored with rounded totals', 144.33, 177.53, 33.2],
    // Stored before totals were rounded: the box still adds up as printed.
    ['an invoice stored unrounded', 144.3225, 177.516675, 33.2],
    ['no items', 0, 0, 0],
  ])('the VAT row of %s', (_name, net, gross, vat) => {
    expect(shownVat(net, gross)).toBe(vat);
    expect(toCents(net) + toCents(vat)).toBe(toCents(gross));
  });
});
