// The timeline in the built page with the real store: a busy day drawn in both
// themes, card actions reaching the stored document, and the day's close with
// its report mail.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import ts from 'typescript';
import { launch, screenshot, settled } from './harness.mjs';
import { seedFirstStart } from './fixtures.mjs';

// The same fixture builders the unit tests use (they import types only).
const fixtureSource = await readFile(
  new URL('../page/views/timeline/fixtures.ts', import.meta.url),
  'utf8',
);
const { busyDay } = await import(
  'data:text/javascript,' +
    encodeURIComponent(
      ts.transpileModule(fixtureSource, {
        compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
      }).outputText,
    )
);

const projects = [
  ['p_1', 'Sklep internetowy', 'ACME', 'bg-blue-500', ['Analiza', 'Projekt', 'Wdrożenie']],
  ['p_2', 'Aplikacja mobilna', 'Beta Sp. z o.o.', 'bg-emerald-500', []],
  ['p_3', 'Wewnętrzny', '', 'bg-zinc-900 dark:bg-zinc-100', []],
].map(([id, name, client, color, phases]) => ({
  id,
  name,
  client,
  clientId: client ? 'c_' + id : '',
  color,
  phases,
  billingType: 'hourly',
  status: 'active',
  keywords: [],
}));

function documentOf(state) {
  return {
    state: {
      entries: [],
      projects,
      clients: [],
      invoices: [],
      rules: [],
      syncedReports: [],
      currency: 'PLN',
      bossEmail: '',
      hourlyRate: 120,
      isDarkMode: false,
      backupDirectory: null,
      ...state,
    },
    version: 0,
  };
}

/** A returning user; `front` (if given) is the window the tracker sees in front. */
async function seed(context, { storedDoc, front }) {
  await seedFirstStart(context, {
    'ostrev-saved-email': 'anna@example.com',
    'ostrev-storage': JSON.stringify(storedDoc),
  });
  await context.addInitScript(inPage, { front });
}

// Runs in the page at every load, after the seeding.
function inPage({ front }) {
  if (front) {
    window.__ostrevFakeShell.handlers.get_active_window = () => ({
      ...front,
      timestamp: Math.floor(Date.now() / 1000),
    });
  }
  // Records mail links handed to the system, without stopping the navigation.
  window.__mailLinks = [];
  document.addEventListener(
    'click',
    (e) => {
      const a = e.target instanceof Element ? e.target.closest('a[href^="mailto:"]') : null;
      if (a) window.__mailLinks.push(a.href);
    },
    true,
  );
}

const stored = (page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem('ostrev-storage')).state);

for (const dark of [false, true]) {
  test(`a busy day of 45 entries in the ${dark ? 'dark' : 'light'} theme`, async () => {
    const b = await launch({ viewport: { width: 1440, height: 3200 } });
    try {
      const entries = busyDay(45, ['p_1', 'p_2', 'p_3']);
      await seed(b.context, {
        storedDoc: documentOf({ entries, isDarkMode: dark, currency: 'PLN' }),
        front: { application: 'Figma', window_title: 'Makieta — ekran podsumowania dnia' },
      });
      await b.page.goto(b.url);
      await b.page.getByTestId('timeline-view').waitFor();
      await b.page.getByTestId('live-card').waitFor({ timeout: 30_000 });
      assert.equal(
        await b.page.evaluate(() => document.documentElement.className),
        dark ? 'dark' : 'light',
      );
      // Only the rows that can be seen are drawn, and they fill the window.
      const rows = await b.page.getByTestId('timeline-row').count();
      assert.ok(rows > 10, `${rows} rows`);
      const lastBottom = await b.page
        .getByTestId('timeline-row')
        .last()
        .evaluate((r) => r.getBoundingClientRect().bottom);
      assert.ok(lastBottom >= 3200, `the last drawn row ends at ${lastBottom} px`);
      await settled(b.page);
      await screenshot(b.page, `timeline-busy-${dark ? 'dark' : 'light'}`);
      // The oldest items and the live card at the foot of the list.
      await b.page.getByTestId('live-card').scrollIntoViewIfNeeded();
      await settled(b.page);
      await screenshot(b.page, `timeline-busy-${dark ? 'dark' : 'light'}-end`);
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}

test('card actions reach the stored document', async () => {
  const b = await launch();
  const { page } = b;
  try {
    const entries = busyDay(6, ['p_1']);
    await seed(b.context, { storedDoc: documentOf({ entries }) });
    await page.goto(b.url);
    await page.getByTestId('timeline-view').waitFor();
    await page.getByText('Work Clusters').click();
    const card = (id) => page.locator(`[data-entry-id="${id}"]`);
    const [first, second, third] = entries;

    await card(first.id).getByRole('button', { name: 'Zaakceptuj' }).click();
    await card(first.id).getByText('Zweryfikowane').waitFor();
    assert.equal((await stored(page)).entries[0].userVerified, true);

    await card(second.id).getByRole('switch', { name: 'Billable' }).click();
    assert.equal((await stored(page)).entries[1].isBillable, !second.isBillable);

    await card(third.id).getByLabel('Projekt').selectOption('p_1');
    await card(third.id).getByLabel('Etap procesu').selectOption({ label: '3. Wdrożenie' });
    assert.equal((await stored(page)).entries[2].phaseIdx, 2);
    await card(third.id).getByLabel('Projekt').selectOption('p_2');
    let state = await stored(page);
    assert.equal(state.entries[2].projectId, 'p_2');
    assert.equal('phaseIdx' in state.entries[2], false);

    // The option labels and the client's name read as written, not upper-cased by a style.
    assert.deepEqual(
      await card(third.id)
        .getByLabel('Dodaj regułę do tej aplikacji')
        .evaluate((select) =>
          Array.from(select.options, (o) => [o.text, getComputedStyle(o).textTransform]),
        ),
      [
        ['+ REGUŁA', 'none'],
        ['Śledź zawsze', 'none'],
        ['Ignoruj zawsze', 'none'],
      ],
    );
    assert.equal(
      await card(third.id)
        .getByTestId('project-badge')
        .evaluate((el) => getComputedStyle(el).textTransform),
      'none',
    );

    page.once('dialog', (d) => d.accept());
    await card(third.id)
      .getByLabel('Dodaj regułę do tej aplikacji')
      .selectOption('ignore_entirely');
    await page.waitForFunction(
      () => JSON.parse(localStorage.getItem('ostrev-storage')).state.rules.length === 1,
    );
    state = await stored(page);
    assert.deepEqual(
      state.rules.map((r) => [r.appName, r.action]),
      [[third.application, 'ignore_entirely']],
    );

    await card(first.id).getByRole('button', { name: 'Usuń wpis' }).click();
    await card(first.id).waitFor({ state: 'detached' });
    state = await stored(page);
    assert.deepEqual(
      state.entries.map((e) => e.id),
      entries.slice(1).map((e) => e.id),
    );
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('"Zatwierdź i Wyślij" archives once and hands one mail to the system', async () => {
  const b = await launch({ viewport: { width: 1280, height: 1400 } });
  const { page } = b;
  try {
    const entries = busyDay(8, ['p_1']);
    await seed(b.context, {
      storedDoc: documentOf({ entries, bossEmail: 'szef@firma.pl?cc=x@y', hourlyRate: 100 }),
    });
    await page.goto(b.url);
    // No live counter after a start: the report says 00:00:00 until tracking counts.
    await page.getByRole('button', { name: 'Synchronizuj Wybrany Dzień' }).click();
    const panel = page.getByRole('region', { name: 'Podsumowanie Dnia' });
    await panel.waitFor();
    await panel.getByRole('button', { name: 'Zatwierdź i Wyślij' }).scrollIntoViewIfNeeded();
    await settled(page);
    await screenshot(page, 'timeline-summary-open');
    const url = page.url();

    const button = panel.getByRole('button', { name: 'Zatwierdź i Wyślij' });
    await button.click();
    await button.click({ force: true, timeout: 1000 }).catch(() => {});
    await panel.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: 'Synchronizuj Wybrany Dzień' }).waitFor();

    const { mails, writes } = await page.evaluate(() => ({
      mails: window.__mailLinks,
      writes: window.__ostrevFakeShell.calls.filter((c) => c.command === 'backup_data_to_path')
        .length,
    }));
    assert.equal(writes, 1);
    assert.equal(mails.length, 1);
    const mail = new URL(mails[0]);
    assert.equal(mail.protocol, 'mailto:');
    assert.equal(decodeURIComponent(mail.pathname), 'szef@firma.pl?cc=x@y');
    assert.deepEqual([...mail.searchParams.keys()], ['subject', 'body']);
    const today = await page.evaluate(() => new Date().toLocaleDateString());
    assert.equal(mail.searchParams.get('subject'), 'Raport czasu pracy - ' + today);
    assert.deepEqual(mail.searchParams.get('body').split('\n'), [
      'Cześć,',
      '',
      `Przesyłam raport czasu pracy z dzisiaj (${today}).`,
      '',
      'Całkowity czas: 00:00:00',
      'Szacowane koszty: 0.00 zł',
      '',
      'Pozdrawiam!',
    ]);

    // The page stayed: same address, the view still drawn, the day archived.
    assert.equal(page.url(), url);
    await page.getByTestId('timeline-view').waitFor();
    const state = await stored(page);
    assert.deepEqual(state.entries, []);
    assert.equal(state.syncedReports.length, 1);
    assert.equal(state.syncedReports[0].entries.length, entries.length);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
