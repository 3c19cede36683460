import { amountText, roundHalfAway } from './money';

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
