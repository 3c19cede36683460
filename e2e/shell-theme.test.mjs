import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch } from './harness.mjs';
import { openAsReturningUser } from './fixtures.mjs';

test('theme rules: default set, flat light theme, switch thumb, print', async () => {
  const b = await launch();
  try {
    await openAsReturningUser(b);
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
    const styled = () =>
      page.evaluate(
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
    // Shadows and corners fade out with the theme's transitions.
    await eventually(styled, 0, 'no rounded or shadowed element');

    // An active switch moves its thumb 16 px in both themes.
    const thumbShift = () =>
      page
        .locator('[data-testid=billable-switch] .toggle-thumb')
        .evaluate((el) => new DOMMatrix(getComputedStyle(el).transform).m41);
    assert.equal(await thumbShift(), 0);
    await page.getByTestId('billable-switch').click();
    await eventually(thumbShift, 16, 'the thumb to slide over');
    await page.evaluate(() => (document.documentElement.className = 'dark'));
    await eventually(thumbShift, 16, 'the thumb to stay over in the dark theme');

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

test('a sidebar button drawn as another look keeps that look, hovered too', async () => {
  const b = await launch();
  try {
    await openAsReturningUser(b);
    const page = b.page;
    const endDay = page.getByTestId('end-day');
    const look = (locator) =>
      locator.evaluate((el) => {
        const s = getComputedStyle(el);
        return `${s.color} on ${s.backgroundColor} ${s.backgroundImage === 'none' ? '' : 'gradient'}`.trim();
      });
    // Only the end states matter here; a loaded machine may draw fades slowly.
    await page.addStyleTag({ content: '*, *::before, *::after { transition: none !important; }' });
    const settle = () => page.waitForTimeout(100);

    for (const [theme, primaryHover, plainHover, archived] of [
      [
        'dark',
        'rgb(255, 255, 255) on rgba(0, 0, 0, 0) gradient',
        'rgb(255, 255, 255) on rgba(255, 255, 255, 0.05)',
        'rgb(52, 211, 153) on rgba(16, 185, 129, 0.15)',
      ],
      [
        'light',
        'rgb(37, 99, 235) on rgb(255, 255, 255)',
        'rgb(18, 18, 20) on rgb(244, 244, 245)',
        'rgb(6, 95, 70) on rgb(236, 253, 245)',
      ],
    ]) {
      await page.evaluate((t) => (document.documentElement.className = t), theme);
      await endDay.hover();
      await settle();
      assert.equal(await look(endDay), primaryHover, `${theme}: primary under the pointer`);
      const plain = page.getByTestId('theme-toggle');
      await plain.hover();
      await settle();
      assert.equal(await look(plain), plainHover, `${theme}: plain sidebar button`);
      await endDay.click();
      await page.waitForFunction(
        () => document.querySelector('[data-testid=end-day]').dataset.state === 'archived',
      );
      await page.mouse.move(700, 500);
      await settle();
      assert.equal(await look(endDay), archived, `${theme}: archived badge`);
      await page.waitForFunction(
        () => document.querySelector('[data-testid=end-day]').dataset.state === 'idle',
        null,
        { timeout: 30_000 },
      );
    }
    // Footer buttons centre their content; navigation items stay left-aligned.
    const justify = (locator) => locator.evaluate((el) => getComputedStyle(el).justifyContent);
    assert.equal(await justify(page.getByTestId('theme-toggle')), 'center');
    assert.equal(
      await justify(page.locator('[data-testid=sidebar] [data-view=timeline]')),
      'flex-start',
    );
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
