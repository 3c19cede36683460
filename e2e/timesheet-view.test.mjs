// The weekly timesheet in the built page: typing totals into cells and what
// reaches the stored document, east and west of UTC.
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

// A Wednesday both in Warsaw and in New York.
const NOW = new Date('2025-03-12T15:00:00.000Z');

const at = (iso, minutes, projectId, fields = {}) => ({
  id: `t_${iso}_${projectId}`,
  startTime: iso,
  endTime: new Date(Date.parse(iso) + minutes * 60_000).toISOString(),
  durationMinutes: minutes,
  application: 'Code',
  windowTitle: 'main.ts',
  category: 'development',
  status: 'active',
  isBillable: true,
  userVerified: false,
  ...(projectId ? { projectId } : {}),
  ...fields,
});

const seed = workDocument({
  projects: [workProject('p_1', 'Sklep'), workProject('p_2', 'Blog'), workProject('p_3', 'Nowy')],
  entries: [
    at('2025-03-10T14:00:00.000Z', 120, 'p_1'), // Monday
    at('2025-03-03T14:00:00.000Z', 60, 'p_2'), // the week before
    at('2025-03-11T14:00:00.000Z', 45, 'p_gone'), // a deleted project, Tuesday
    at('2025-03-12T10:00:00.000Z', 300, undefined), // no project
  ],
});

for (const zone of ['Europe/Warsaw', 'America/New_York']) {
  test(`typing totals into the week, ${zone}`, async () => {
    const saved = process.env.TZ;
    process.env.TZ = zone;
    const b = await launch();
    process.env.TZ = saved;
    const { page } = b;
    try {
      await openWorkView(b, 'timesheet', seed, { time: NOW });
      const row = (key) => page.locator(`[data-testid=timesheet-row][data-row-key="${key}"]`);
      const cell = (key, day) => row(key).getByTestId('day-cell').nth(day);
      const input = page.getByTestId('cell-input');
      const message = page.getByTestId('timesheet-message');
      const count = async () => (await storedWork(page)).entries.length;
      const type = async (key, day, text, how = 'Enter') => {
        await cell(key, day).click();
        await input.fill(text);
        if (how === 'blur') await page.getByRole('heading', { name: 'Timesheet' }).click();
        else await input.press(how);
        await input.waitFor({ state: 'detached' });
      };

      assert.equal(await cell('p_1|', 0).textContent(), '2h ');
      assert.equal(await row('p_2|').getByTestId('row-total').textContent(), '0h ');
      assert.equal(await row('p_gone|').count(), 0);
      const footer = page.getByTestId('timesheet-footer').locator('td');
      assert.equal(await footer.nth(2).textContent(), '0h 45m');
      assert.equal(await page.getByTestId('week-total').textContent(), '2h 45m');

      // A total into an empty Wednesday: one manual entry of the difference.
      await type('p_1|', 2, '2h 30m');
      await waitForStored(page, (s) => s.entries.length === 5);
      const [manual] = (await storedWork(page)).entries;
      const noon = await page.evaluate(() => new Date(2025, 2, 12, 12).toISOString());
      assert.match(manual.id, /^manual_\d+_[0-9a-z]{1,9}$/);
      assert.deepEqual(
        { ...manual, id: undefined },
        {
          id: undefined,
          startTime: noon,
          endTime: new Date(Date.parse(noon) + 150 * 60_000).toISOString(),
          durationMinutes: 150,
          application: 'Wpis Ręczny',
          windowTitle: 'Timesheet Entry',
          category: 'work',
          status: 'idle',
          isBillable: true,
          userVerified: true,
          projectId: 'p_1',
        },
      );
      assert.equal(await cell('p_1|', 2).textContent(), '2h 30m');

      // Leaving the field commits too, once.
      await type('p_1|', 3, '1,5', 'blur');
      await waitForStored(page, (s) => s.entries.length === 6);
      assert.equal((await storedWork(page)).entries[0].durationMinutes, 90);

      // Lowering, nonsense and Escape write nothing; lowering and nonsense say why.
      await type('p_1|', 0, '1h');
      await message.waitFor();
      assert.match(await message.textContent(), /tylko dodaje czas/);
      assert.equal(await cell('p_1|', 0).textContent(), '2h ');
      for (const text of ['Infinity', '1e300', '99999999999999h']) {
        await type('p_1|', 4, text);
        await message.waitFor();
        assert.match(await message.textContent(), /Nie rozpoznano czasu|najwyżej 24h/, text);
      }
      await type('p_1|', 5, '5h', 'Escape');
      await page.getByRole('heading', { name: 'Timesheet' }).click();
      assert.equal(await count(), 6);
      assert.equal(await cell('p_1|', 5).textContent(), '-');

      // An added row stands empty until time is typed into it.
      await page.getByRole('button', { name: 'DODAJ PROJEKT' }).click();
      await page.getByTestId('add-row-form').getByLabel('Projekt').selectOption('p_3');
      await page.getByRole('button', { name: 'Dodaj wiersz' }).click();
      await row('p_3|').waitFor();
      assert.equal(await row('p_3|').getByTestId('row-total').textContent(), '0h ');
      assert.equal(await count(), 6);
      await type('p_3|', 4, '30m');
      await waitForStored(page, (s) => s.entries[0].projectId === 'p_3');
      assert.equal((await storedWork(page)).entries[0].durationMinutes, 30);
      assert.equal(await count(), 7);

      // Paging keeps the rows (their pairs have time) with nothing in this week.
      await page.getByRole('button', { name: 'Poprzedni tydzień' }).click();
      assert.equal(await cell('p_2|', 0).textContent(), '1h ');
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}
