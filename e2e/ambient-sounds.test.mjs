// The sounds dialog and the player in the built page: the program's own noise
// file really plays, the mixer drives the elements, a recording that is not
// shipped says so on its tile and card instead of posing as playing, the
// dialog's top edge stays put while its content changes, and a reload empties
// the mix.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch, screenshot } from './harness.mjs';
import { openAsReturningUser } from './fixtures.mjs';

const dialog = (page) => page.getByTestId('sound-dialog');
const soundButton = (page, label) =>
  dialog(page).getByRole('tabpanel').getByRole('button', { name: label, exact: true });

/** What the page's audio elements say about themselves, in document order. */
const audios = (page) =>
  page.$$eval('[data-testid=ambient-player] audio', (els) =>
    els.map((a) => ({
      sound: a.dataset.sound,
      src: a.src,
      loop: a.loop,
      volume: a.volume,
      paused: a.paused,
    })),
  );
const audioOf = async (page, sound) => (await audios(page)).find((a) => a.sound === sound);
const position = (page, sound) => page.$eval(`audio[data-sound="${sound}"]`, (a) => a.currentTime);

async function openDialog(page) {
  await page.getByTitle('Dźwięki Skupienia').click();
  await dialog(page).getByRole('dialog').waitFor();
  await eventually(
    () =>
      dialog(page)
        .getByRole('dialog')
        .evaluate((el) => getComputedStyle(el).opacity),
    '1',
    'the dialog to fade in',
  );
}

async function closeDialog(page) {
  await dialog(page).getByRole('button', { name: 'Zamknij', exact: true }).last().click();
  await dialog(page).waitFor({ state: 'detached' });
}

/** A picture once hover effects and transitions have finished. */
async function settledScreenshot(page, name) {
  await page.mouse.move(0, 0);
  const finished = () =>
    document
      .getAnimations()
      .every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity);
  // Only for looking at: on a starved machine frames may not come, so take the
  // picture anyway rather than fail the test over it.
  await page.waitForFunction(finished, null, { polling: 100, timeout: 30_000 }).catch(() => {});
  await screenshot(page, name);
}

const chosenTab = (page) =>
  dialog(page).locator('[role=tab][aria-selected=true]').allTextContents();
const activeLabels = (page) =>
  dialog(page)
    .locator('[data-testid=active-sounds] [data-sound] > span:first-child')
    .allTextContents();
const panelTop = (page) =>
  dialog(page)
    .getByRole('dialog')
    .evaluate((el) => Math.round(el.getBoundingClientRect().top));

test('mixing sounds: the dialog, the program’s own files, volumes and a missing recording', async () => {
  const b = await launch({
    viewport: { width: 1024, height: 800 },
    args: ['--autoplay-policy=no-user-gesture-required'],
  });
  const { page } = b;
  const soundResponses = [];
  const consoleErrors = [];
  page.on('response', (r) => {
    if (r.url().includes('/public/sounds/'))
      soundResponses.push([new URL(r.url()).pathname, r.status()]);
  });
  page.on('console', (m) => {
    if (m.type() === 'error') consoleErrors.push(m.text());
  });
  try {
    await openAsReturningUser(b);
    await openDialog(page);
    const d = dialog(page);
    assert.equal(await d.getByRole('heading').textContent(), 'Dźwięki Skupienia');
    await d
      .getByText('Skomponuj własne tło dźwiękowe. Ustawienia zapisują się automatycznie.')
      .waitFor();
    await d.getByText('Dźwięki Tła (Ambient)').waitFor();
    assert.deepEqual(await d.getByRole('tab').allTextContents(), [
      'Natura',
      'Deszcz',
      'Zwierzęta',
      'Miasto',
      'Miejsca',
      'Transport',
      'Przedmioty',
      'Szum',
      'Fale mózgowe',
    ]);
    assert.deepEqual(await chosenTab(page), ['Natura']);
    assert.deepEqual(soundResponses, [], 'no sound file is fetched before one is switched on');
    const top = await panelTop(page);

    // White noise plays from the program's own file.
    await d.getByRole('tab', { name: 'Szum' }).click();
    await soundButton(page, 'White Noise').click();
    assert.deepEqual(await audioOf(page, 'white-noise'), {
      sound: 'white-noise',
      src: `${b.url}public/sounds/noise/white-noise.wav`,
      loop: true,
      volume: 0.5,
      paused: false,
    });
    await eventually(async () => (await position(page, 'white-noise')) > 0.2, true, 'playback');
    assert.deepEqual(soundResponses.filter(([p]) => p.endsWith('white-noise.wav'))[0], [
      '/public/sounds/noise/white-noise.wav',
      200,
    ]);

    await d.getByRole('slider', { name: /White Noise/ }).fill('80');
    await eventually(async () => (await audioOf(page, 'white-noise')).volume, 0.8, 'volume 0.8');

    // Off and on again: back at 50.
    await soundButton(page, 'White Noise').click();
    await eventually(async () => (await audios(page)).length, 0, 'the element to go');
    await soundButton(page, 'White Noise').click();
    await eventually(async () => (await audioOf(page, 'white-noise'))?.volume, 0.5, 'volume 0.5');

    // Chosen out of order, listed in catalogue order; the river recording is not shipped.
    await d.getByRole('tab', { name: 'Natura' }).click();
    await soundButton(page, 'River').click();
    await d.getByRole('tab', { name: 'Fale mózgowe' }).click();
    await soundButton(page, 'Gamma').click();
    assert.deepEqual(await activeLabels(page), ['Gamma', 'River', 'White Noise']);
    await eventually(
      () => consoleErrors.some((t) => t.startsWith('Audio play failed')),
      true,
      '"Audio play failed" in the console',
    );
    assert.equal((await audioOf(page, 'river')).paused, true);
    // The test server answers an unknown path with the start page, the host
    // with a 404: either way the element cannot play it (its error code 4).
    assert.equal(await page.$eval('audio[data-sound=river]', (a) => a.error?.code), 4);
    // The missing recording is told as such on its card, with nothing to set a volume of...
    const riverCard = d.locator('[data-testid=active-sounds] [data-sound=river]');
    await eventually(() => riverCard.getAttribute('data-unavailable'), 'true', 'the river card');
    assert.equal(await riverCard.innerText(), 'River\nNagranie niedostępne');
    assert.equal(await d.getByRole('slider', { name: /River/ }).count(), 0);
    assert.equal(await d.getByRole('slider').count(), 2);
    // ...and on its tile, which does not look chosen like a playing one.
    await d.getByRole('tab', { name: 'Natura' }).click();
    const riverTile = soundButton(page, 'River');
    assert.equal(await riverTile.getAttribute('data-state'), 'unavailable');
    assert.equal(await riverTile.getAttribute('aria-pressed'), 'true');
    assert.match(await riverTile.textContent(), /Nagranie niedostępne/);
    const tileColour = await riverTile.evaluate((el) => getComputedStyle(el).backgroundColor);
    assert.notEqual(tileColour, 'rgb(37, 99, 235)');
    // The shipped files keep playing beside it.
    await eventually(async () => (await position(page, 'binaural-gamma')) > 0.2, true, 'gamma');
    assert.equal((await audioOf(page, 'white-noise')).paused, false);
    assert.equal((await audioOf(page, 'binaural-gamma')).paused, false);
    await settledScreenshot(page, 'sounds-dialog-light');

    // Tabs of every length and a growing mix leave the panel's top edge where it opened.
    const tops = [];
    for (const tab of ['Zwierzęta', 'Szum', 'Fale mózgowe', 'Miejsca', 'Natura']) {
      await d.getByRole('tab', { name: tab }).click();
      tops.push(await panelTop(page));
    }
    await d.getByRole('tab', { name: 'Szum' }).click();
    await soundButton(page, 'Pink Noise').click();
    await soundButton(page, 'Brown Noise').click();
    tops.push(await panelTop(page));
    await soundButton(page, 'Pink Noise').click();
    await soundButton(page, 'Brown Noise').click();
    assert.deepEqual(tops, Array(tops.length).fill(top));

    // Closed, the dialog leaves the mix playing; reopened, it is back on "Natura".
    await closeDialog(page);
    const before = await position(page, 'white-noise');
    await eventually(
      async () => (await position(page, 'white-noise')) > before + 0.3,
      true,
      'playback after closing',
    );
    assert.equal((await audioOf(page, 'white-noise')).paused, false);
    await page.getByTestId('theme-toggle').click();
    await openDialog(page);
    assert.deepEqual(await chosenTab(page), ['Natura']);
    assert.deepEqual(await activeLabels(page), ['Gamma', 'River', 'White Noise']);
    await settledScreenshot(page, 'sounds-dialog-dark');
    await dialog(page)
      .getByTestId('sound-backdrop')
      .click({ position: { x: 10, y: 10 } });
    await dialog(page).waitFor({ state: 'detached' });

    await page.reload();
    await page.getByTitle('Dźwięki Skupienia').waitFor();
    assert.deepEqual(await audios(page), []);
    await openDialog(page);
    assert.equal(await dialog(page).getByTestId('active-sounds').count(), 0);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
