// The projects view in the built page: creating, editing, deleting, search,
// phase marks and the client-rate fill, checked in the stored document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import {
  openWorkView,
  storedWork,
  waitForStored,
  workDocument,
  workProject,
} from './work-fixtures.mjs';

const clients = [
  {
    id: 'c1',
    name: 'ACME',
    nip: '',
    address: '',
    email: '',
    defaultHourlyRate: 150,
    defaultCurrency: 'EUR',
  },
];
const shop = workProject('p_1', 'Sklep internetowy', {
  client: 'ACME',
  clientId: 'c1',
  phases: ['Analiza', 'Wdrożenie'],
  hourlyRate: 100,
  budgetHours: 10,
});
const blog = workProject('p_2', 'Blog firmowy');

test('create, edit, phase marks, search and delete reach the stored document', async () => {
  const b = await launch();
  const { page } = b;
  try {
    await openWorkView(b, 'projects', workDocument({ clients, projects: [shop, blog] }));
    const card = (id) => page.locator(`[data-testid=project-card][data-project-id="${id}"]`);

    // Create, with the client's rate filled into the empty rate field.
    await page.getByRole('button', { name: 'Nowy Projekt' }).click();
    const editor = page.getByTestId('project-editor');
    await editor.getByPlaceholder('np. Sklep E-commerce').fill('Aplikacja');
    await editor.locator('select').first().selectOption('c1');
    const rate = editor.getByPlaceholder('Dziedziczy z klienta: 150 EUR/h');
    assert.equal(await rate.inputValue(), '150');
    await editor
      .getByPlaceholder('np. Analiza, Projektowanie, Wdrożenie')
      .fill('Analiza, ,Wdrożenie ');
    await editor.getByPlaceholder('np. sklep, koszyk, checkout').fill(' Foo , BAR,, baz ');
    await editor.getByRole('radio', { name: 'Morski' }).click();
    await editor.getByRole('button', { name: 'Dodaj Projekt' }).click();
    await editor.waitFor({ state: 'detached' });
    await waitForStored(page, (s) => s.projects.length === 3);
    const created = (await storedWork(page)).projects[2];
    assert.match(created.id, /^p_\d+$/);
    assert.deepEqual(
      { ...created, id: undefined },
      {
        id: undefined,
        name: 'Aplikacja',
        client: 'ACME',
        clientId: 'c1',
        color: 'bg-teal-500',
        phases: ['Analiza', 'Wdrożenie'],
        hourlyRate: 150,
        billingType: 'hourly',
        status: 'active',
        keywords: ['foo', 'bar', 'baz'],
      },
    );

    // Edit: a cleared number removes its key; other fields stay.
    await card('p_1').hover();
    await card('p_1').getByRole('button', { name: 'Edytuj' }).click();
    await editor.getByPlaceholder('np. 40').fill('');
    await editor
      .getByPlaceholder('np. Analiza, Projektowanie, Wdrożenie')
      .fill(' Wdrożenie , Analiza');
    await editor.getByRole('button', { name: 'Zapisz Zmiany' }).click();
    await waitForStored(page, (s) => !('budgetHours' in s.projects[0]));
    let p1 = (await storedWork(page)).projects[0];
    assert.equal(p1.hourlyRate, 100);
    assert.deepEqual(p1.phases, ['Wdrożenie', 'Analiza']);

    // Phase marks: the row of "Analiza" (now second) flips index 1.
    const analiza = card('p_1').getByTestId('phase-row').filter({ hasText: 'Analiza' });
    await analiza.click();
    await waitForStored(page, (s) => JSON.stringify(s.projects[0].completedPhases) === '[1]');
    await analiza.click();
    await waitForStored(page, (s) => JSON.stringify(s.projects[0].completedPhases) === '[]');
    p1 = (await storedWork(page)).projects[0];
    assert.equal(p1.name, 'Sklep internetowy');

    // Search by client.
    await page.getByPlaceholder('Szukaj projektów...').fill('acme');
    await page.waitForFunction(
      () => document.querySelectorAll('[data-testid=project-card]').length === 2,
    );
    assert.equal(await card('p_2').count(), 0);
    await page.getByPlaceholder('Szukaj projektów...').fill('');

    // Delete at once, without asking.
    await card('p_2').hover();
    await card('p_2').getByRole('button', { name: 'Usuń' }).click();
    await card('p_2').waitFor({ state: 'detached' });
    await waitForStored(page, (s) => s.projects.every((p) => p.id !== 'p_2'));
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('a blank name keeps the editor open and stores nothing', async () => {
  const b = await launch();
  const { page } = b;
  try {
    await openWorkView(b, 'projects', workDocument({ projects: [blog] }));
    await page.getByRole('button', { name: 'Nowy Projekt' }).click();
    const editor = page.getByTestId('project-editor');
    await editor.getByPlaceholder('np. Sklep E-commerce').fill('   ');
    await editor.getByRole('button', { name: 'Dodaj Projekt' }).click();
    await editor.getByRole('button', { name: 'Anuluj' }).click();
    await editor.waitFor({ state: 'detached' });
    assert.equal((await storedWork(page)).projects.length, 1);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
