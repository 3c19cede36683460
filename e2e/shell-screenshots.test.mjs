// Screenshots of the shell for looking at, in both themes and at two widths;
// each page is also checked for sideways overflow.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, screenshot } from './harness.mjs';
import {
  blockOutsideHosts,
  returningUser,
  sidebarItem,
  storedDocument,
  view,
} from './shell-helpers.mjs';
import { openAsReturningUser } from './fixtures.mjs';

const rules = [
  ['Spotify', 'ignore_entirely'],
  ['Slack', 'categorize'],
  ['Chrome', 'obfuscate_window_title'],
  ['Figma', 'track_all'],
].map(([appName, action], i) => ({
  id: `r_${i}`,
  appName,
  action,
  category: 'untracked',
  priority: 50,
}));

async function noSidewaysOverflow(page, name) {
  const wide = await page.evaluate(
    () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
  );
  assert.equal(wide, 0, `${name} overflows sideways`);
}

for (const [width, theme] of [
  [1280, 'light'],
  [1280, 'dark'],
  [800, 'light'],
  [800, 'dark'],
]) {
  test(`shell at ${width} x 800, ${theme}`, async () => {
    const b = await launch({ viewport: { width, height: 800 } });
    try {
      const doc = storedDocument({ rules, isDarkMode: theme === 'dark' });
      await openAsReturningUser(
        b,
        returningUser('anna.nowak@example.com', { 'ostrev-storage': doc }),
      );
      await b.page.waitForTimeout(600);
      const tag = `shell-${width}-${theme}`;
      await noSidewaysOverflow(b.page, tag);
      await screenshot(b.page, `${tag}-timeline`);
      if (width >= 1024) {
        await sidebarItem(b.page, 'privacy').click();
        await view(b.page, 'privacy').waitFor();
        await b.page.waitForTimeout(800);
        await noSidewaysOverflow(b.page, `${tag}-privacy`);
        await screenshot(b.page, `${tag}-privacy`);
      } else {
        await b.page.getByTestId('mobile-nav').getByText('Raport').click();
        await view(b.page, 'weekly').waitFor();
        await b.page.waitForTimeout(800);
        await screenshot(b.page, `${tag}-weekly`);
      }
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}

test('identity screen and design-system page in both themes, offline', async () => {
  const b = await launch({ viewport: { width: 1280, height: 800 } });
  try {
    await blockOutsideHosts(b.context);
    await b.page.goto(b.url);
    await b.page.getByPlaceholder('Anna Nowak').waitFor();
    await b.page.waitForTimeout(800);
    await screenshot(b.page, 'identity-light');
    await b.page.evaluate(() => (document.documentElement.className = 'dark'));
    await b.page.waitForTimeout(600);
    await screenshot(b.page, 'identity-dark');

    // The catalogue page is drawn by the built stylesheet, with nothing from outside.
    const outside = [];
    b.page.on('request', (r) => {
      if (!r.url().startsWith(b.url)) outside.push(r.url());
    });
    await b.page.goto(b.url + 'design-system_update.html');
    await b.page.waitForLoadState('load');
    const panelRadius = await b.page
      .locator('.glass-panel')
      .first()
      .evaluate((el) => getComputedStyle(el).borderTopLeftRadius);
    assert.equal(panelRadius, '24px');
    await screenshot(b.page, 'design-system-dark');
    await b.page.getByRole('button', { name: 'Zmień Motyw (Dark/Light)' }).click();
    await b.page.waitForTimeout(500);
    assert.equal(await b.page.evaluate(() => document.documentElement.className), 'light');
    await screenshot(b.page, 'design-system-light');
    assert.deepEqual(outside, []);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
