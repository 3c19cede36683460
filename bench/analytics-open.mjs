// Opening the analytics view in Chromium with a year of history (250 archived
// days of 300 entries): the time from the click on "Analityka" until its cards
// show their figures, first opening (the view's chunk loads) and later ones,
// with the engine's own account of that time (script, style, layout; the rest
// is painting and waiting). Each opening starts from the light rules view.
// Measured with a busy live day of 300 entries and with none, which leaves the
// work-quality calendar out. Run after `npx vite build`:
//   TZ=Europe/Warsaw node bench/analytics-open.mjs
// Local storage holds about two months of such history, so the stored document
// is served from memory here, as the host's own storage serves it.
import { loadavg } from 'node:os';
import { launch } from '../e2e/harness.mjs';
import { historyFixtures, documentOf } from '../e2e/analytics-helpers.mjs';
import { blockOutsideHosts, sidebarItem, view } from '../e2e/shell-helpers.mjs';

const { archivedHistory, dayOfEntries, HISTORY_PROJECTS } = await historyFixtures();
const now = new Date();
const syncedReports = archivedHistory(now, 250, 300);

/** Runs before the page's scripts: the stored document is fetched once, synchronously. */
function documentInMemory() {
  const getItem = Storage.prototype.getItem;
  const setItem = Storage.prototype.setItem;
  const request = new XMLHttpRequest();
  request.open('GET', '/__history.json', false);
  request.send();
  let held = request.responseText;
  Storage.prototype.getItem = function (key) {
    return key === 'ostrev-storage' ? held : getItem.call(this, key);
  };
  Storage.prototype.setItem = function (key, value) {
    if (key === 'ostrev-storage') held = String(value);
    else setItem.call(this, key, value);
  };
  localStorage.setItem('cleared_for_tests_v1', 'true');
  localStorage.setItem('ostrev-saved-email', 'anna@example.com');
}

const METRICS = ['ScriptDuration', 'RecalcStyleDuration', 'LayoutDuration', 'TaskDuration'];

async function metrics(cdp) {
  const { metrics: all } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(
    all.filter((m) => METRICS.includes(m.name)).map((m) => [m.name, m.value]),
  );
}

async function measure(liveEntries) {
  const doc = documentOf({
    // The whole count, whatever the hour: the day may run past the clock.
    entries: dayOfEntries(now, liveEntries, 7),
    syncedReports,
    projects: HISTORY_PROJECTS,
  });
  const b = await launch();
  try {
    await blockOutsideHosts(b.context);
    await b.context.route('**/__history.json', (route) =>
      route.fulfill({ body: doc, contentType: 'application/json' }),
    );
    await b.context.addInitScript(documentInMemory);
    const cdp = await b.context.newCDPSession(b.page);
    await cdp.send('Performance.enable');
    await b.page.goto(b.url, { timeout: 120_000 });
    await view(b.page, 'timeline').waitFor({ timeout: 120_000 });
    await sidebarItem(b.page, 'privacy').click();
    await view(b.page, 'privacy').waitFor({ timeout: 120_000 });
    const rows = [];
    for (let i = 0; i < 4; i++) {
      const before = await metrics(cdp);
      const start = Date.now();
      await sidebarItem(b.page, 'analytics').click();
      await b.page.waitForFunction(
        () => {
          const card = document.querySelector('[data-testid=card-total] [data-testid=card-value]');
          return card !== null && card.textContent !== '0m 0s';
        },
        null,
        { timeout: 120_000, polling: 'raf' },
      );
      const ms = Date.now() - start;
      const after = await metrics(cdp);
      const spent = (name) => Math.round((after[name] - before[name]) * 1000);
      const nodes = await b.page.evaluate(
        () => document.querySelectorAll('[data-testid=analytics-view] *').length,
      );
      rows.push(
        `${ms} ms (script ${spent('ScriptDuration')}, style ${spent('RecalcStyleDuration')}, ` +
          `layout ${spent('LayoutDuration')}, all tasks ${spent('TaskDuration')}; ${nodes} elements)`,
      );
      // Back to a light view, so the next opening pays for no other view's removal.
      await sidebarItem(b.page, 'privacy').click();
      await view(b.page, 'privacy').waitFor({ timeout: 120_000 });
    }
    console.log(
      `live day of ${liveEntries} entries, document ${(doc.length / 1e6).toFixed(1)} M characters, ` +
        `load ${loadavg()
          .map((l) => l.toFixed(0))
          .join('/')}:\n  ${rows.join('\n  ')}`,
    );
    if (b.errors.length) console.log('page errors:', b.errors);
  } finally {
    await b.close();
  }
}

// LIVE_ENTRIES=300 measures one of the two.
for (const live of (process.env.LIVE_ENTRIES ?? '300,0').split(',')) await measure(Number(live));
