// Opening the analytics view in Chromium with a year of history (250 archived
// days of 300 entries and a busy live day): the time from the click on
// "Analityka" until its cards show their figures, first opening (the view's
// chunk loads) and later ones. Run after `npx vite build`:
//   TZ=Europe/Warsaw node bench/analytics-open.mjs
// Local storage holds about two months of such history, so the stored document
// is served from memory here, as the host's own storage serves it.
import { launch } from '../e2e/harness.mjs';
import { historyFixtures, documentOf } from '../e2e/analytics-helpers.mjs';
import { blockOutsideHosts, sidebarItem, view } from '../e2e/shell-helpers.mjs';

const { archivedHistory, dayOfEntries, HISTORY_PROJECTS } = await historyFixtures();
const now = new Date();
const doc = documentOf({
  entries: dayOfEntries(now, 300, 7, now.getTime()),
  syncedReports: archivedHistory(now, 250, 300),
  projects: HISTORY_PROJECTS,
});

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

const b = await launch();
try {
  await blockOutsideHosts(b.context);
  await b.context.route('**/__history.json', (route) =>
    route.fulfill({ body: doc, contentType: 'application/json' }),
  );
  await b.context.addInitScript(documentInMemory);
  const bootStart = Date.now();
  await b.page.goto(b.url);
  await view(b.page, 'timeline').waitFor({ timeout: 120_000 });
  console.log(
    `document ${(doc.length / 1e6).toFixed(1)} M characters; start to timeline ${Date.now() - bootStart} ms`,
  );
  const figures = [];
  for (let i = 0; i < 4; i++) {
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
    figures.push(Date.now() - start);
    await sidebarItem(b.page, 'timeline').click();
    await view(b.page, 'timeline').waitFor({ timeout: 120_000 });
  }
  console.log(
    `opening the view until its cards show: ${figures.join(' ms, ')} ms (the first loads its chunk)`,
  );
  if (b.errors.length) console.log('page errors:', b.errors);
} finally {
  await b.close();
}
