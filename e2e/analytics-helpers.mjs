// Seeded history and scripted window switches for the analytics view's browser
// tests, screenshots and the measurement of opening it.
import { readFile } from 'node:fs/promises';
import ts from 'typescript';
import { sidebarItem } from './shell-helpers.mjs';

/** The history builders the benchmark uses (the module imports types only). */
export async function historyFixtures() {
  const source = await readFile(
    new URL('../page/views/reports/analytics-fixtures.ts', import.meta.url),
    'utf8',
  );
  const js = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
  }).outputText;
  return import('data:text/javascript,' + encodeURIComponent(js));
}

export function documentOf(state) {
  return JSON.stringify({
    state: {
      entries: [],
      projects: [],
      clients: [],
      invoices: [],
      rules: [],
      syncedReports: [],
      currency: 'PLN',
      bossEmail: '',
      hourlyRate: 0,
      isDarkMode: false,
      backupDirectory: null,
      ...state,
    },
    version: 0,
  });
}

/**
 * The fake host answers `first`, then alternates to the other window every 14
 * polls: a switch is accepted once the new window has been in front for more
 * than 25 s (the 14th poll), and the window left behind has run too briefly to
 * become an entry, so each block adds one switch and no entry.
 */
function alternateInPage([first, second, switches]) {
  const shell = window.__ostrevFakeShell;
  shell.polls = 0;
  shell.handlers.get_active_window = () => {
    shell.polls += 1;
    const block = Math.min(switches, Math.floor((shell.polls - 2 + 14) / 14));
    const [application, window_title] = block % 2 === 0 ? first : second;
    return { application, window_title, timestamp: Math.floor(Date.now() / 1000) };
  };
  const listen = shell.listen.bind(shell);
  shell.listen = (event, handler) => {
    if (event === 'toggle-tracking') shell.engineListening = true;
    return listen(event, handler);
  };
}

export async function scriptSwitches(context, first, second, switches) {
  await context.addInitScript(alternateInPage, [first, second, switches]);
}

/** Polls needed for `switches` scripted switches, with one to spare. */
export const pollsFor = (switches) => 1 + switches * 14 + 1;

export async function runPolls(page, polls) {
  for (let i = 0; i < polls; i++) await page.clock.runFor(2000);
}

/**
 * Opens the analytics view. Under a paused fake clock the views' fades and the
 * renderer's scheduling need the clock moved on, so it runs in small steps
 * until the view shows (bounded, generously for a loaded machine).
 */
export async function openAnalytics(page, fakeClock = true) {
  await sidebarItem(page, 'analytics').click();
  const shown = page.getByTestId('analytics-view').getByTestId('card-total');
  if (fakeClock) {
    const until = Date.now() + 90_000;
    while (!(await shown.isVisible()) && Date.now() < until) await page.clock.runFor(250);
  }
  await shown.waitFor({ timeout: 30_000 });
}

export const cardValue = (page, id) => page.getByTestId(id).getByTestId('card-value').textContent();
