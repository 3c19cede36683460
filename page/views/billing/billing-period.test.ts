import { isMonthKey, periodLabel, periodOfDate } from './billing-period';

describe('the billing period', () => {
  it.each<[string, string]>([
    ['2026-01', 'styczeń 2026'],
    ['2026-11', 'listopad 2026'],
    ['2025-10', 'październik 2025'],
    ['2026-12', 'grudzień 2026'],
    ['2026-13', '2026-13'],
    ['', ''],
  ])('%j is named %j', (month, label) => {
    expect(periodLabel(month)).toBe(label);
    expect(isMonthKey(month)).toBe(month !== label);
  });

  it.each<[string, string]>([
    ['2026-11-30', '2026-11'],
    ['2026-02-01', '2026-02'],
    ['', '2026-12'],
    ['2026-11', '2026-12'],
    ['2026-00-10', '2026-12'],
  ])('the date %j bills the month %s', (date, month) => {
    expect(periodOfDate(date, '2026-12')).toBe(month);
  });
});
