// Days left open in Chromium: every view opened and changed with 4,500 live
// entries (15 local days of 300, never closed) beside 100 (today only), from
// the page's own stored document in local storage, at 1024 × 800. Prints one
// table: the 4,500 figures, the 100 figures and their ratio.
//
//   start     page load to the timeline's first card
//   open      a click on the view's sidebar item until it is drawn and its
//             entrance has ended (the 0.3 s out and 0.3 s in are in both);
//             each view is opened from the timeline, the timeline from the
//             timesheet
//   filter    the header's "Tylko Płatne" switch: click to the next frame
//   theme     the sidebar's theme button (a stored change): click to the next frame
//   billable  the timeline's Billable switch of a card: click to the next frame
// Each figure is the median of its runs, with the main thread's busy time over
// the same span (the engine's own account) in brackets. Run after `npx vite build`:
//   TZ=Europe/Warsaw node bench/live-views-open.mjs        (RUNS=5 by default)
// Figures swing with the machine's load (printed at the end): compare within one run.
import { loadavg } from 'node:os';
import { launch } from '../e2e/harness.mjs';
import { seedFirstStart } from '../e2e/fixtures.mjs';
import { liveDocument } from '../e2e/live-days.mjs';
import { blockOutsideHosts, sidebarItem, view } from '../e2e/shell-helpers.mjs';

const RUNS = Number(process.env.RUNS ?? 5);
const SIZES = [100, 4500];
// VIEWS=analytics,weekly measures only those.
const VIEWS = (
  process.env.VIEWS ?? 'timesheet,calendar,projects,clients,invoices,analytics,weekly'
).split(',');
const now = new Date();

const median = (xs) => {
  const s = xs.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
};

async function busyMs(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
}

/** Wall time and main-thread time of `act`, which resolves when its effect is drawn. */
async function timed(cdp, act) {
  const busy = await busyMs(cdp);
  const start = performance.now();
  await act();
  return { ms: performance.now() - start, busy: (await busyMs(cdp)) - busy };
}

// In the page: click the element, then wait for the frame that shows the change.
function clickToFrame(selector) {
  const target = document.querySelector(selector);
  target.click();
  return new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
}

/** Until the view is shown and no one-off animation runs in the page. */
async function drawn(page, id) {
  await view(page, id).waitFor({ timeout: 120_000 });
  await page.waitForFunction(
    () =>
      document
        .getAnimations()
        .every((a) => a.playState !== 'running' || a.effect?.getTiming().iterations === Infinity),
    null,
    { polling: 'raf', timeout: 120_000 },
  );
}

async function openView(page, cdp, id) {
  return timed(cdp, async () => {
    await sidebarItem(page, id).click();
    await drawn(page, id);
  });
}

/** A browser with `live` entries, opened on the timeline. */
async function session(live) {
  const b = await launch({ viewport: { width: 1024, height: 800 } });
  const rows = {};
  const add = (name, sample) => (rows[name] ??= []).push(sample);
  await blockOutsideHosts(b.context);
  await seedFirstStart(b.context, {
    'ostrev-saved-email': 'anna@example.com',
    'ostrev-storage': liveDocument(now, live),
  });
  const { page } = b;
  const cdp = await b.context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const start = performance.now();
  await page.goto(b.url, { timeout: 120_000 });
  await page.getByTestId('entry-card').first().waitFor({ timeout: 120_000 });
  add('start to the timeline', { ms: performance.now() - start, busy: NaN });
  await drawn(page, 'timeline');
  return { b, page, cdp, rows, add };
}

async function runOnce({ page, cdp, add }) {
  add(
    'timeline: billable',
    await timed(cdp, () => page.evaluate(clickToFrame, '[data-testid=entry-card] [role=switch]')),
  );
  for (const id of VIEWS) {
    add(`${id}: open`, await openView(page, cdp, id));
    for (const [change, selector] of [
      ['filter', '[data-testid=billable-switch]'],
      ['theme', '[data-testid=theme-toggle]'],
    ]) {
      add(`${id}: ${change}`, await timed(cdp, () => page.evaluate(clickToFrame, selector)));
    }
    await openView(page, cdp, 'timeline');
  }
  await openView(page, cdp, 'timesheet');
  add('timeline: open (from the timesheet)', await openView(page, cdp, 'timeline'));
}

const medians = (rows) =>
  Object.fromEntries(
    Object.entries(rows).map(([name, samples]) => [
      name,
      { ms: median(samples.map((s) => s.ms)), busy: median(samples.map((s) => s.busy)) },
    ]),
  );

// The two sizes take turns, start included, so that a change in the
// machine's load falls on both alike.
const sessions = [];
for (const live of SIZES) sessions.push(await session(live));
try {
  for (let run = 0; run < RUNS; run++) for (const s of sessions) await runOnce(s);
  for (const s of sessions) if (s.b.errors.length) console.log('page errors:', s.b.errors);
} finally {
  for (const s of sessions) await s.b.close();
}

const [small, large] = sessions.map((s) => medians(s.rows));
const cell = ({ ms, busy }) =>
  `${Math.round(ms)} ms` + (Number.isNaN(busy) ? '' : ` (${Math.round(busy)})`);
const names = Object.keys(large);
const width = Math.max(...names.map((n) => n.length));
console.log(
  `live entries ${SIZES.join(' vs ')}, ${RUNS} runs, load ${loadavg()
    .map((l) => l.toFixed(1))
    .join('/')}`,
);
console.log(`${''.padEnd(width)}  ${'4,500'.padStart(16)}  ${'100'.padStart(16)}  ratio`);
for (const name of names) {
  const ratio = large[name].ms / small[name].ms;
  console.log(
    `${name.padEnd(width)}  ${cell(large[name]).padStart(16)}  ${cell(small[name]).padStart(16)}  ${ratio.toFixed(2)}`,
  );
}
