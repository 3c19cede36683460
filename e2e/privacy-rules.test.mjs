import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import {
  blockOutsideHosts,
  frontWindow,
  returningUser,
  seedStorage,
  sidebarItem,
  storedDocument,
  storedState,
  view,
} from './shell-helpers.mjs';
import { codeEntry } from './fixtures.mjs';

const HIDDEN_TITLE = 'Ukryty tytuł okna (Prywatne)';

test('rules added, changed and removed in the privacy view steer the tracking engine', async () => {
  const b = await launch();
  try {
    await blockOutsideHosts(b.context);
    await seedStorage(b.page, returningUser());
    await b.page.clock.install({ time: new Date('2025-03-07T09:00:00+01:00') });
    await b.page.goto(b.url);
    await view(b.page, 'timeline').waitFor();
    await frontWindow(b.page, 'Code', 'main.ts');
    const run = (ms) => b.page.clock.runFor(ms);
    const clock = () => b.page.getByTestId('day-clock').textContent();
    const entries = async () =>
      ((await storedState(b.page))?.entries ?? []).map((e) => `${e.application}|${e.windowTitle}`);

    await run(20_000);
    await sidebarItem(b.page, 'privacy').click();
    await run(1_000);
    await view(b.page, 'privacy').waitFor();

    // Added: the default action ignores the window entirely.
    await b.page.getByPlaceholder('Nazwa aplikacji (np. Spotify)').fill('  spotify ');
    await b.page.getByRole('button', { name: 'Dodaj' }).click();
    assert.deepEqual(
      (await storedState(b.page)).rules.map((r) => [r.appName, r.action]),
      [['spotify', 'ignore_entirely']],
    );
    // The caption is shown as written; only the rule's category is set in capitals.
    const caption = b.page.getByText('Reguły Oprogramowania', { exact: true });
    assert.equal(await caption.innerText(), 'Reguły Oprogramowania');
    assert.equal(
      await b.page.getByTestId('rule-row').getByText('untracked').innerText(),
      'UNTRACKED',
    );
    await frontWindow(b.page, 'Spotify', 'Song A');
    await run(4_000);
    assert.deepEqual(await entries(), ['Code|main.ts']);
    const frozen = await clock();
    await run(30_000);
    assert.equal(await clock(), frozen, 'an ignored window is not counted');
    assert.deepEqual(await entries(), ['Code|main.ts']);

    // Changed: only the title is hidden now.
    await b.page.getByRole('combobox', { name: 'spotify' }).selectOption('obfuscate_window_title');
    await run(22_000);
    assert.notEqual(await clock(), frozen);
    await frontWindow(b.page, 'Code', 'main.ts');
    await run(30_000);
    assert.deepEqual(await entries(), [`Spotify|${HIDDEN_TITLE}`, 'Code|main.ts']);

    // Removed: the window is recorded with its real title.
    await b.page.getByTitle('Usuń regułę').click();
    assert.deepEqual((await storedState(b.page)).rules, []);
    await frontWindow(b.page, 'Spotify', 'Song A');
    await run(50_000);
    await frontWindow(b.page, 'Code', 'main.ts');
    await run(30_000);
    const last = await entries();
    assert.equal(last[0], 'Spotify|Song A');
    assert.ok(last.includes(`Spotify|${HIDDEN_TITLE}`));
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

const seededData = {
  entries: [codeEntry()],
  projects: [{ id: 'p_1', name: 'Strona WWW', keywords: [] }],
  clients: [{ id: 'c1', name: 'Firma' }],
  invoices: [{ id: 'inv1', number: 'FV/1', clientId: 'c1', items: [] }],
  rules: [
    { id: 'r_1', appName: 'steam', category: 'untracked', action: 'ignore_entirely', priority: 50 },
  ],
  syncedReports: [
    { date: '2025-03-06T17:00:00.000Z', totalSeconds: 60, estimatedEarnings: 0, entries: [] },
  ],
  currency: 'EUR',
  bossEmail: 'szef@firma.pl',
  hourlyRate: 120,
  isDarkMode: true,
  backupDirectory: 'E:\\Kopie',
};

async function startWithData() {
  const b = await launch();
  await blockOutsideHosts(b.context);
  await seedStorage(
    b.page,
    returningUser('ola@firma.pl', {
      'ostrev-storage': storedDocument(seededData),
      'ct_v2_user_name_ola@firma.pl': 'Ola Kowalska',
      ct_v2_last_heartbeat: String(Date.now()),
    }),
  );
  b.page.on('dialog', (d) => void d.accept());
  await b.page.goto(b.url);
  await sidebarItem(b.page, 'privacy').click();
  await view(b.page, 'privacy').waitFor();
  return b;
}

test('"Wyczyść tylko wpisy" empties the history and keeps everything else across a reload', async () => {
  const b = await startWithData();
  try {
    await b.page.getByRole('button', { name: 'Wyczyść tylko wpisy' }).click();
    await b.page.reload();
    await view(b.page, 'timeline').waitFor();
    const state = await storedState(b.page);
    assert.deepEqual(state.entries, []);
    assert.deepEqual(state.syncedReports, []);
    for (const key of [
      'projects',
      'clients',
      'invoices',
      'rules',
      'currency',
      'hourlyRate',
      'bossEmail',
      'isDarkMode',
      'backupDirectory',
    ]) {
      assert.deepEqual(state[key], seededData[key], key);
    }
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the full reset removes every record for good, even with a store change right after', async () => {
  const b = await startWithData();
  try {
    // Make a persisted change in the moment between the removal and the reload,
    // as a tracking write would.
    await b.page.evaluate(() => {
      const remove = Storage.prototype.removeItem;
      Storage.prototype.removeItem = function (key) {
        remove.call(this, key);
        if (key === 'ostrev-storage') document.querySelector('[data-testid=theme-toggle]').click();
      };
    });
    const reloaded = b.page.waitForEvent('load');
    await b.page.getByRole('button', { name: 'Twardy Reset (Usuń Wszystko)' }).click();
    await reloaded;
    await view(b.page, 'timeline').waitFor();
    assert.equal(await b.page.getByPlaceholder('Anna Nowak').count(), 0, 'no identity screen');
    assert.equal(await b.page.getByTestId('profile-name').textContent(), 'Ola Kowalska');
    assert.equal(await b.page.evaluate(() => document.documentElement.className), 'light');
    const state = await storedState(b.page);
    if (state !== null) {
      for (const key of ['entries', 'projects', 'clients', 'invoices', 'rules', 'syncedReports']) {
        assert.deepEqual(state[key], [], key);
      }
      assert.equal(state.currency, 'PLN');
      assert.equal(state.backupDirectory, null);
    }
    const kept = await b.page.evaluate(() => [
      localStorage.getItem('ostrev-saved-email'),
      localStorage.getItem('cleared_for_tests_v1'),
      localStorage.getItem('ct_v2_last_heartbeat') !== null,
    ]);
    assert.deepEqual(kept, ['ola@firma.pl', 'true', true]);
    await sidebarItem(b.page, 'privacy').click();
    await view(b.page, 'privacy').waitFor();
    assert.equal(await b.page.getByTestId('rule-row').count(), 0);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
