// The stored document in a real browser: a text the store cannot use is kept
// aside, and a full local storage shows a lasting notice instead of failing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, screenshot } from './harness.mjs';

const KEY = 'ostrev-storage';
const ASIDE_PREFIX = 'ostrev-storage-unreadable-';
const NOTICE =
  'Zmiany nie są już zapisywane w pamięci programu (brak miejsca). Pliki kopii zapasowej są nadal zapisywane.';

/** Opens the page once, puts `items` into an otherwise empty local storage and reloads. */
async function startWith(b, items) {
  await b.page.goto(b.url);
  await b.page.evaluate((entries) => {
    localStorage.clear();
    for (const [k, v] of Object.entries(entries)) localStorage.setItem(k, v);
  }, items);
  await b.page.reload();
}

const returning = () => ({
  cleared_for_tests_v1: 'true',
  'ostrev-saved-email': 'Ala Nowak',
  // A fresh heartbeat: no recovery dialog, and its rewrites never need more room.
  ct_v2_last_heartbeat: String(Date.now()),
});

const storedItems = (page) =>
  page.evaluate(() =>
    Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])),
  );

const project = {
  id: 'p_1',
  name: 'Strona',
  client: '',
  clientId: '',
  color: 'bg-zinc-900 dark:bg-zinc-100',
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
};

for (const [name, text] of [
  ['not JSON', '{"state":{"projects":[{"id":"p_1"'],
  [
    'a foreign version',
    JSON.stringify({ state: { projects: [project], currency: 'EUR' }, version: 1 }),
  ],
]) {
  test(`a stored document that is ${name} is kept under another key before it is overwritten`, async () => {
    const b = await launch();
    const consoleErrors = [];
    b.page.on('console', (m) => m.type() === 'error' && consoleErrors.push(m.text()));
    try {
      await startWith(b, { ...returning(), [KEY]: text });
      await b.page.getByTestId('theme-toggle').waitFor();
      await b.page.waitForFunction((k) => localStorage.getItem(k)?.endsWith('"version":0}'), KEY);
      const items = await storedItems(b.page);
      const asideKeys = Object.keys(items).filter((k) => k.startsWith(ASIDE_PREFIX));
      assert.equal(asideKeys.length, 1);
      assert.match(
        asideKeys[0].slice(ASIDE_PREFIX.length),
        /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/,
      );
      assert.equal(items[asideKeys[0]], text);
      const doc = JSON.parse(items[KEY]);
      assert.deepEqual([doc.state.projects, doc.state.currency], [[], 'PLN']);
      assert.ok(
        consoleErrors.some((m) => m.includes(asideKeys[0])),
        consoleErrors.join('\n'),
      );
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}

test('the first-start clearing keeps the records read at start', async () => {
  const b = await launch();
  try {
    const doc = JSON.stringify({ state: { projects: [project], hourlyRate: 90 }, version: 0 });
    await startWith(b, { [KEY]: doc, 'ostrev-saved-email': 'Ala' });
    await b.page.waitForFunction(() => localStorage.getItem('cleared_for_tests_v1') === 'true');
    const items = await storedItems(b.page);
    assert.equal(items['ostrev-saved-email'], undefined);
    const stored = JSON.parse(items[KEY]);
    assert.deepEqual([stored.state.projects, stored.state.hourlyRate], [[project], 90]);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('a full local storage shows a lasting notice until a write succeeds again', async () => {
  const b = await launch();
  try {
    await startWith(b, returning());
    const toggle = b.page.getByTestId('theme-toggle');
    await toggle.click(); // dark: "isDarkMode":true is one character shorter than false
    await b.page.waitForFunction(
      (k) => localStorage.getItem(k)?.includes('"isDarkMode":true'),
      KEY,
    );
    const before = await b.page.evaluate((k) => localStorage.getItem(k), KEY);

    // Leave no room at all: the largest filler that still fits. Chromium's quota
    // is 5,242,880 UTF-16 units per origin, keys included; start just under it
    // rather than search from far above, which takes minutes on a loaded machine.
    const filled = await b.page.evaluate(() => {
      let used = 0;
      for (const k of Object.keys(localStorage)) used += k.length + localStorage.getItem(k).length;
      const fits = (n) => {
        try {
          localStorage.setItem('filler', 'x'.repeat(n));
          return true;
        } catch {
          return false;
        }
      };
      let n = 5 * 1024 * 1024 - used - 'filler'.length;
      while (!fits(n)) n -= 64;
      while (fits(n + 1)) n += 1;
      fits(n);
      return n;
    });
    assert.ok(filled > 1_000_000, `filled ${filled}`);

    await toggle.click(); // light again: the document needs one more character
    const notice = b.page.getByRole('alert');
    await notice.waitFor();
    assert.equal((await notice.textContent()).trim(), NOTICE);
    assert.equal(
      await b.page.evaluate(() => document.documentElement.classList.contains('dark')),
      false,
    );
    assert.equal(await b.page.evaluate((k) => localStorage.getItem(k), KEY), before);
    await screenshot(b.page, 'store-storage-full');

    // It lasts while the tracker keeps changing the store.
    await b.page.waitForTimeout(2500);
    assert.equal(await notice.isVisible(), true);

    await b.page.evaluate(() => localStorage.removeItem('filler'));
    await toggle.click();
    await notice.waitFor({ state: 'detached' });
    const after = JSON.parse(await b.page.evaluate((k) => localStorage.getItem(k), KEY));
    assert.equal(after.state.isDarkMode, true);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
