// The end-of-day report mail: its texts, its link, and how the link is handed
// to the mail program.
import { formatClock } from '../../store/time-helpers';
import { earningsAmount } from './model';

export interface ReportFigures {
  totalSeconds: number;
  hourlyRate: number;
  currency: string;
}

export interface ReportMail {
  subject: string;
  body: string;
  href: string;
}

/** The mail writes the symbol after the amount, and an unknown code in full. */
export function mailCurrencySymbol(currency: string): string {
  switch (currency) {
    case 'USD':
      return '$';
    case 'PLN':
      return 'zł';
    case 'EUR':
      return '€';
    case 'GBP':
      return '£';
    default:
      return currency;
  }
}

export function reportSubject(dateText: string): string {
  return 'Raport czasu pracy - ' + dateText;
}

export function reportBody(figures: ReportFigures, dateText: string): string {
  const amount = earningsAmount(figures.totalSeconds, figures.hourlyRate);
  return [
    'Cześć,',
    '',
    `Przesyłam raport czasu pracy z dzisiaj (${dateText}).`,
    '',
    'Całkowity czas: ' + formatClock(figures.totalSeconds),
    `Szacowane koszty: ${amount} ${mailCurrencySymbol(figures.currency)}`,
    '',
    'Pozdrawiam!',
  ].join('\n');
}

/**
 * The recipient is one path component of the link: "?", "&", "#", "," and
 * "%" typed into the address are encoded, so they cannot start headers or add
 * recipients. "@" stays readable.
 */
export function encodeRecipient(address: string): string {
  return encodeURIComponent(address).replace(/%40/g, '@');
}

export function reportMailLink(address: string, subject: string, body: string): string {
  return (
    'mailto:' +
    encodeRecipient(address) +
    '?subject=' +
    encodeURIComponent(subject) +
    '&body=' +
    encodeURIComponent(body)
  );
}

export function buildReportMail(
  address: string,
  figures: ReportFigures,
  dateText: string,
): ReportMail {
  const subject = reportSubject(dateText);
  const body = reportBody(figures, dateText);
  return { subject, body, href: reportMailLink(address, subject, body) };
}

/**
 * Hands a mailto: link to the mail program. A click on a link is a plain
 * navigation: the browser and the desktop host pass external schemes to the
 * system and the page stays where it is.
 */
export function openMailLink(href: string): void {
  const link = document.createElement('a');
  link.href = href;
  link.rel = 'noopener';
  link.style.display = 'none';
  document.body.appendChild(link);
  try {
    link.click();
  } finally {
    link.remove();
  }
}
