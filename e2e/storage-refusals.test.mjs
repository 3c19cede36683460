// Local storage that refuses writes, and a stored document that cannot be
// read: the user is told, what they typed stays shown, nothing is thrown.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch } from './harness.mjs';
import { returningUser, seedStorage } from './shell-helpers.mjs';

const ASIDE_PREFIX = 'ostrev-storage-unreadable-';

/** Fills local storage to the last character: every write that needs room fails. */
function fillStorage(page) {
  return page.evaluate(() => {
    // Chromium's quota: 5,242,880 UTF-16 units per origin, keys included.
    let used = 0;
    for (const key of Object.keys(localStorage))
      used += key.length + localStorage.getItem(key).length;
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
}

/** Collects the texts of alert dialogs, accepting each. */
function collectDialogs(page) {
  const texts = [];
  page.on('dialog', (d) => {
    texts.push(d.message());
    d.accept();
  });
  return texts;
}

test('editing the profile name with local storage full keeps the name shown and says why', async () => {
  const b = await launch();
  try {
    await seedStorage(
      b.page,
      returningUser('ala@example.com', { ct_v2_last_heartbeat: String(Date.now()) }),
    );
    await b.page.goto(b.url);
    await b.page.getByTestId('profile-name').waitFor();
    assert.ok((await fillStorage(b.page)) > 1_000_000);
    const dialogs = collectDialogs(b.page);

    await b.page.getByTitle('Edytuj profil').click();
    await b.page.getByPlaceholder('Imię i nazwisko').fill('Alicja Nowak-Kowalska');
    await b.page.getByPlaceholder('Stanowisko').fill('Projektantka');
    await b.page.getByPlaceholder('Stanowisko').press('Enter');

    await b.page.waitForFunction(() => document.querySelector('[data-testid=profile-name]'));
    assert.equal(await b.page.getByTestId('profile-name').textContent(), 'Alicja Nowak-Kowalska');
    assert.equal(await b.page.getByPlaceholder('Imię i nazwisko').count(), 0);
    await eventually(() => dialogs.length, 1, 'the message');
    assert.deepEqual(dialogs, [
      'Nie udało się zapisać profilu (brak miejsca w pamięci programu). ' +
        'Zmiana jest widoczna do zamknięcia programu.',
    ]);
    assert.equal(
      await b.page.evaluate(() => localStorage.getItem('ct_v2_user_name_ala@example.com')),
      null,
    );
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('giving the identity with local storage full opens the program and says it is not remembered', async () => {
  const b = await launch();
  try {
    await seedStorage(b.page, {
      cleared_for_tests_v1: 'true',
      ct_v2_last_heartbeat: String(Date.now()),
    });
    await b.page.goto(b.url);
    const field = b.page.getByPlaceholder('Anna Nowak');
    await field.waitFor();
    await fillStorage(b.page);
    const dialogs = collectDialogs(b.page);
    await field.fill('ala@example.com');
    await field.press('Enter');
    await b.page.getByTestId('profile-name').waitFor();
    assert.equal(await b.page.getByTestId('profile-name').textContent(), 'ala');
    await eventually(() => dialogs.length, 1, 'the message');
    assert.match(dialogs[0], /^Nie udało się zapamiętać identyfikatora \(brak miejsca/);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('an unreadable stored document is kept aside and the user is told where, once', async () => {
  const b = await launch();
  try {
    const broken = '{"state":{"projects":[{"id":"p_1","name":"Strona"';
    await seedStorage(b.page, returningUser('ala@example.com', { 'ostrev-storage': broken }));
    await b.page.goto(b.url);
    const notice = b.page.getByRole('alertdialog');
    await notice.waitFor();
    const items = await b.page.evaluate(() =>
      Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])),
    );
    const asideKeys = Object.keys(items).filter((k) => k.startsWith(ASIDE_PREFIX));
    assert.equal(asideKeys.length, 1);
    assert.equal(items[asideKeys[0]], broken);
    assert.equal(
      (await notice.locator('p').textContent()).trim(),
      'Nie udało się odczytać wcześniej zapisanych danych programu, więc program uruchomił się ' +
        `z ustawieniami domyślnymi. Poprzednie dane zachowano w pamięci programu pod kluczem „${asideKeys[0]}”.`,
    );
    await notice.getByRole('button', { name: 'Rozumiem' }).click();
    await notice.waitFor({ state: 'detached' });

    // The next start reads the rewritten document and says nothing: the notice
    // would come with the first write, which the shown main layout follows.
    await b.page.reload();
    await b.page.getByTestId('profile-name').waitFor();
    assert.equal(await b.page.getByRole('alertdialog').count(), 0);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
