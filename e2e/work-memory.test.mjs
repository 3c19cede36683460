// The work memory view in the built page, reached through its hidden sidebar
// item: items, dismissing, resuming, and a summons in a browser without WebGPU
// (the real runtime chunk) or with a stand-in engine (for the pictures).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch, screenshot, settled } from './harness.mjs';
import { openAsReturningUser, codeEntry } from './fixtures.mjs';
import { returningUser, sidebarItem, storedDocument, view } from './shell-helpers.mjs';

const at = (h) => `2025-03-07T${String(h).padStart(2, '0')}:00:00.000Z`;
const project = {
  id: 'p_1',
  name: 'Sklep',
  client: 'ACME',
  clientId: 'c1',
  color: 'bg-zinc-900 dark:bg-zinc-100',
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
};
const entries = [
  codeEntry({
    id: 't_r',
    windowTitle: 'Raport Q3',
    projectId: 'p_1',
    startTime: at(10),
    endTime: '2025-03-07T10:30:00.000Z',
  }),
  codeEntry({ id: 't_m', application: 'Thunderbird', windowTitle: 'Mail', startTime: at(9) }),
  codeEntry({ id: 't_f', application: 'Figma', windowTitle: 'Makieta', startTime: at(8) }),
  codeEntry({ id: 't_o', windowTitle: 'Stare', startTime: at(7) }),
];

const STUB_ADAPTER = `
export async function createEngine(id, onProgress) {
  onProgress({ progress: 0.42, text: 'Ładowanie modelu [17/40]' });
  await new Promise((r) => { window.__releaseEngine = r; });
  return { chat: async () => 'Ostatnio pracowałeś nad raportem Q3 dla ACME.\\nZacznij dziś od jego podsumowania.' };
}`;

async function openMemory(b, { dark = false, stub = false } = {}) {
  await b.context.addInitScript(() => {
    delete Navigator.prototype.gpu;
  });
  if (stub) {
    await b.context.route(/llm-adapter-[^/]*\.js$/, (route) =>
      route.fulfill({ contentType: 'text/javascript', body: STUB_ADAPTER }),
    );
  }
  const doc = storedDocument({ entries, projects: [project], isDarkMode: dark });
  await openAsReturningUser(b, returningUser('anna.nowak@example.com', { 'ostrev-storage': doc }));
  // The item is hidden from the navigation; a click on it still opens the view.
  assert.equal(await sidebarItem(b.page, 'memory').isVisible(), false);
  await sidebarItem(b.page, 'memory').evaluate((el) => el.click());
  await view(b.page, 'memory').waitFor();
}

/** A picture once transitions have finished (the spinner turns for ever). */
async function settledScreenshot(page, name) {
  await page.mouse.move(0, 0);
  await settled(page);
  await screenshot(page, name);
}

const titles = (page) => page.getByTestId('memory-title').allTextContents();

test('the memory view without WebGPU: items, a calm failure, dismissing and resuming', async () => {
  const b = await launch();
  const { page } = b;
  const chunks = [];
  page.on('request', (r) => chunks.push(new URL(r.url()).pathname));
  try {
    await openMemory(b);
    const v = view(page, 'memory');
    await v.getByText('Streszczenie Twojego flow').waitFor();
    await v.getByText('Twój Asystent AI czeka').waitFor();
    assert.deepEqual(await titles(page), ['Raport Q3', 'Mail', 'Makieta']);
    assert.ok(!chunks.some((p) => p.includes('llm-adapter')), 'the runtime is not loaded at start');
    await settledScreenshot(page, 'memory-items-light');

    await v.getByRole('button', { name: /Przywołaj Asystenta AI/ }).click();
    const alert = v.getByRole('alert');
    await alert.waitFor();
    assert.equal(
      await alert.textContent(),
      'Błąd ładowania WebLLM: Error: WebGPU jest niedostępne w tym oknie',
    );
    assert.ok(
      chunks.some((p) => p.includes('llm-adapter')),
      'the runtime chunk loads on summons',
    );
    await v.getByText('Twój Asystent AI czeka').waitFor();

    await v.getByRole('button', { name: 'Oznacz jako zrealizowane' }).click();
    await eventually(() => titles(page), ['Stare'], 'the next item');

    await v.getByRole('button', { name: /Wznów te zadania/ }).click();
    const pill = page.getByTestId('focus-pill');
    await pill.waitFor();
    const first = await pill.textContent();
    await eventually(
      async () => (await pill.textContent()) !== first,
      true,
      'the pill to count down',
    );
    assert.match(first, /25:00|24:5\d/);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

for (const theme of ['light', 'dark']) {
  test(`the memory view busy and with a summary (stand-in engine), ${theme}`, async () => {
    const b = await launch();
    const { page } = b;
    try {
      await openMemory(b, { dark: theme === 'dark', stub: true });
      const v = view(page, 'memory');
      await v.getByRole('button', { name: /Przywołaj Asystenta AI/ }).click();
      await v.getByText('Ładowanie modelu [17/40]').waitFor();
      assert.equal(
        await v.getByTestId('assistant-progress').evaluate((el) => el.style.width),
        '42%',
      );
      await settledScreenshot(page, `memory-busy-${theme}`);
      await page.evaluate(() => window.__releaseEngine());
      const summary = v.getByTestId('assistant-summary');
      await summary.waitFor();
      await summary.getByText('Raport Asystenta AI').waitFor();
      if (theme === 'light') await settledScreenshot(page, 'memory-items-and-summary-light');
      else await settledScreenshot(page, 'memory-summary-dark');
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}
