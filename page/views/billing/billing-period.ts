// The month an invoice bills: its key ("YYYY-MM", a local calendar month, as the
// client timesheet counts it) and the words an invoice line names it by.

const MONTHS = [
  'styczeń',
  'luty',
  'marzec',
  'kwiecień',
  'maj',
  'czerwiec',
  'lipiec',
  'sierpień',
  'wrzesień',
  'październik',
  'listopad',
  'grudzień',
] as const;

const MONTH_KEY = /^(\d{4})-(0[1-9]|1[0-2])$/;

export const isMonthKey = (text: string): boolean => MONTH_KEY.test(text);

/** The month of a "YYYY-MM-DD" date, or `fallback` when the date is empty or malformed. */
export function periodOfDate(date: string, fallback: string): string {
  const month = date.slice(0, 7);
  return /^\d{4}-\d{2}-\d{2}$/.test(date) && isMonthKey(month) ? month : fallback;
}

/** "2026-11" → "listopad 2026"; any other text stays as it is. */
export function periodLabel(month: string): string {
  const m = MONTH_KEY.exec(month);
  return m ? `${MONTHS[Number(m[2]) - 1]} ${m[1]}` : month;
}
