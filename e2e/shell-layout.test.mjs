import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { sidebarItem, view } from './shell-helpers.mjs';
import { openAsReturningUser } from './fixtures.mjs';

async function start(viewport = { width: 1280, height: 800 }) {
  const b = await launch({ viewport });
  await openAsReturningUser(b);
  return b;
}

const VISIBLE_ITEMS = [
  'timeline',
  'timesheet',
  'calendar',
  'projects',
  'clients',
  'invoices',
  'analytics',
  'weekly',
  'privacy',
];

test('every visible sidebar item opens its view and is marked active; memory stays hidden', async () => {
  const b = await start();
  try {
    const shown = await b.page
      .locator('[data-testid=sidebar] button[data-view]:visible')
      .evaluateAll((els) => els.map((e) => e.dataset.view));
    assert.deepEqual(shown, VISIBLE_ITEMS);
    assert.equal(await sidebarItem(b.page, 'memory').isVisible(), false);
    for (const id of [...VISIBLE_ITEMS.slice(1), 'timeline']) {
      await sidebarItem(b.page, id).click();
      await view(b.page, id).waitFor();
      assert.equal(await b.page.locator('[data-testid=view]').count(), 1, `one view for ${id}`);
      const active = await b.page
        .locator('[data-testid=sidebar] .is-active[data-view]')
        .evaluateAll((els) => els.map((e) => e.dataset.view));
      assert.deepEqual(active, [id]);
    }

    // A view is built afresh on every entry: what it kept for itself is gone.
    await sidebarItem(b.page, 'privacy').click();
    const field = b.page.getByPlaceholder('Nazwa aplikacji (np. Spotify)');
    await field.fill('Spotify');
    await sidebarItem(b.page, 'clients').click();
    await view(b.page, 'clients').waitFor();
    await sidebarItem(b.page, 'privacy').click();
    await view(b.page, 'privacy').waitFor();
    assert.equal(await field.inputValue(), '');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the root element class follows isDarkMode, and the choice survives a reload', async () => {
  const b = await start();
  try {
    const rootClass = () => b.page.evaluate(() => document.documentElement.className);
    assert.equal(await rootClass(), 'light');
    await b.page.getByTestId('theme-toggle').click();
    assert.equal(await rootClass(), 'dark');
    const bodyBg = await b.page.evaluate(() => getComputedStyle(document.body).backgroundImage);
    assert.match(bodyBg, /radial-gradient/);
    await b.page.reload();
    await view(b.page, 'timeline').waitFor();
    assert.equal(await rootClass(), 'dark');
    await b.page.getByTestId('theme-toggle').click();
    assert.equal(await rootClass(), 'light');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('below 1024 px the sidebar gives way to the mobile bar', async () => {
  const b = await start({ width: 1023, height: 800 });
  try {
    const nav = b.page.getByTestId('mobile-nav');
    assert.equal(await b.page.getByTestId('sidebar').isVisible(), false);
    assert.equal(await nav.isVisible(), true);
    assert.deepEqual(await nav.locator('button').allInnerTexts(), [
      '⏱️\nCzasomierz',
      '💼\nProjekty',
      '📊\nRaport',
    ]);
    await nav.getByText('Raport').click();
    await view(b.page, 'weekly').waitFor();
    await nav.getByText('Projekty').click();
    await view(b.page, 'projects').waitFor();

    await b.page.setViewportSize({ width: 1024, height: 800 });
    assert.equal(await b.page.getByTestId('sidebar').isVisible(), true);
    assert.equal(await nav.isVisible(), false);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('an open whole-window dialog blurs and disables the rest, keys still reach the page', async () => {
  const b = await start();
  try {
    // Transitions run over 0.3 s (slower in a software-drawn headless page): wait for the end.
    const settled = (filter, pointerEvents, opacity) =>
      b.page.waitForFunction(
        ([filter, pointerEvents, opacity]) =>
          ['sidebar', 'main-area'].every((id) => {
            const s = getComputedStyle(document.querySelector(`[data-testid=${id}]`));
            return (
              s.filter === filter && s.pointerEvents === pointerEvents && s.opacity === opacity
            );
          }),
        [filter, pointerEvents, opacity],
        { timeout: 30_000 },
      );
    await settled('none', 'auto', '1');

    await b.page.getByTestId('focus-pill').click();
    await b.page.getByTestId('deep-work-dialog').waitFor();
    await settled('blur(12px)', 'none', '0.5');
    const badge = b.page.getByTestId('tracking-toggle');
    assert.equal(await badge.textContent(), 'Stop');
    await b.page.keyboard.press('Control+Shift+T');
    assert.equal(await badge.textContent(), 'Start');

    await b.page.getByRole('button', { name: 'Zamknij' }).click();
    await settled('none', 'auto', '1');
    await sidebarItem(b.page, 'clients').click();
    await view(b.page, 'clients').waitFor();
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
