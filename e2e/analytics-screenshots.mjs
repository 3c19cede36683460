// Screenshots of the analytics view over a busy month, for looking at, in both
// themes at 1280 and 1024 px; each is also checked for sideways overflow and
// for drawn charts. Heavy, so run by hand after `npx vite build`, not by the suite:
//   TZ=Europe/Warsaw node --test e2e/analytics-screenshots.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, screenshot } from './harness.mjs';
import { seedFirstStart } from './fixtures.mjs';
import {
  cardValue,
  documentOf,
  historyFixtures,
  openAnalytics,
  pollsFor,
  runPolls,
  scriptSwitches,
} from './analytics-helpers.mjs';

const { archivedHistory, dayOfEntries, HISTORY_PROJECTS } = await historyFixtures();
// Wednesday 12 March 2025, 15:00 in Warsaw.
const NOW = Date.UTC(2025, 2, 12, 14, 0, 0);
const now = new Date(NOW);
const month = documentOf({
  entries: dayOfEntries(now, 150, 7, NOW - 10 * 60_000),
  syncedReports: archivedHistory(now, 22, 120),
  projects: HISTORY_PROJECTS,
});

for (const [width, theme] of [
  [1280, 'light'],
  [1280, 'dark'],
  [1024, 'light'],
  [1024, 'dark'],
]) {
  test(`analytics at ${width} px, ${theme}`, async () => {
    const b = await launch({ viewport: { width, height: 800 } });
    // A tall page of charts is slow to capture on a loaded machine.
    b.page.setDefaultTimeout(60_000);
    try {
      await seedFirstStart(b.context, {
        'ostrev-saved-email': 'anna@example.com',
        'ostrev-storage': month.replace('"isDarkMode":false', `"isDarkMode":${theme === 'dark'}`),
      });
      await scriptSwitches(b.context, ['Code', 'main.ts'], ['Slack', 'general'], 5);
      await b.page.clock.install({ time: NOW });
      await b.page.clock.pauseAt(NOW + 1000);
      await b.page.goto(b.url);
      await b.page.waitForFunction(() => window.__ostrevFakeShell.engineListening === true, null, {
        timeout: 30_000,
      });
      await openAnalytics(b.page);
      await runPolls(b.page, pollsFor(5));
      // From here the page runs in real time, so drawing and screenshots need no clock steps.
      await b.page.clock.resume();
      assert.equal(await cardValue(b.page, 'card-switches'), '5');
      await b.page.getByTestId('deep-work-trend').locator('.recharts-line-curve').waitFor({
        state: 'attached',
        timeout: 30_000,
      });
      assert.ok(
        (await b.page.locator('[data-testid=strip-chart] .recharts-bar-rectangle').count()) > 0,
      );
      const wide = await b.page.evaluate(
        () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
      );
      assert.equal(wide, 0, 'the page overflows sideways');
      const tag = `analytics-${width}-${theme}`;
      await screenshot(b.page, `${tag}-top`);
      // A tall window shows the whole column at once.
      await b.page.setViewportSize({ width, height: 4600 });
      await b.page
        .getByTestId('analytics-view')
        .getByText('Fragmentacja Pracy (Context Switching)')
        .waitFor();
      await screenshot(b.page, `${tag}-whole`);
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}
