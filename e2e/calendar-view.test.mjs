// The calendar and its day drawer in the built page, over an archived day and
// the live day: cell texts, block geometry, selection, the project choice and
// the scroll to the day's work.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch } from './harness.mjs';
import { focusedNode } from './tab-walk.mjs';
import {
  openWorkView,
  storedWork,
  waitForStored,
  workDocument,
  workProject,
} from './work-fixtures.mjs';

// Local clock times of Monday 10 March 2025 in the zone the tests run in.
const mon = (h, m) => new Date(2025, 2, 10, h, m).toISOString();
const entry = (id, from, to, application, windowTitle, category, projectId) => ({
  id,
  startTime: mon(...from),
  endTime: mon(...to),
  durationMinutes: (Date.parse(mon(...to)) - Date.parse(mon(...from))) / 60_000,
  application,
  windowTitle,
  category,
  status: 'active',
  isBillable: true,
  userVerified: false,
  ...(projectId ? { projectId } : {}),
});

const archived = [
  entry('e1', [10, 0], [11, 0], 'Code', 'model.ts', 'development', 'p_1'),
  entry('e2', [10, 30], [11, 30], 'Figma', 'Makieta', 'design', 'p_2'),
  entry('e3', [11, 0], [11, 15], 'Slack', 'Slack', 'communication'),
  entry('e4', [8, 7], [8, 20], 'Google Chrome', 'GitHub', 'productivity'),
  entry('e5', [8, 22], [8, 24], 'Google Chrome', 'Docs', 'productivity'),
];
const live = {
  ...entry('t_live', [9, 0], [9, 30], 'Terminal', 'npm test', 'development'),
  startTime: new Date(2025, 2, 11, 9).toISOString(),
  endTime: new Date(2025, 2, 11, 9, 30).toISOString(),
};
const doc = workDocument({
  projects: [workProject('p_1', 'Sklep', { client: 'ACME' }), workProject('p_2', 'Blog')],
  entries: [live],
  syncedReports: [
    { date: mon(17, 0), totalSeconds: 3725, estimatedEarnings: 0, entries: archived },
  ],
});

test('an archived day and the live day, in the grid and in the drawer', async () => {
  const b = await launch({ viewport: { width: 1280, height: 900 } });
  const { page } = b;
  try {
    // Tracking sees a window, so the live counter passes 0 and today fills in.
    await b.context.addInitScript(() => {
      window.__ostrevFakeShell.handlers.get_active_window = () => ({
        application: 'Terminal',
        window_title: 'npm test',
        timestamp: Math.floor(Date.now() / 1000),
      });
    });
    await openWorkView(b, 'calendar', doc, { time: new Date(2025, 2, 12, 14) });
    const cell = (key) => page.locator(`[data-testid=calendar-cell][data-day="${key}"]`);
    assert.equal(await page.getByTestId('calendar-week').count(), 6);
    assert.equal(await cell('2025-02-03').count(), 1, 'the grid starts five Mondays back');

    const monday = cell('2025-03-10');
    assert.match(await monday.textContent(), /01:02:05/);
    assert.deepEqual(await monday.getByTestId('cell-line').allTextContents(), [
      'Code - model.ts',
      'Figma - Makieta',
      'Slack',
    ]);
    assert.match(await monday.textContent(), /\+2 aktywności/);
    const mark = monday.getByTestId('archived-mark');
    assert.equal(await mark.getAttribute('title'), 'Dzień zarchiwizowany na tym komputerze');

    const today = cell('2025-03-12');
    await today.getByTestId('cell-line').first().waitFor({ timeout: 30_000 });
    assert.match(await today.textContent(), /Terminal - npm test/);
    assert.equal(await today.getByTestId('archived-mark').count(), 0);

    // The archived day's drawer.
    await monday.click();
    const drawer = page.getByTestId('day-drawer');
    await drawer.waitFor();
    assert.match(await drawer.getByTestId('drawer-total').textContent(), /^Łącznie: 01:02:05$/);
    const body = drawer.getByTestId('drawer-body');
    await page.waitForFunction(
      () => document.querySelector('[data-testid=drawer-body]').scrollTop === 1150,
      null,
      { timeout: 30_000 },
    );
    const block = (id) => drawer.locator(`[data-cluster-id="cluster_${id}"]`);
    assert.equal(await drawer.getByTestId('day-block').count(), 4);
    const geometry = (id) =>
      block(id).evaluate((el) => [el.style.top, el.style.height, el.style.left, el.style.width]);
    assert.deepEqual(await geometry('e4'), ['1217.5px', '37.5px', '0%', 'calc(100% - 4px)']);
    assert.deepEqual(await geometry('e1'), ['1500px', '150px', '0%', 'calc(50% - 4px)']);
    assert.deepEqual(await geometry('e2'), ['1575px', '150px', '50%', 'calc(50% - 4px)']);
    assert.deepEqual(await geometry('e3'), ['1650px', '37.5px', '0%', 'calc(50% - 4px)']);
    assert.equal(
      await block('e4').getAttribute('title'),
      'KLASTER: Google Chrome\n2 aktywności\nCzas: 15 min\n(od 08:07 do 08:24)',
    );

    // Selecting a block widens it; a project chosen there reaches each of its entries.
    await block('e4').click();
    assert.equal(await block('e4').getAttribute('data-selected'), 'true');
    assert.equal(await block('e4').getAttribute('title'), null);
    assert.equal(await block('e4').evaluate((el) => el.style.zIndex), '100');
    const select = block('e4').getByLabel('Projekt bloku');
    assert.equal(await select.inputValue(), '');
    await select.selectOption('p_2');
    await waitForStored(
      page,
      (s) => s.syncedReports[0].entries.filter((e) => e.projectId === 'p_2').length === 3,
    );
    const stored = (await storedWork(page)).syncedReports[0].entries;
    assert.deepEqual(
      stored.map((e) => [e.id, e.projectId ?? null]),
      [
        ['e1', 'p_1'],
        ['e2', 'p_2'],
        ['e3', null],
        ['e4', 'p_2'],
        ['e5', 'p_2'],
      ],
    );
    assert.equal(await select.inputValue(), 'p_2');
    assert.match(await select.locator('option:checked').textContent(), /^Blog$/);

    // A click on the empty part clears the selection; the dimmed side closes.
    await body.click({ position: { x: 30, y: 20 } });
    assert.equal(await drawer.locator('[data-selected]').count(), 0);
    await page.getByTestId('drawer-backdrop').click({ position: { x: 20, y: 400 } });
    await drawer.waitFor({ state: 'detached' });

    // Today's drawer shows the live entries and says "Dziś".
    await today.click();
    assert.match(await drawer.getByTestId('drawer-total').textContent(), /^Dziś: \d\d:\d\d:\d\d$/);
    await drawer.getByTestId('day-block').first().waitFor();
    await drawer.getByRole('button', { name: 'Zamknij' }).click();

    // A day without data opens an empty drawer.
    await cell('2025-03-05').click();
    await drawer.getByText('Brak zebranych danych tego dnia.').waitFor();
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the day drawer by keyboard: a block chosen with Tab and Enter takes a project from the keys', async () => {
  const b = await launch({ viewport: { width: 1280, height: 800 } });
  const { page } = b;
  // A block of Sklep, one without a project five minutes later (it joins the
  // first once it is Sklep's too), and one in the evening, out of sight at first.
  const day = [
    entry('k1', [9, 0], [9, 30], 'Code', 'model.ts', 'development', 'p_1'),
    entry('k2', [9, 35], [10, 0], 'Figma', 'Makieta', 'design'),
    entry('k3', [20, 0], [20, 15], 'Slack', 'Slack', 'communication'),
  ];
  // What a screen reader announces on the focused element.
  const focused = async () => {
    const { name, description } = await focusedNode(page);
    return description ? [name, description] : name;
  };
  const focusedDay = () => page.evaluate(() => document.activeElement.getAttribute('data-day'));
  try {
    await openWorkView(
      b,
      'calendar',
      workDocument({
        projects: [workProject('p_1', 'Sklep', { client: 'ACME' }), workProject('p_2', 'Blog')],
        syncedReports: [
          { date: mon(17, 0), totalSeconds: 4200, estimatedEarnings: 0, entries: day },
        ],
      }),
      { time: new Date(2025, 2, 12, 14) },
    );
    // From Sunday's cell Tab reaches Monday's; Enter opens its drawer.
    await page.locator('[data-testid=calendar-cell][data-day="2025-03-09"]').focus();
    await page.keyboard.press('Tab');
    assert.equal(await focusedDay(), '2025-03-10');
    await page.keyboard.press('Enter');
    const drawer = page.getByTestId('day-drawer');
    await drawer.waitFor();
    await page.waitForFunction(
      () => document.querySelector('[data-testid=drawer-body]').scrollTop === 1300,
      null,
      { timeout: 30_000 },
    );

    // The blocks follow the close button in time order, each named by what it
    // shows and described by its tooltip.
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Zamknij');
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(), [
      'Code model.ts',
      'Code, model.ts, Czas: 30 min, (od 09:00 do 09:30)',
    ]);
    // Selected, the first block grows over the second; past its choice, the
    // keyboard reaches the second, which then comes to the top.
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Projekt bloku');
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(), [
      'Figma Makieta',
      'Figma, Makieta, Czas: 25 min, (od 09:35 do 10:00)',
    ]);
    const onTop = () =>
      page.evaluate(() => {
        const r = document.activeElement.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return document.activeElement.contains(hit);
      });
    assert.equal(await onTop(), true);
    const second = drawer.getByRole('button', { name: /^Figma/ });
    assert.equal(await second.getAttribute('aria-expanded'), 'false');
    await page.keyboard.press('Enter');
    assert.equal(await second.getAttribute('aria-expanded'), 'true');
    // Selected, it shows its details and its tooltip is off.
    assert.equal(await focused(), 'Figma Makieta Czas trwania: 25 min Rejestracja: 09:35 - 10:00');
    assert.equal(
      await drawer.locator('[data-cluster-id=cluster_k2]').getAttribute('data-selected'),
      'true',
    );

    // Its project choice comes next; the arrow key picks Sklep, which joins the
    // two blocks, and the keyboard stays on the choice of the joined block.
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Projekt bloku');
    await page.keyboard.press('ArrowDown');
    await waitForStored(
      page,
      (s) => s.syncedReports[0].entries.find((e) => e.id === 'k2').projectId === 'p_1',
    );
    assert.deepEqual(
      (await storedWork(page)).syncedReports[0].entries.map((e) => [e.id, e.projectId ?? null]),
      [
        ['k1', 'p_1'],
        ['k2', 'p_1'],
        ['k3', null],
      ],
    );
    assert.equal(await drawer.getByTestId('day-block').count(), 2);
    assert.equal(
      await drawer.locator('[data-cluster-id=cluster_k1]').getAttribute('data-selected'),
      'true',
    );
    assert.equal(await focused(), 'Projekt bloku');
    assert.equal(await drawer.getByLabel('Projekt bloku').inputValue(), 'p_1');

    // Tab on to the evening block scrolls the schedule to it; Space selects it.
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(), ['Slack', 'Slack, Slack, Czas: 15 min, (od 20:00 do 20:15)']);
    const inSight = () =>
      page.evaluate(() => {
        const body = document.querySelector('[data-testid=drawer-body]').getBoundingClientRect();
        const block = document.activeElement.getBoundingClientRect();
        return block.top >= body.top && block.bottom <= body.bottom;
      });
    await eventually(inSight, true, 'the focused block in sight');
    await page.keyboard.press('Space');
    assert.equal(
      await drawer.locator('[data-cluster-id=cluster_k3]').getAttribute('data-selected'),
      'true',
    );
    // The page keys scroll the schedule from a block.
    const scrolled = () => page.getByTestId('drawer-body').evaluate((el) => el.scrollTop);
    const before = await scrolled();
    await page.keyboard.press('PageUp');
    await eventually(async () => (await scrolled()) < before, true, 'the schedule scrolled up');

    // Escape closes the drawer and gives the focus back to the day.
    await page.keyboard.press('Escape');
    await drawer.waitFor({ state: 'detached' });
    assert.equal(await focusedDay(), '2025-03-10');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
