import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch } from './harness.mjs';
import {
  blockOutsideHosts,
  returningUser,
  seedStorage,
  storedDocument,
  storedState,
  view,
} from './shell-helpers.mjs';
import { codeEntry } from './fixtures.mjs';

const entry = codeEntry();

test('"Zakończ Dzień" archives once per click while busy and shows what the writes answered', async () => {
  const b = await launch();
  try {
    await blockOutsideHosts(b.context);
    await seedStorage(
      b.page,
      returningUser('ola', { 'ostrev-storage': storedDocument({ entries: [entry] }) }),
    );
    const alerts = [];
    b.page.on('dialog', (d) => {
      alerts.push(d.message());
      void d.accept();
    });
    await b.page.goto(b.url);
    await view(b.page, 'timeline').waitFor();
    const writes = () =>
      b.page.evaluate(
        () =>
          window.__ostrevFakeShell.calls.filter((c) => c.command === 'backup_data_to_path').length,
      );

    // Hold the host's answer so the run stays busy.
    await b.page.evaluate(() => {
      window.__answers = [];
      window.__ostrevFakeShell.handlers.backup_data_to_path = () =>
        new Promise((resolve) => window.__answers.push(resolve));
    });
    const button = b.page.getByTestId('end-day');
    await button.click();
    await button.click();
    await button.click();
    await b.page.waitForFunction(() => window.__answers.length === 1);
    assert.equal(await button.textContent(), 'Zapisywanie...');
    assert.equal(await writes(), 1);
    await b.page.evaluate(() => window.__answers[0](null));
    await b.page.waitForFunction(
      () => document.querySelector('[data-testid=end-day]').textContent === 'Zakończono!',
    );
    assert.equal(await writes(), 1);
    const archived = await storedState(b.page);
    assert.deepEqual(archived.entries, []);
    assert.equal(archived.syncedReports.length, 1);
    assert.deepEqual(alerts, []);

    // A refused write is shown as failed, not as done.
    await b.page.evaluate(() => {
      window.__ostrevFakeShell.handlers.backup_data_to_path = () => {
        throw 'Failed to write to path: No space left on device';
      };
    });
    await b.page.waitForFunction(
      () => document.querySelector('[data-testid=end-day]').textContent === 'Zakończ Dzień',
      null,
      { timeout: 30_000 },
    );
    await button.click();
    await b.page.waitForFunction(
      () => document.querySelector('[data-testid=end-day]').textContent === 'Błąd zapisu!',
    );
    assert.deepEqual(alerts, ['Nie udało się zapisać kopii zapasowej (folder Dokumenty).']);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the backup folder: explanation, picker, confirmation; cancelling changes nothing', async () => {
  const b = await launch();
  try {
    await blockOutsideHosts(b.context);
    await seedStorage(b.page, returningUser());
    const alerts = [];
    b.page.on('dialog', (d) => {
      alerts.push(d.message());
      void d.accept();
    });
    await b.page.goto(b.url);
    await view(b.page, 'timeline').waitFor();
    const button = b.page.getByTestId('backup-folder');
    await button.click();
    await eventually(() => alerts.length, 1, 'the explanation');
    assert.match(alerts[0], /^Twój system automatycznie tworzy już kopie/);
    assert.equal((await storedState(b.page))?.backupDirectory ?? null, null);

    await b.page.evaluate(() => (window.__ostrevFakeShell.folderChoice = 'E:\\Kopie'));
    await button.click();
    await b.page.waitForFunction(() =>
      document.querySelector('[data-testid=backup-folder]').textContent.includes('Zabezpieczone'),
    );
    assert.equal(alerts.at(-1), 'Zapasowy folder na kopie ustawiony!');
    assert.equal((await storedState(b.page)).backupDirectory, 'E:\\Kopie');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
