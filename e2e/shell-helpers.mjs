// Helpers for the shell's browser tests: offline start, seeded local storage,
// the stored document, and the fake shell's window answers.

/** Every request that would leave the machine fails, as on a computer offline. */
export async function blockOutsideHosts(context) {
  await context.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) => route.abort());
}

/**
 * Puts these keys into local storage before the page's first load in this tab
 * (later reloads leave storage alone).
 */
export async function seedStorage(page, items) {
  await page.addInitScript((seed) => {
    if (sessionStorage.getItem('__seeded')) return;
    sessionStorage.setItem('__seeded', '1');
    for (const [k, v] of Object.entries(seed)) localStorage.setItem(k, v);
  }, items);
}

/** A start after the first: the one-time clearing done and an identity remembered. */
export function returningUser(identity = 'anna.nowak@example.com', extra = {}) {
  return { cleared_for_tests_v1: 'true', 'ostrev-saved-email': identity, ...extra };
}

export function storedDocument(fields) {
  return JSON.stringify({ state: fields, version: 0 });
}

/** The "state" of the stored document, or null. */
export async function storedState(page) {
  return page.evaluate(() => {
    const text = localStorage.getItem('ostrev-storage');
    return text === null ? null : JSON.parse(text).state;
  });
}

/** The fake host answers get_active_window with this window from now on. */
export async function frontWindow(page, application, title) {
  await page.evaluate(
    ([application, title]) => {
      window.__ostrevFakeShell.handlers.get_active_window = () => ({
        application,
        window_title: title,
        timestamp: Math.floor(Date.now() / 1000),
      });
    },
    [application, title],
  );
}

export const view = (page, id) => page.locator(`[data-testid=view][data-view="${id}"]`);
export const sidebarItem = (page, id) => page.locator(`[data-testid=sidebar] [data-view="${id}"]`);
