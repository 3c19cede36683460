// Seed documents and start-up for the browser tests of the timesheet, the
// calendar and the projects view.
import { blockOutsideHosts, seedStorage, sidebarItem, view } from './shell-helpers.mjs';

export function workDocument(state = {}) {
  return {
    state: {
      entries: [],
      projects: [],
      clients: [],
      invoices: [],
      rules: [],
      syncedReports: [],
      currency: 'PLN',
      bossEmail: '',
      hourlyRate: 120,
      isDarkMode: false,
      backupDirectory: null,
      ...state,
    },
    version: 0,
  };
}

export function workProject(id, name, fields = {}) {
  return {
    id,
    name,
    client: '',
    clientId: '',
    color: 'bg-blue-500',
    phases: [],
    billingType: 'hourly',
    status: 'active',
    keywords: [],
    ...fields,
  };
}

/**
 * Opens the page as a returning user with this stored document, the fake clock
 * set to `time` (flowing on), and switches to the view `id` through the sidebar.
 */
export async function openWorkView(b, id, doc, { time } = {}) {
  await blockOutsideHosts(b.context);
  if (time !== undefined) await b.page.clock.install({ time });
  await seedStorage(b.page, {
    cleared_for_tests_v1: 'true',
    'ostrev-saved-email': 'anna@example.com',
    'ostrev-storage': JSON.stringify(doc),
  });
  await b.page.goto(b.url);
  await view(b.page, 'timeline').waitFor({ timeout: 30_000 });
  await sidebarItem(b.page, id).click();
  await view(b.page, id).waitFor({ timeout: 30_000 });
}

export const storedWork = (page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem('ostrev-storage')).state);

/** Waits until the stored document satisfies `check` (evaluated in the page). */
export async function waitForStored(page, check, arg) {
  await page.waitForFunction(
    ([src, a]) => {
      const text = localStorage.getItem('ostrev-storage');
      return (
        text !== null && new Function('s', 'a', `return (${src})(s, a)`)(JSON.parse(text).state, a)
      );
    },
    [check.toString(), arg],
    { polling: 50, timeout: 30_000 },
  );
}
