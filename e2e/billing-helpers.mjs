// Shared start-up and file checks for the billing views' browser tests.
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openAsReturningUser } from './fixtures.mjs';
import { eventually } from './harness.mjs';
import { returningUser, sidebarItem, storedDocument, view } from './shell-helpers.mjs';

export const SHOTS = process.env.OSTREV_SHOTS || join(tmpdir(), 'ostrev-shots');

/** Opens the page with this stored state and goes to the view `id` through the sidebar. */
export async function openView(b, id, state, extra = {}) {
  const items = returningUser('anna.nowak@example.com', {
    'ostrev-storage': storedDocument(state),
    ...extra,
  });
  await openAsReturningUser(b, items);
  await sidebarItem(b.page, id).click();
  await view(b.page, id).waitFor();
}

/** Every alert text the page shows from now on, each accepted at once. */
export function collectDialogs(page) {
  const texts = [];
  page.on('dialog', (d) => {
    texts.push(d.message());
    void d.accept();
  });
  return texts;
}

/**
 * Runs `click` and keeps the download it starts: its name, path and bytes.
 * `timeout`: how long the file may take to be made, in ms.
 */
export async function captureDownload(page, click, timeout = 240_000) {
  const [download] = await Promise.all([page.waitForEvent('download', { timeout }), click()]);
  const dir = await mkdtemp(join(tmpdir(), 'ostrev-download-'));
  const name = download.suggestedFilename();
  const path = join(dir, 'file');
  await download.saveAs(path);
  return { name, path, bytes: await readFile(path) };
}

export const pdftotext = (path) =>
  execFileSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' });
export const pdfinfo = (path) => execFileSync('pdfinfo', [path], { encoding: 'utf8' });
export const pdffonts = (path) => execFileSync('pdffonts', [path], { encoding: 'utf8' });
export const pdfimages = (path) => execFileSync('pdfimages', ['-list', path], { encoding: 'utf8' });

/** Each page of the PDF as a PNG under SHOTS, for looking at. */
export async function pdfPages(path, name) {
  await mkdir(SHOTS, { recursive: true });
  execFileSync('pdftoppm', ['-png', '-r', '60', path, join(SHOTS, name)]);
}

export async function shot(page, name) {
  await mkdir(SHOTS, { recursive: true });
  await settledTheme(page);
  await page.screenshot({ path: join(SHOTS, `${name}.png`), fullPage: true });
}

/** Waits until the view's entry animation and the theme's fades have ended, for a screenshot. */
export async function settledTheme(page) {
  await eventually(
    () =>
      page.evaluate(() =>
        document
          .getAnimations()
          .every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity),
      ),
    true,
    'the animations to end',
  );
}
