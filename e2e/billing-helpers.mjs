// Shared start-up and file checks for the billing views' browser tests.
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readdir, readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openAsReturningUser } from './fixtures.mjs';
import { DIST, eventually } from './harness.mjs';
import { returningUser, sidebarItem, storedDocument, view } from './shell-helpers.mjs';

export const SHOTS = process.env.OSTREV_SHOTS || join(tmpdir(), 'ostrev-shots');

/**
 * The built scripts that hold the heavy PDF parts, each with what it holds
 * ("writer", "tables", "capture", "font"), found by what they contain.
 */
export async function pdfChunks() {
  const markers = {
    writer: 'addFileToVFS',
    tables: 'autoTable',
    capture: 'data:image/svg+xml;charset=utf-8',
  };
  const chunks = new Map();
  for (const f of await readdir(join(DIST, 'assets'))) {
    if (!f.endsWith('.js')) continue;
    const text = await readFile(join(DIST, 'assets', f), 'utf8');
    const holds = Object.keys(markers).filter((k) => text.includes(markers[k]));
    if (f.startsWith('DejaVuSans')) holds.push('font');
    if (holds.length > 0) chunks.set(f, holds);
  }
  return chunks;
}

/** What the heavy scripts among `names` hold, each part named once, sorted. */
export function heavyLoaded(chunks, names) {
  const parts = new Set(names.flatMap((n) => chunks.get(n) ?? []));
  return [...parts].sort();
}

/** The file names of every script the page asks for from now on. */
export function requestedScripts(page) {
  const names = [];
  page.on('request', (r) => {
    const name = r.url().split('/').pop();
    if (name.endsWith('.js')) names.push(name);
  });
  return names;
}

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
