// The keyboard in every panel over the page, in both themes at 1024 × 800: a
// table of panels against the keys. Each panel takes the focus when it opens,
// keeps Tab and Shift+Tab inside, closes on Escape without saving, saves on
// Enter in a single-line field where it has a save button, and gives the focus
// back to what opened it; a focused control shows a visible focus mark.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, screenshot, settled } from './harness.mjs';
import { blockOutsideHosts, seedStorage, sidebarItem, view } from './shell-helpers.mjs';
import { storedWork, waitForStored, workDocument, workProject } from './work-fixtures.mjs';

const IDENTITY = 'anna@example.com';
const SELLER_KEY = `ct_v2_seller_${IDENTITY}`;
const NAME_KEY = `ct_v2_user_name_${IDENTITY}`;

const yesterday = new Date();
yesterday.setDate(yesterday.getDate() - 1);
yesterday.setHours(0, 0, 0, 0);
const at = (h, m) => new Date(yesterday.getTime() + (h * 60 + m) * 60_000).toISOString();
const dayKey = (d) =>
  `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;

const document_ = (isDarkMode) =>
  workDocument({
    isDarkMode,
    projects: [workProject('p_1', 'Sklep', { client: 'ACME', clientId: 'c1' })],
    clients: [{ id: 'c1', name: 'ACME', nip: '', address: '', email: '' }],
    syncedReports: [
      {
        date: at(17, 0),
        totalSeconds: 5400,
        estimatedEarnings: 0,
        entries: [
          {
            id: 'a1',
            startTime: at(9, 0),
            endTime: at(10, 30),
            durationMinutes: 90,
            application: 'Code',
            windowTitle: 'koszyk.ts',
            category: 'development',
            status: 'active',
            isBillable: true,
            userVerified: false,
            projectId: 'p_1',
          },
        ],
      },
    ],
  });

/** Whether the focus is inside `selector` (or is that element itself). */
const focusInside = (page, selector) =>
  page.evaluate((s) => {
    const root = document.querySelector(s);
    return root !== null && root.contains(document.activeElement);
  }, selector);

/** A short description of the focused element, to compare and to report. */
const focused = (page) =>
  page.evaluate(() => {
    const el = document.activeElement;
    if (!el || el === document.body) return 'body';
    const name =
      el.getAttribute('aria-label') ??
      el.getAttribute('placeholder') ??
      el.getAttribute('title') ??
      el.id ??
      '';
    return `${el.tagName.toLowerCase()}:${name || (el.textContent ?? '').trim().slice(0, 30)}`;
  });

// The focusable controls of the panel, as the browser would visit them with Tab.
const STOPS = 'a[href], button, input:not([type="hidden"]), select, textarea, [tabindex]';

/** Where the focus is among the panel's controls: -1 outside them, n for the panel itself. */
const stopIndex = (page, selector) =>
  page.evaluate(
    ([s, stops]) => {
      const root = document.querySelector(s);
      const all = Array.from(root.querySelectorAll(stops)).filter(
        (el) => el.tabIndex >= 0 && !el.disabled && el.getClientRects().length > 0,
      );
      if (document.activeElement === root) return all.length;
      return all.indexOf(document.activeElement);
    },
    [selector, STOPS],
  );

const stopCount = (page, selector) =>
  page.evaluate(
    ([s, stops]) =>
      Array.from(document.querySelector(s).querySelectorAll(stops)).filter(
        (el) => el.tabIndex >= 0 && !el.disabled && el.getClientRects().length > 0,
      ).length,
    [selector, STOPS],
  );

/** What marks the focused element: its outline, shadow and border, focused and after it lost the focus. */
async function focusMark(page) {
  const handle = await page.evaluateHandle(() => document.activeElement);
  const read = () =>
    handle.evaluate((el) => {
      const s = getComputedStyle(el);
      const outline = s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 1;
      return {
        outline: outline ? `${s.outlineStyle} ${s.outlineWidth} ${s.outlineColor}` : 'none',
        shadow: s.boxShadow,
        border: s.borderTopColor,
      };
    });
  await settled(page);
  const on = await read();
  await handle.evaluate((el) => el.blur());
  await settled(page);
  const off = await read();
  await handle.evaluate((el) => el.focus());
  return { on, off };
}

/**
 * The table. `open` opens the panel and returns the selector of what opened it
 * (null when nothing did); `first` is where the focus lands (null: the panel
 * itself); `shownBy`, what is there only while the panel is open, when the
 * panel itself stays; `enter`, where there is a save, types, presses Enter and names the
 * check of what was saved; `unsaved` checks that Escape saved nothing.
 */
const panels = [
  {
    name: 'session-recovery',
    panel: '[data-testid=session-recovery] [role=dialog]',
    open: async (page) => {
      await page.evaluate(() => sessionStorage.setItem('__gap', '1'));
      await page.reload();
      return null;
    },
    first: '#recovery-reason',
    unsaved: async (page) => assert.deepEqual((await storedWork(page)).entries, []),
    enter: async (page) => {
      await page.fill('#recovery-reason', 'Telefon od klienta');
      await page.press('#recovery-reason', 'Enter');
      await waitForStored(page, (s) => s.entries[0]?.windowTitle === 'Telefon od klienta');
    },
  },
  {
    name: 'day-drawer',
    panel: '[data-testid=day-drawer] [role=dialog]',
    open: async (page) => {
      await sidebarItem(page, 'calendar').click();
      const cell = `[data-testid=calendar-cell][data-day="${dayKey(yesterday)}"]`;
      await page.focus(cell);
      await page.keyboard.press('Enter');
      return cell;
    },
    first: null,
  },
  {
    name: 'project-editor',
    panel: '[data-testid=project-editor] form',
    open: async (page) => {
      await sidebarItem(page, 'projects').click();
      await page.getByRole('button', { name: 'Nowy Projekt' }).click();
      return '[data-testid=projects-view] header button';
    },
    first: 'input[placeholder="np. Sklep E-commerce"]',
    unsaved: async (page) => assert.equal((await storedWork(page)).projects.length, 1),
    enter: async (page) => {
      await page.fill('input[placeholder="np. Sklep E-commerce"]', 'Klawiatura');
      await page.press('input[placeholder="np. Analiza, Projektowanie, Wdrożenie"]', 'Enter');
      await waitForStored(page, (s) => s.projects.some((p) => p.name === 'Klawiatura'));
    },
  },
  {
    name: 'client-form',
    panel: '[data-testid=client-editor]',
    open: async (page) => {
      await sidebarItem(page, 'clients').click();
      await page.getByRole('button', { name: '+ Dodaj Klienta' }).click();
      return '[data-testid=clients-view] header button';
    },
    first: '[data-testid=client-editor] input >> nth=0',
    unsaved: async (page) => assert.equal((await storedWork(page)).clients.length, 1),
    enter: async (page) => {
      const inputs = page.locator('[data-testid=client-editor] input');
      await inputs.nth(0).fill('Klawisz Sp. z o.o.');
      await inputs.nth(1).press('Enter');
      await waitForStored(page, (s) => s.clients.some((c) => c.name === 'Klawisz Sp. z o.o.'));
    },
  },
  {
    name: 'seller-details',
    panel: '[data-testid=seller-panel]',
    open: async (page) => {
      await sidebarItem(page, 'invoices').click();
      await page.getByRole('button', { name: 'Dane sprzedawcy' }).click();
      return '[data-testid=invoices-view] header button >> nth=0';
    },
    first: 'input[placeholder="np. Anna Nowak Design"]',
    unsaved: async (page) =>
      assert.equal(await page.evaluate((k) => localStorage.getItem(k), SELLER_KEY), null),
    enter: async (page) => {
      await page.fill('input[placeholder="np. Anna Nowak Design"]', 'Anna Nowak Design');
      await page.press('input[placeholder="np. 525-000-00-00"]', 'Enter');
      const stored = await page.evaluate((k) => localStorage.getItem(k), SELLER_KEY);
      assert.equal(JSON.parse(stored).name, 'Anna Nowak Design');
    },
  },
  {
    name: 'profile-edit',
    // The row is always there; its fields only while it is edited.
    panel: '[data-testid=profile-row]',
    shownBy: 'input[placeholder="Imię i nazwisko"]',
    open: async (page) => {
      await page.getByTitle('Edytuj profil').click();
      return '[data-testid=profile-row] button';
    },
    first: 'input[placeholder="Imię i nazwisko"]',
    unsaved: async (page) => {
      assert.equal(await page.getByTestId('profile-name').innerText(), 'anna');
      assert.equal(await page.evaluate((k) => localStorage.getItem(k), NAME_KEY), null);
    },
    enter: async (page) => {
      await page.fill('input[placeholder="Imię i nazwisko"]', 'Anna Nowak');
      await page.press('input[placeholder="Imię i nazwisko"]', 'Enter');
      assert.equal(await page.getByTestId('profile-name').innerText(), 'Anna Nowak');
      assert.equal(await page.evaluate((k) => localStorage.getItem(k), NAME_KEY), 'Anna Nowak');
    },
  },
  {
    name: 'deep-work',
    panel: '[data-testid=deep-work-dialog] [role=dialog]',
    open: async (page) => {
      await page.getByTestId('focus-pill').click();
      return '[data-testid=focus-pill]';
    },
    first: '#deep-work-task',
    unsaved: async (page) =>
      assert.equal((await page.getByTestId('focus-pill').innerText()).trim(), 'Tryb Pomodoro'),
    enter: async (page) => {
      await page.fill('#deep-work-task', 'Makieta koszyka');
      await page.press('#deep-work-task', 'Enter');
      await page.waitForFunction(
        () => !document.querySelector('[data-testid=focus-pill]').innerText.includes('Pomodoro'),
      );
    },
  },
  {
    name: 'sounds',
    panel: '[data-testid=sound-dialog] [role=dialog]',
    open: async (page) => {
      await page.getByTitle('Dźwięki Skupienia').click();
      return '[title="Dźwięki Skupienia"]';
    },
    first: null,
  },
  {
    name: 'mail-failure',
    panel: '[data-testid=mail-failure-dialog] [role=dialog]',
    open: async (page) => {
      await page.evaluate(() =>
        window.__ostrevFakeShell.emit('mail-link-failed', {
          url: 'mailto:szef@example.com?subject=Raport&body=Dzie%C5%84%20pracy',
        }),
      );
      return null;
    },
    first: null,
  },
];

async function openPanel(page, row) {
  const opener = await row.open(page);
  await page.locator(row.shownBy ?? row.panel).waitFor();
  return opener;
}

async function expectClosed(page, row, opener) {
  await page.locator(row.shownBy ?? row.panel).waitFor({ state: 'detached' });
  if (opener !== null)
    assert.equal(
      await page.locator(opener).evaluate((el) => el === document.activeElement),
      true,
      `${row.name}: the focus is back on what opened it (it is on ${await focused(page)})`,
    );
}

for (const theme of ['light', 'dark']) {
  test(`panels × keys, ${theme} theme`, async () => {
    const b = await launch({ viewport: { width: 1024, height: 800 } });
    const { page } = b;
    try {
      await blockOutsideHosts(b.context);
      // A gap to recover on demand: the heartbeat two hours old at the next start.
      await b.context.addInitScript(() => {
        if (!sessionStorage.getItem('__gap')) return;
        sessionStorage.removeItem('__gap');
        localStorage.setItem('ct_v2_last_heartbeat', String(Date.now() - 2 * 3600_000));
      });
      await seedStorage(page, {
        cleared_for_tests_v1: 'true',
        'ostrev-saved-email': IDENTITY,
        ct_v2_last_heartbeat: String(Date.now()),
        'ostrev-storage': JSON.stringify(document_(theme === 'dark')),
      });
      await page.goto(b.url);
      await view(page, 'timeline').waitFor({ timeout: 30_000 });

      for (const row of panels) {
        // Focus in.
        let opener = await openPanel(page, row);
        await settled(page);
        if (row.first === null) {
          assert.equal(await focusInside(page, row.panel), true, `${row.name}: focus in`);
          assert.equal(
            await page.locator(row.panel).evaluate((el) => el === document.activeElement),
            true,
            `${row.name}: the panel itself has the focus (${await focused(page)})`,
          );
        } else {
          assert.equal(
            await page.locator(row.first).evaluate((el) => el === document.activeElement),
            true,
            `${row.name}: its first field has the focus (it is on ${await focused(page)})`,
          );
        }
        await screenshot(page, `${row.name}-${theme}`);

        // Tab and Shift+Tab go round inside.
        const n = await stopCount(page, row.panel);
        assert.ok(n > 0, `${row.name}: something to reach with Tab`);
        for (const key of ['Tab', 'Shift+Tab']) {
          const seen = [];
          for (let i = 0; i <= n; i++) {
            await page.keyboard.press(key);
            const stop = await stopIndex(page, row.panel);
            assert.ok(
              stop >= 0 && stop < n,
              `${row.name}: ${key} no. ${i + 1} stays on the panel's controls (it went to ${await focused(page)})`,
            );
            seen.push(stop);
          }
          assert.equal(seen[n], seen[0], `${row.name}: ${key} goes round: ${seen.join(' → ')}`);
          assert.equal(new Set(seen.slice(0, n)).size, n, `${row.name}: every stop once`);
          if (key === 'Tab') {
            // The control reached by Tab is marked, in this theme too.
            const mark = await focusMark(page);
            assert.notDeepEqual(mark.on, mark.off, `${row.name}: a visible focus mark`);
            await settled(page);
            await screenshot(page, `${row.name}-${theme}-tab`);
          }
        }

        // Escape closes without saving and gives the focus back.
        await page.keyboard.press('Escape');
        await expectClosed(page, row, opener);
        await row.unsaved?.(page);

        // Enter in a single-line field saves, and the focus goes back.
        if (row.enter) {
          opener = await openPanel(page, row);
          await row.enter(page);
          await expectClosed(page, row, opener);
        }
      }
      // Ends the focus session the deep-work row started.
      await page.getByTestId('focus-pill').click();
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}
