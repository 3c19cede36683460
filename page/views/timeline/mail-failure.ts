// When no mail program takes a mail link, the host says so with the event
// "mail-link-failed" and the link; the page then offers the mail's text to
// copy, so the mail the day was closed for is never lost. The weekly review's
// prepared mail fails the same way, but nothing was archived for it.
import { WEEKLY_MAIL_BODY, WEEKLY_MAIL_SUBJECT } from '../reports/weekly-mail';

export const MAIL_FAILED_EVENT = 'mail-link-failed';

export interface UnsentMail {
  to: string;
  subject: string;
  body: string;
}

const decode = (text: string): string => {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
};

/** The mail a mailto: link stands for, or null for anything else. */
export function mailFromLink(link: unknown): UnsentMail | null {
  if (typeof link !== 'string' || !link.toLowerCase().startsWith('mailto:')) return null;
  const rest = link.slice('mailto:'.length);
  const query = rest.indexOf('?');
  const mail: UnsentMail = {
    to: decode(query < 0 ? rest : rest.slice(0, query)),
    subject: '',
    body: '',
  };
  if (query < 0) return mail;
  for (const pair of rest.slice(query + 1).split('&')) {
    const eq = pair.indexOf('=');
    const name = decode(eq < 0 ? pair : pair.slice(0, eq)).toLowerCase();
    const value = decode(eq < 0 ? '' : pair.slice(eq + 1));
    if (name === 'subject') mail.subject = value;
    else if (name === 'body') mail.body = value;
  }
  return mail;
}

/** The event's payload, {url}, as the unsent mail. */
export function mailFromEvent(payload: unknown): UnsentMail | null {
  if (typeof payload !== 'object' || payload === null) return null;
  return mailFromLink((payload as { url?: unknown }).url);
}

/** The text the user copies into a mail of their own. */
export function unsentMailText(mail: UnsentMail): string {
  // A mail prepared without a recipient gets none in the copy either.
  const to = mail.to === '' ? '' : `Do: ${mail.to}\n`;
  return `${to}Temat: ${mail.subject}\n\n${mail.body}`;
}

/** What the failure meant for the user's data, told above the mail's text. */
export function unsentMailNotice(mail: UnsentMail): string {
  const weekly =
    mail.to === '' && mail.subject === WEEKLY_MAIL_SUBJECT && mail.body === WEEKLY_MAIL_BODY;
  return weekly
    ? 'Żaden program pocztowy nie przyjął wiadomości z podsumowaniem tygodnia. Nic nie zostało zarchiwizowane ani wysłane. Skopiuj jej treść i wyślij ją samodzielnie.'
    : 'Dzień został zarchiwizowany, ale żaden program pocztowy nie przyjął raportu. Skopiuj jego treść i wyślij ją samodzielnie.';
}
