// Shared setup for browser tests: serves dist/ on 127.0.0.1, launches Debian's
// chromium through playwright-core, and can inject the fake shell before any
// page script runs.
import { createServer } from 'node:http';
import { readFile, mkdtemp, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, extname, resolve, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import { chromium } from 'playwright-core';

const ROOT = resolve(fileURLToPath(new URL('..', import.meta.url)));
export const DIST = join(ROOT, 'dist');
export const ARTIFACTS = join(ROOT, 'e2e', '.artifacts');

const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.mp3': 'audio/mpeg',
  '.wav': 'audio/wav',
};

/** Serves dist/ like the host does: unknown paths get the start document. */
export async function serveDist() {
  const server = createServer(async (req, res) => {
    try {
      let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (path.endsWith('/')) path = path.slice(0, -1);
      const candidates =
        path === '' ? ['/index.html'] : [path, path + '.html', path + '/index.html', '/index.html'];
      for (const c of candidates) {
        const file = normalize(join(DIST, c));
        if (!file.startsWith(DIST)) continue;
        try {
          if (!(await stat(file)).isFile()) continue;
        } catch {
          continue;
        }
        res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
        res.end(await readFile(file));
        return;
      }
      res.writeHead(404).end();
    } catch (e) {
      res.writeHead(500).end(String(e));
    }
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((r) => server.close(r)) };
}

let fakeShellSource;
/** The fake shell module compiled to a plain script that sets window.__OSTREV_SHELL__. */
export async function fakeShellScript() {
  if (!fakeShellSource) {
    const tsText = await readFile(join(ROOT, 'page/testing/fake-shell.ts'), 'utf8');
    const js = ts.transpileModule(tsText, {
      compilerOptions: { module: ts.ModuleKind.CommonJS, target: ts.ScriptTarget.ES2022 },
    }).outputText;
    fakeShellSource = `(() => { const exports = {}; ${js}; window.__ostrevFakeShellModule = exports; })();`;
  }
  return fakeShellSource;
}

/**
 * Launches chromium with a fresh profile. `shell`: inject the fake shell
 * (true, or an object of options passed to the page as window.__OSTREV_FAKE_OPTIONS__).
 */
export async function launch({
  shell = true,
  viewport = { width: 1280, height: 800 },
  colorScheme,
  args = [],
} = {}) {
  const userDataDir = await mkdtemp(join(tmpdir(), 'ostrev-e2e-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: process.env.CHROMIUM_PATH || '/usr/bin/chromium',
    headless: true,
    viewport,
    colorScheme,
    locale: 'pl-PL',
    timezoneId: process.env.TZ || 'Europe/Warsaw',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      ...args,
    ],
  });
  const errors = [];
  if (shell) {
    const options = shell === true ? {} : shell;
    await context.addInitScript({
      content:
        (await fakeShellScript()) +
        `\nwindow.__OSTREV_FAKE_OPTIONS__ = ${JSON.stringify(options)};` +
        `\nwindow.__ostrevFakeShell = window.__ostrevFakeShellModule.installFakeShell({` +
        `get_active_window: () => { throw 'Error: ()'; }, backup_data_to_path: () => null });`,
    });
  }
  const server = await serveDist();
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (e) => errors.push(e));
  return {
    context,
    page,
    url: server.url,
    errors,
    async close() {
      await context.close();
      await server.close();
      await rm(userDataDir, { recursive: true, force: true });
    },
  };
}

export async function screenshot(page, name) {
  const { mkdir } = await import('node:fs/promises');
  // OSTREV_SHOTS_DIR: where a developer wants the pictures to look at.
  const dir = process.env.OSTREV_SHOTS_DIR || ARTIFACTS;
  await mkdir(dir, { recursive: true });
  const path = join(dir, name.endsWith('.png') ? name : `${name}.png`);
  await page.screenshot({ path, fullPage: false });
  return path;
}

/**
 * Reads a value until it equals the expected one, for states that come after
 * an animation or an event: returns at once on a fast machine, and gives a slow
 * one up to 30 s. Fails with the last value read.
 */
export async function eventually(read, expected, what = 'the value', timeout = 30_000) {
  const { isDeepStrictEqual } = await import('node:util');
  const deadline = Date.now() + timeout;
  let value;
  for (;;) {
    value = await read();
    if (isDeepStrictEqual(value, expected)) return value;
    if (Date.now() > deadline) {
      throw new Error(
        `timed out after ${timeout / 1000} s waiting for ${what}: ${JSON.stringify(value)}`,
      );
    }
    await new Promise((done) => setTimeout(done, 50));
  }
}

/** Waits until transitions and one-off animations have finished (endless ones may go on). */
export async function settled(page) {
  await page.waitForFunction(
    () =>
      document
        .getAnimations()
        .every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity),
    null,
    { polling: 100, timeout: 30_000 },
  );
}
