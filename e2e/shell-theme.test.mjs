import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { blockOutsideHosts, returningUser, seedStorage, view } from './shell-helpers.mjs';

test('theme rules: default set, flat light theme, switch thumb, print', async () => {
  const b = await launch();
  try {
    await blockOutsideHosts(b.context);
    await seedStorage(b.page, returningUser());
    await b.page.goto(b.url);
    await view(b.page, 'timeline').waitFor();
    const page = b.page;
    const rootVar = (name) =>
      page.evaluate(
        (n) => getComputedStyle(document.documentElement).getPropertyValue(n).trim(),
        name,
      );

    // Without a theme class the dark set applies.
    await page.evaluate(() => (document.documentElement.className = ''));
    assert.equal(await rootVar('--theme-surface-rgb'), '10 9 16');
    await page.evaluate(() => (document.documentElement.className = 'light'));
    assert.equal(await rootVar('--theme-surface-rgb'), '255 255 255');

    // Light: nothing rounded or shadowed, whatever utilities an element carries.
    await page.waitForTimeout(500);
    const styled = await page.evaluate(
      () =>
        [...document.querySelectorAll('body *')]
          .map((el) => getComputedStyle(el))
          .filter(
            (s) =>
              s.boxShadow !== 'none' ||
              s.textShadow !== 'none' ||
              s.borderTopLeftRadius !== '0px' ||
              s.borderBottomRightRadius !== '0px',
          ).length,
    );
    assert.equal(styled, 0);

    // An active switch moves its thumb 16 px in both themes.
    const thumbShift = () =>
      page
        .locator('[data-testid=billable-switch] .toggle-thumb')
        .evaluate((el) => new DOMMatrix(getComputedStyle(el).transform).m41);
    assert.equal(await thumbShift(), 0);
    await page.getByTestId('billable-switch').click();
    await page.waitForTimeout(400);
    assert.equal(await thumbShift(), 16);
    await page.evaluate(() => (document.documentElement.className = 'dark'));
    await page.waitForTimeout(400);
    assert.equal(await thumbShift(), 16);

    // A printout shows no sidebar, header bar or button.
    await page.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => {
      const shown = (el) => el.getClientRects().length > 0;
      return {
        sidebar: shown(document.querySelector('[data-testid=sidebar]')),
        header: shown(document.querySelector('header')),
        buttons: [...document.querySelectorAll('button')].filter(shown).length,
      };
    });
    assert.deepEqual(printed, { sidebar: false, header: false, buttons: 0 });
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
