// A deep-work session in the built page with the fake shell, time driven by
// Playwright's clock: the header pill, the dialog and what is stored.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, screenshot } from './harness.mjs';
import { seedFirstStart } from './fixtures.mjs';

const T0 = new Date('2025-03-07T08:00:00.000Z').getTime();
const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

const project = {
  id: 'p_1700000000000',
  name: 'Sklep',
  client: 'ACME',
  clientId: 'c1',
  color: 'bg-zinc-900 dark:bg-zinc-100',
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
};

/** A returning user with one project, and a window in front for the tracker. */
async function seed(context, { project, document }) {
  await seedFirstStart(context, {
    'ostrev-saved-email': 'anna@example.com',
    'ostrev-storage': JSON.stringify({
      ...document,
      state: { ...document.state, projects: [project] },
    }),
  });
  await context.addInitScript(() => {
    window.__ostrevFakeShell.handlers.get_active_window = () => ({
      application: 'Code',
      window_title: 'main.ts',
      timestamp: 0,
    });
  });
}

const emptyDocument = {
  state: {
    entries: [],
    projects: [],
    clients: [],
    invoices: [],
    rules: [],
    syncedReports: [],
    currency: 'PLN',
    bossEmail: '',
    hourlyRate: 0,
    isDarkMode: false,
    backupDirectory: null,
  },
  version: 0,
};

/** Waits until transitions and one-off animations have finished, for a true picture. */
async function settledScreenshot(page, name) {
  const finished = () =>
    document
      .getAnimations()
      .every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity);
  await page.waitForFunction(finished, null, {
    polling: 100,
    timeout: 30_000,
  });
  await screenshot(page, name);
}

test('a focus session: pill, dialog, phases and the stored entry', async () => {
  const b = await launch();
  const { page } = b;
  try {
    await seed(b.context, { project, document: emptyDocument });
    await page.clock.install({ time: T0 });
    // Time moves only when the test says so.
    await page.clock.pauseAt(T0 + 1000);
    await page.goto(b.url);

    const pill = page.getByTestId('focus-pill');
    await pill.waitFor();
    assert.equal((await pill.innerText()).trim(), 'Tryb Pomodoro');
    const dayClock = page.getByTestId('day-clock');
    const polls = () =>
      page.evaluate(
        () =>
          window.__ostrevFakeShell.calls.filter((c) => c.command === 'get_active_window').length,
      );

    // The first poll opens an event for the window in front; it then counts.
    await page.clock.runFor(4000);
    assert.notEqual((await dayClock.innerText()).trim(), '00:00:00');

    // Opening the dialog blurs the layout and focuses the task field.
    await pill.click();
    const dialog = page.getByRole('dialog');
    await dialog.waitFor();
    await page.clock.runFor(500);
    assert.equal(await page.getByRole('heading', { name: 'Deep Work' }).isVisible(), true);
    assert.match(
      (await page.getByTestId('main-area').getAttribute('class')) ?? '',
      /pointer-events-none/,
    );
    const task = page.getByPlaceholder('np. Szkicowanie UI na tablecie...');
    assert.equal(await task.evaluate((el) => el === document.activeElement), true);
    assert.equal(
      await page.getByRole('button', { name: /ROZPOCZNIJ POMODORO/ }).isDisabled(),
      true,
    );
    await settledScreenshot(page, 'focus-dialog-empty');

    await page.getByLabel('Projekt').selectOption(project.id);
    await task.fill('Koszyk i płatności');
    const tag = page.getByPlaceholder('Dodaj tag...');
    await tag.fill('Frontend');
    await tag.press('Enter');
    await tag.fill('FRONTEND');
    await tag.press('Enter');
    await tag.fill('pilne');
    await tag.press('Enter');
    assert.deepEqual(await page.getByTestId('deep-work-tag-chip').allInnerTexts(), [
      'frontend',
      'pilne',
    ]);
    await settledScreenshot(page, 'focus-dialog-filled');

    await page.getByRole('button', { name: /ROZPOCZNIJ POMODORO/ }).click();
    await page.clock.runFor(500);
    await dialog.waitFor({ state: 'detached' });
    assert.equal((await pill.innerText()).trim(), 'Praca: 25:00');
    await page.clock.runFor(1000);
    assert.equal((await pill.innerText()).trim(), 'Praca: 24:59');

    // No window polls during the work phase, while the event active at its
    // start and the day's total go on counting; the last second shown is 1.
    const pollsAtStart = await polls();
    const counted = await dayClock.innerText();
    await page.clock.runFor((25 * 60 - 2) * 1000);
    assert.equal((await pill.innerText()).trim(), 'Praca: 00:01');
    assert.equal(await polls(), pollsAtStart);
    const seconds = (t) => t.split(':').reduce((acc, part) => acc * 60 + Number(part), 0);
    assert.equal(seconds(await dayClock.innerText()) - seconds(counted), 25 * 60 - 2);
    await settledScreenshot(page, 'focus-pill-work');

    await page.clock.runFor(1000);
    assert.equal((await pill.innerText()).trim(), 'Przerwa: 05:00');
    await page.clock.runFor(4000);
    assert.ok((await polls()) > pollsAtStart, 'polling resumes in the break');
    await settledScreenshot(page, 'focus-pill-break');

    // Into the second work phase, then stop 90 s into it.
    await page.clock.runFor((5 * 60 - 4) * 1000);
    assert.equal((await pill.innerText()).trim(), 'Praca: 25:00');
    await page.clock.runFor(90 * 1000);
    assert.equal((await pill.innerText()).trim(), 'Praca: 23:30');
    await pill.click();
    assert.equal((await pill.innerText()).trim(), 'Tryb Pomodoro');

    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('ostrev-storage')));
    const deepWork = stored.state.entries.filter((e) => e.application === 'Deep Work');
    assert.equal(deepWork.length, 1);
    const [entry] = deepWork;
    const stoppedAt = await page.evaluate(() => Date.now());
    assert.match(entry.id, /^p_\d+$/);
    assert.ok(Math.abs(Number(entry.id.slice(2)) - stoppedAt) < 1000);
    assert.equal(Date.parse(entry.endTime) - Date.parse(entry.startTime), 90_000);
    assert.equal(entry.durationMinutes, 1);
    assert.equal(entry.windowTitle, 'Koszyk i płatności');
    assert.equal(entry.category, 'work');
    assert.equal(entry.status, 'idle');
    assert.equal(entry.isBillable, false);
    assert.equal(entry.userVerified, false);
    assert.equal(entry.projectId, project.id);
    assert.match(entry.taskId, UUID_V4);
    assert.equal(entry.tags.length, 2);
    entry.tags.forEach((id) => assert.match(id, UUID_V4));

    // The dialog was cleared by the start.
    await pill.click();
    await dialog.waitFor();
    assert.equal(await task.inputValue(), '');
    assert.equal(await page.getByTestId('deep-work-tag-chip').count(), 0);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the dialog in the dark theme on a narrow window', async () => {
  const b = await launch({ viewport: { width: 600, height: 760 } });
  const { page } = b;
  try {
    const document = { ...emptyDocument, state: { ...emptyDocument.state, isDarkMode: true } };
    await seed(b.context, { project, document });
    await page.goto(b.url);
    const pill = page.getByTestId('focus-pill');
    await pill.click();
    await page.getByRole('dialog').waitFor();
    await page.getByPlaceholder('np. Szkicowanie UI na tablecie...').fill('Przegląd kodu');
    const tag = page.getByPlaceholder('Dodaj tag...');
    await tag.fill('review');
    await tag.press('Enter');
    const panel = await page.getByRole('dialog').boundingBox();
    assert.ok(panel && panel.x >= 0 && panel.x + panel.width <= 600, 'the panel fits the window');
    await settledScreenshot(page, 'focus-dialog-dark-narrow');

    await page.getByRole('button', { name: 'Zamknij' }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => document.documentElement.className), 'dark');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
