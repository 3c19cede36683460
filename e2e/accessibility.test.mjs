// The accessibility rule set (axe-core: WCAG 2.1 A and AA, and best practice)
// over every screen and dialog a user meets, in both themes at 1024 × 800, with
// a month of recorded history: no unnamed button or command, no field without a
// label and no text below its contrast anywhere. The other findings are printed
// for the record.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { ARTIFACTS, launch, settled } from './harness.mjs';
import {
  blockOutsideHosts,
  returningUser,
  seedStorage,
  sidebarItem,
  storedDocument,
  view,
} from './shell-helpers.mjs';
import { openAsReturningUser } from './fixtures.mjs';
import { documentOf, historyFixtures } from './analytics-helpers.mjs';
import { checkScreen } from './accessibility-helpers.mjs';

const { archivedHistory, dayOfEntries, HISTORY_PROJECTS } = await historyFixtures();
// Wednesday 12 March 2025, 15:00 in Warsaw.
const NOW = Date.UTC(2025, 2, 12, 14, 0, 0);
const now = new Date(NOW);

function history(isDarkMode) {
  const live = dayOfEntries(now, 150, 7, NOW - 10 * 60_000).map((e, i) =>
    i % 5 === 0 ? { ...e, userVerified: true } : e,
  );
  // A private stretch, as a rule leaves it.
  live.unshift({
    ...live[0],
    id: 't_private',
    application: 'Signal',
    windowTitle: 'Rozmowa',
    category: 'untracked',
    projectId: undefined,
    isBillable: false,
  });
  const archived = archivedHistory(now, 22, 120);
  const minutesOf = (id) =>
    [...live, ...archived.flatMap((r) => r.entries)]
      .filter((e) => e.projectId === id)
      .reduce((s, e) => s + e.durationMinutes, 0);
  // One project close to its budget, one over it.
  const projects = HISTORY_PROJECTS.map((p, i) => ({
    ...p,
    client: i === 0 ? 'ACME Sp. z o.o.' : '',
    clientId: i === 0 ? 'c1' : '',
    phases: i === 0 ? ['Analiza', 'Projektowanie', 'Wdrożenie'] : [],
    completedPhases: i === 0 ? [0] : [],
    budgetHours: i === 0 ? Math.round(minutesOf(p.id) / 60 / 0.95) : i === 1 ? 10 : p.budgetHours,
  }));
  return documentOf({
    isDarkMode,
    entries: live,
    syncedReports: archived,
    projects,
    clients: [
      {
        id: 'c1',
        name: 'ACME Sp. z o.o.',
        nip: '525-000-00-00',
        address: 'Warszawa',
        email: 'biuro@acme.pl',
        defaultHourlyRate: 150,
        defaultCurrency: 'PLN',
      },
      { id: 'c2', name: 'Żółw Studio', nip: '', address: '', email: '', defaultCurrency: 'EUR' },
    ],
    invoices: [
      {
        id: 'inv1',
        number: 'FV 1/03/25',
        clientId: 'c1',
        issueDate: '2025-03-01',
        dueDate: '2025-03-15',
        items: [
          {
            id: 'item_1',
            description: 'Sklep internetowy',
            quantity: 10,
            unitPrice: 150,
            netAmount: 1500,
          },
        ],
        netTotal: 1500,
        vatRate: 23,
        grossTotal: 1845,
        ksefStatus: 'submitted',
      },
      {
        id: 'inv2',
        number: 'FV 2/03/25',
        clientId: 'c2',
        issueDate: '2025-03-10',
        dueDate: '',
        items: [],
        netTotal: 0,
        vatRate: 23,
        grossTotal: 0,
        ksefStatus: 'unsubmitted',
      },
    ],
    rules: [
      ['Spotify', 'ignore_entirely'],
      ['Slack', 'categorize'],
      ['Chrome', 'obfuscate_window_title'],
    ].map(([appName, action], i) => ({
      id: `r_${i}`,
      appName,
      action,
      category: 'untracked',
      priority: 50,
    })),
  });
}

const button = (page, name) => page.getByRole('button', { name, exact: true });

async function switchTo(page, id) {
  await sidebarItem(page, id).click();
  await view(page, id).waitFor({ timeout: 30_000 });
}

/**
 * The screens in the order a user would meet them: a name, how to get there
 * from the one before, and for a dialog the part the check keeps to.
 */
const screens = [
  ['identity screen', async () => {}],
  [
    'session recovery',
    async (page) => {
      await page.getByPlaceholder('Anna Nowak').fill('anna@example.com');
      await button(page, 'Rozpocznij pracę').click();
      await page.getByRole('dialog').waitFor({ timeout: 30_000 });
    },
    '[role=dialog]',
  ],
  [
    'timeline, clusters',
    async (page) => {
      await page.keyboard.press('Escape');
      await page.getByRole('dialog').waitFor({ state: 'detached' });
      await page.getByText('Zweryfikowane').nth(1).waitFor();
    },
  ],
  ['timeline, entries', (page) => page.getByText('Work Clusters', { exact: true }).click()],
  ['day summary', (page) => button(page, 'Synchronizuj Wybrany Dzień').click()],
  [
    'mail failure',
    async (page) => {
      await page.evaluate(() =>
        window.__ostrevFakeShell.emit('mail-link-failed', {
          url: 'mailto:szef@example.com?subject=Raport&body=Dzie%C5%84%20pracy',
        }),
      );
      await page.getByTestId('mail-failure-dialog').getByRole('dialog').waitFor();
    },
    '[data-testid=mail-failure-dialog] [role=dialog]',
  ],
  [
    'profile editing',
    async (page) => {
      await page.keyboard.press('Escape');
      await page.getByTestId('mail-failure-dialog').waitFor({ state: 'detached' });
      await page.getByTitle('Edytuj profil').click();
      await page.getByPlaceholder('Imię i nazwisko').waitFor();
    },
  ],
  [
    'deep-work dialog',
    async (page) => {
      await page.keyboard.press('Escape');
      await page.getByTestId('focus-pill').click();
      await page.getByTestId('deep-work-dialog').getByRole('dialog').waitFor();
    },
    '[data-testid=deep-work-dialog] [role=dialog]',
  ],
  [
    'sounds dialog',
    async (page) => {
      await page.keyboard.press('Escape');
      await page.getByTestId('deep-work-dialog').getByRole('dialog').waitFor({ state: 'detached' });
      await page.getByTitle('Dźwięki Skupienia').click();
      const d = page.getByTestId('sound-dialog');
      // River is not shipped: its tile and card say so.
      await d.getByRole('button', { name: 'River', exact: true }).click();
      await d.locator('[data-sound=river][data-state=unavailable]').waitFor({ timeout: 30_000 });
    },
    '[data-testid=sound-dialog] [role=dialog]',
  ],
  [
    'timesheet',
    async (page) => {
      await page.keyboard.press('Escape');
      await page.getByTestId('sound-dialog').waitFor({ state: 'detached' });
      await switchTo(page, 'timesheet');
    },
  ],
  ['calendar', (page) => switchTo(page, 'calendar')],
  [
    'day drawer',
    async (page) => {
      await page.locator('[data-testid=calendar-cell]').filter({ hasText: 'Code' }).last().click();
      await page.getByTestId('day-drawer').waitFor();
    },
    '[data-testid=day-drawer] [role=dialog]',
  ],
  [
    'projects',
    async (page) => {
      await page.keyboard.press('Escape');
      await page.getByTestId('day-drawer').waitFor({ state: 'detached' });
      await switchTo(page, 'projects');
      // The budget's warning and overrun texts are on screen to be checked.
      await page.getByText(/^Zużyto 9\d%$/).waitFor();
      await page.getByText(/^Przekroczono o /).waitFor();
      // Buttons repeated on every card say which card they act on.
      await button(page, 'Usuń: Aplikacja mobilna').waitFor({ state: 'attached' });
    },
  ],
  ['project editor', (page) => button(page, 'Nowy Projekt').click()],
  [
    'clients',
    async (page) => {
      await page.keyboard.press('Escape');
      await switchTo(page, 'clients');
      await button(page, 'CSV: Żółw Studio').waitFor({ state: 'attached' });
    },
  ],
  ['client editor', (page) => button(page, '+ Dodaj Klienta').click()],
  [
    'invoices',
    async (page) => {
      await page.keyboard.press('Escape');
      await switchTo(page, 'invoices');
      await button(page, 'Zapisz do PDF: FV 2/03/25').waitFor({ state: 'attached' });
    },
  ],
  ['invoice editor', (page) => button(page, '+ Wystaw Fakturę').click()],
  [
    'seller details',
    async (page) => {
      await page.keyboard.press('Escape');
      await button(page, 'Dane sprzedawcy').click();
      await page.getByTestId('seller-panel').waitFor();
    },
  ],
  [
    'analytics',
    async (page) => {
      await switchTo(page, 'analytics');
      await page.getByTestId('analytics-view').getByTestId('card-total').waitFor();
      await page.getByText('Kalendarz Jakości Pracy (Vertical)').waitFor({ timeout: 30_000 });
      await page.getByTestId('quality-block').first().waitFor();
    },
  ],
  ['weekly review', (page) => switchTo(page, 'weekly')],
  ['privacy and rules', (page) => switchTo(page, 'privacy')],
];

for (const theme of ['light', 'dark']) {
  test(`accessibility rule set over every screen, ${theme} theme`, async () => {
    const b = await launch({ viewport: { width: 1024, height: 800 } });
    const { page } = b;
    // A page of a month's cards and charts is slow to check on a loaded machine.
    page.setDefaultTimeout(60_000);
    try {
      await blockOutsideHosts(b.context);
      await b.page.clock.install({ time: NOW });
      await seedStorage(page, {
        cleared_for_tests_v1: 'true',
        // Two hours untracked since the last run: the recovery dialog opens.
        ct_v2_last_heartbeat: String(NOW - 2 * 3600_000),
        'ostrev-storage': history(theme === 'dark'),
      });
      await page.goto(b.url);
      await page.getByPlaceholder('Anna Nowak').waitFor({ timeout: 30_000 });
      // Every text is Polish, and the identity screen stands in the page's main landmark.
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'pl');
      await page.getByRole('main').getByPlaceholder('Anna Nowak').waitFor();
      const blocking = [];
      const findings = new Map();
      for (const [name, reach, scope] of screens) {
        await reach(page);
        const { blocking: bad, excused, others } = await checkScreen(page, scope);
        blocking.push(...bad.map((line) => `${name}: ${line}`));
        for (const line of excused) console.log(`[${theme}] excused on ${name}: ${line}`);
        for (const o of others) findings.set(o, [...(findings.get(o) ?? []), name]);
      }
      for (const [finding, where] of findings)
        console.log(`[${theme}] other finding ${finding} on: ${where.join(', ')}`);
      assert.deepEqual(blocking, []);
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}

/** Focus by the keyboard: onto the element before, then Tab, as a user gets there. */
async function tabOnto(page, locator) {
  await locator.focus();
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  assert.equal(await locator.evaluate((el) => el === document.activeElement), true);
}

const outlineOf = (locator) => locator.evaluate((el) => getComputedStyle(el).outlineStyle);

/** A picture of the box around `locator`, with a margin so that a ring outside it shows. */
async function shotAround(page, locator, name) {
  await settled(page);
  const box = await locator.boundingBox();
  const clip = { x: box.x - 24, y: box.y - 16, width: box.width + 48, height: box.height + 32 };
  const dir = process.env.OSTREV_SHOTS_DIR || ARTIFACTS;
  await mkdir(dir, { recursive: true });
  await page.screenshot({ path: join(dir, `${name}.png`), clip });
}

for (const theme of ['light', 'dark']) {
  test(`keyboard focus shows on the Work Clusters switch and a missing sound's tile, ${theme} theme`, async () => {
    const b = await launch({ viewport: { width: 1024, height: 800 } });
    const { page } = b;
    try {
      await openAsReturningUser(
        b,
        returningUser('anna@example.com', {
          'ostrev-storage': storedDocument({ isDarkMode: theme === 'dark' }),
        }),
      );
      // The switch's box is hidden; its track carries the ring, and only for the keyboard.
      const box = page.getByRole('checkbox', { name: 'Work Clusters' });
      const track = page.locator('label:has-text("Work Clusters") .toggle-track');
      assert.equal(await outlineOf(track), 'none');
      await tabOnto(page, box);
      assert.equal(await outlineOf(track), 'auto');
      await shotAround(page, track, `focus-work-clusters-${theme}`);
      await page.keyboard.press('Space');
      assert.equal(await box.isChecked(), false);
      assert.equal(await outlineOf(track), 'auto');

      // River is not shipped: its tile keeps the dashed mark and shows the ring besides.
      await page.getByTitle('Dźwięki Skupienia').click();
      const d = page.getByTestId('sound-dialog');
      const river = d.getByRole('button', { name: 'River', exact: true });
      await river.click();
      await d.locator('[data-sound=river][data-state=unavailable]').waitFor({ timeout: 30_000 });
      await river.blur();
      const mark = river.getByTestId('unavailable-mark');
      assert.equal(await outlineOf(mark), 'dashed');
      assert.equal(await outlineOf(river), 'none');
      await tabOnto(page, river);
      assert.equal(await outlineOf(river), 'auto');
      assert.equal(await outlineOf(mark), 'dashed');
      await shotAround(page, river, `focus-missing-sound-${theme}`);
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}
