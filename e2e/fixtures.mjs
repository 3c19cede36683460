// Shared seed data and start-up for the browser tests.
import { blockOutsideHosts, returningUser, seedStorage, view } from './shell-helpers.mjs';

/** A finished half hour in the editor, as the store keeps a tracked entry. */
export function codeEntry(fields = {}) {
  return {
    id: 't_1',
    startTime: '2025-03-07T08:00:00.000Z',
    endTime: '2025-03-07T08:30:00.000Z',
    durationMinutes: 30,
    application: 'Code',
    windowTitle: 'main.ts',
    category: 'development',
    status: 'active',
    isBillable: true,
    userVerified: false,
    ...fields,
  };
}

/** Opens the page offline with `items` in local storage and waits for the main layout. */
export async function openAsReturningUser(b, items = returningUser()) {
  await blockOutsideHosts(b.context);
  await seedStorage(b.page, items);
  await b.page.goto(b.url);
  await view(b.page, 'timeline').waitFor();
}

/**
 * Puts these keys into local storage before the first start in this browser,
 * marking the one-time clearing as done; later starts leave storage alone.
 */
export async function seedFirstStart(context, items) {
  await context.addInitScript((seed) => {
    if (localStorage.getItem('cleared_for_tests_v1')) return;
    localStorage.setItem('cleared_for_tests_v1', 'true');
    for (const [k, v] of Object.entries(seed)) localStorage.setItem(k, v);
  }, items);
}

/**
 * An init script: the fake host answers the window in `window.__front` (the
 * program's own window at first), and the engine's subscription is marked, so a
 * test knows when the tracker listens. The engine runs on the page's clock.
 */
export function frontInPage() {
  const shell = window.__ostrevFakeShell;
  window.__front = ['qtwebengineprocess', 'OSTREV'];
  shell.handlers.get_active_window = () => ({
    application: window.__front[0],
    window_title: window.__front[1],
    timestamp: Math.floor(Date.now() / 1000),
  });
  const listen = shell.listen.bind(shell);
  shell.listen = (event, handler) => {
    if (event === 'toggle-tracking') shell.engineListening = true;
    return listen(event, handler);
  };
}
