import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { blockOutsideHosts, seedStorage, storedDocument, view } from './shell-helpers.mjs';

const identityField = (page) => page.getByPlaceholder('Anna Nowak');

test('first start: identity screen, records kept, other keys cleared; the identity is remembered', async () => {
  const b = await launch();
  try {
    await blockOutsideHosts(b.context);
    await seedStorage(b.page, {
      'ostrev-storage': storedDocument({
        projects: [{ id: 'p_1', name: 'Strona WWW', keywords: [] }],
        clients: [{ id: 'c1', name: 'Firma' }],
        currency: 'EUR',
      }),
      'ostrev-saved-email': 'stary@example.com',
      ct_v2_last_heartbeat: String(Date.now() - 3_600_000),
      'ct_v2_user_name_stary@example.com': 'Stary',
    });
    await b.page.goto(b.url);
    await identityField(b.page).waitFor();
    const keys = await b.page.evaluate(() => Object.keys(localStorage).sort());
    assert.deepEqual(keys, ['cleared_for_tests_v1', 'ostrev-storage']);
    const after = await b.page.evaluate(() => ({
      marker: localStorage.getItem('cleared_for_tests_v1'),
      doc: JSON.parse(localStorage.getItem('ostrev-storage')),
    }));
    assert.equal(after.marker, 'true');
    assert.equal(after.doc.version, 0);
    assert.deepEqual(after.doc.state.projects, [{ id: 'p_1', name: 'Strona WWW', keywords: [] }]);
    assert.equal(after.doc.state.clients[0].name, 'Firma');
    assert.equal(after.doc.state.currency, 'EUR');

    // No recovery is offered: the heartbeat went with the clearing.
    assert.equal(await b.page.getByText('Odzyskiwanie Sesji').count(), 0);

    await identityField(b.page).fill('Ola Kowalska');
    await b.page.getByRole('button', { name: 'Rozpocznij pracę' }).click();
    await view(b.page, 'timeline').waitFor();
    assert.equal(await b.page.getByTestId('profile-name').textContent(), 'Ola Kowalska');

    await b.page.reload();
    await view(b.page, 'timeline').waitFor();
    assert.equal(await identityField(b.page).count(), 0);
    const second = await b.page.evaluate(() => ({
      identity: localStorage.getItem('ostrev-saved-email'),
      projects: JSON.parse(localStorage.getItem('ostrev-storage')).state.projects.length,
    }));
    assert.deepEqual(second, { identity: 'Ola Kowalska', projects: 1 });
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('an empty marker counts as absent and the clearing runs again', async () => {
  const b = await launch();
  try {
    await blockOutsideHosts(b.context);
    await seedStorage(b.page, { cleared_for_tests_v1: '', 'ostrev-saved-email': 'ola' });
    await b.page.goto(b.url);
    await identityField(b.page).waitFor();
    assert.equal(await b.page.evaluate(() => localStorage.getItem('ostrev-saved-email')), null);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
