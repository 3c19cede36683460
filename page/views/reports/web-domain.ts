// The web site a browser window shows, read from its title.
import type { TimeEntry } from '../../store/records';

// The host names a program by its description or its file name without
// extension, so browsers are recognised by name as the classification does.
const BROWSER_WORDS = ['chrome', 'firefox', 'edge', 'brave', 'opera', 'safari'];

const TITLE_SUFFIXES = [
  ' - Google Chrome',
  ' - Mozilla Firefox',
  ' - Microsoft Edge',
  ' - Brave',
  ' - Opera',
  ' - Safari',
];

const LEADING_COUNTER = /^\(\d+\)\s*/;

export function isBrowserWindow(application: string): boolean {
  const app = application.toLowerCase();
  return BROWSER_WORDS.some((w) => app.includes(w));
}

/** "page - site - browser" gives the site; an unread count such as "(3) " in front is dropped. */
export function domainFromTitle(title: string): string {
  let rest = title;
  for (const suffix of TITLE_SUFFIXES) {
    if (rest.endsWith(suffix)) {
      rest = rest.slice(0, -suffix.length);
      break;
    }
  }
  const parts = rest.split(' - ');
  const site = parts[parts.length - 1];
  return site.replace(LEADING_COUNTER, '');
}

/** The entry's web domain, or null for windows that are no browser or lack a title. */
export function webDomain(entry: Pick<TimeEntry, 'application' | 'windowTitle'>): string | null {
  if (!entry.application || !entry.windowTitle) return null;
  if (!isBrowserWindow(entry.application)) return null;
  return domainFromTitle(entry.windowTitle);
}
