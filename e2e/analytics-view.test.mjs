// The analytics view in the built page with the real store and tracker: a
// seeded live day and archived day, switches scripted through the fake shell
// and the fake clock, the billable filter switched while the view is shown,
// and the day closed under it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { DIST, eventually, launch } from './harness.mjs';
import { tabStops } from './tab-walk.mjs';
import { codeEntry, seedFirstStart } from './fixtures.mjs';
import {
  cardValue,
  documentOf,
  openAnalytics,
  pollsFor,
  runPolls,
  scriptSwitches,
} from './analytics-helpers.mjs';

// Wednesday 12 March 2025, 16:00 in Warsaw.
const NOW = Date.UTC(2025, 2, 12, 15, 0, 0);
const at = (day, hour, minute = 0) =>
  new Date(Date.UTC(2025, 2, day, hour - 1, minute)).toISOString();

function entry(id, day, hour, minute, minutes, fields) {
  return codeEntry({
    id,
    startTime: at(day, hour, minute),
    endTime: new Date(Date.parse(at(day, hour, minute)) + minutes * 60_000).toISOString(),
    durationMinutes: minutes,
    ...fields,
  });
}

const projects = [
  ['p_1', 'Sklep internetowy', 'bg-blue-500', 150],
  ['p_2', 'Aplikacja mobilna', 'bg-emerald-500', 180],
].map(([id, name, color, hourlyRate]) => ({
  id,
  name,
  client: '',
  clientId: '',
  color,
  phases: [],
  billingType: 'hourly',
  status: 'active',
  keywords: [],
  hourlyRate,
}));

// Today (live): 90 active minutes, 60 of them billable, and a focus session.
const live = [
  entry('p_focus', 12, 11, 0, 25, {
    application: 'Deep Work',
    windowTitle: 'Sesja',
    category: 'work',
    status: 'idle',
    isBillable: false,
  }),
  entry('t_2', 12, 10, 5, 30, {
    application: 'Google Chrome',
    windowTitle: 'Pull request - GitHub - Google Chrome',
    category: 'research',
    isBillable: false,
  }),
  entry('t_1', 12, 9, 0, 60, { projectId: 'p_1' }),
];

// Yesterday (archived): seven more applications, 105 minutes, 10 of them not billable.
const yesterday = [
  ['Slack', 45, 'communication', { projectId: 'p_2' }],
  ['Figma', 20, 'design', { projectId: 'p_1' }],
  ['Notion', 15, 'productivity', {}],
  ['Terminal', 10, 'other', { isBillable: false }],
  ['Microsoft Teams', 5, 'communication', {}],
  ['Firefox', 8, 'research', { windowTitle: 'Intl - MDN Web Docs - Mozilla Firefox' }],
  ['Zoom', 2, 'communication', {}],
].map(([application, minutes, category, fields], i) =>
  entry(`t_y${i}`, 11, 9 + i, 0, minutes, {
    application,
    windowTitle: application,
    category,
    ...fields,
  }),
);

const history = documentOf({
  entries: live,
  projects,
  syncedReports: [
    {
      date: at(11, 18),
      totalSeconds: 105 * 60,
      estimatedEarnings: 0,
      entries: yesterday.reverse(),
    },
  ],
});

const texts = async (page, ids) =>
  Object.fromEntries(await Promise.all(ids.map(async (id) => [id, await cardValue(page, id)])));

test('the view shows the seeded history, follows the filter and keeps its switch figures over the day close', async () => {
  const b = await launch();
  try {
    await seedFirstStart(b.context, {
      'ostrev-saved-email': 'anna@example.com',
      'ostrev-storage': history,
    });
    await scriptSwitches(b.context, ['Code', 'main.ts'], ['Slack', 'general'], 12);
    await b.page.clock.install({ time: NOW });
    await b.page.clock.pauseAt(NOW + 1000);
    await b.page.goto(b.url);
    await b.page.waitForFunction(() => window.__ostrevFakeShell.engineListening === true, null, {
      timeout: 30_000,
    });
    await openAnalytics(b.page);

    const page = b.page;
    const cards = [
      'card-total',
      'card-billable',
      'card-efficiency',
      'card-revenue-today',
      'card-revenue-month',
      'card-deep-week',
      'card-deep-longest',
    ];
    assert.deepEqual(await texts(page, cards), {
      'card-total': '3h 15m 0s',
      'card-billable': '2h 35m 0s',
      'card-efficiency': '79%',
      'card-revenue-today': '150 zł',
      'card-revenue-month': '335 zł',
      'card-deep-week': '25m 0s',
      'card-deep-longest': '0h 25m',
    });

    // Nine applications in a list of eight.
    const apps = page.getByRole('region', { name: 'Najczęściej używane aplikacje' });
    assert.equal(await apps.getByTestId('share-row').count(), 8);
    const more = apps.getByRole('button');
    assert.equal(await more.textContent(), 'Pokaż więcej (1) ');
    await more.click();
    assert.equal(await apps.getByTestId('share-row').count(), 9);
    assert.equal(await apps.getByRole('button').count(), 0);
    const domains = page.getByRole('region', { name: 'Najczęstsze domeny internetowe' });
    assert.deepEqual(await domains.getByTestId('share-row').allInnerTexts(), [
      'GitHub\n15.4%\n30m 0s',
      'MDN Web Docs\n4.1%\n8m 0s',
    ]);

    // The filter switched while the view is shown.
    await page.getByTestId('billable-switch').click();
    assert.deepEqual(await texts(page, cards), {
      'card-total': '2h 35m 0s',
      'card-billable': '2h 35m 0s',
      'card-efficiency': '100%',
      'card-revenue-today': '150 zł',
      'card-revenue-month': '335 zł',
      'card-deep-week': '0m 0s',
      'card-deep-longest': '0h 0m',
    });
    assert.equal(await apps.getByTestId('share-row').count(), 7);
    await page.getByTestId('billable-switch').click();
    assert.equal(await cardValue(page, 'card-total'), '3h 15m 0s');

    // Hover texts of the heat map: today's row, each entry at its own hour.
    const titles = await page
      .getByTestId('heat-cell')
      .evaluateAll((cells) => cells.map((c) => c.title).filter((t) => !t.includes(' 0m akt.')));
    assert.deepEqual(titles, [
      'Śr 9:00 - 60m akt., 1 zmian (stan: focus)',
      'Śr 10:00 - 30m akt., 1 zmian (stan: focus)',
      'Śr 11:00 - 25m akt., 1 zmian (stan: focus)',
    ]);
    assert.equal(
      await page.getByTestId('heat-cell').first().getAttribute('title'),
      'Pon 0:00 - 0m akt., 0 zmian (stan: lekka)',
    );

    // The strip pages by day.
    const strip = page.getByTestId('activity-strip');
    const stripState = async () => ({
      title: await page.getByTestId('strip-title').textContent(),
      active: await page.getByTestId('strip-active').textContent(),
      today: await page.getByTestId('strip-today').count(),
    });
    assert.deepEqual(await stripState(), {
      title: 'Aktywność: 2025-03-12',
      active: 'Aktywny czas: 1h 30m 0s',
      today: 1,
    });
    await strip.getByRole('button', { name: 'Następny dzień' }).click();
    assert.equal((await stripState()).title, 'Aktywność: 2025-03-12');
    await strip.getByRole('button', { name: 'Poprzedni dzień' }).click();
    assert.deepEqual(await stripState(), {
      title: 'Aktywność: 2025-03-11',
      active: 'Aktywny czas: 1h 45m 0s',
      today: 0,
    });
    await strip.getByRole('button', { name: 'Poprzedni dzień' }).click();
    await strip.getByRole('button', { name: 'Poprzedni dzień' }).click();
    assert.deepEqual(await stripState(), {
      title: 'Aktywność: 2025-03-09',
      active: 'Aktywny czas: 0m 0s',
      today: 0,
    });
    await page.getByTestId('strip-refresh').click();
    assert.equal((await stripState()).today, 1);

    // Twelve switches through the tracker while the view is shown: 90 active minutes.
    const switching = ['card-switches', 'card-ffi', 'card-average-focus', 'card-switch-longest'];
    assert.deepEqual(Object.values(await texts(page, switching)), ['0', '0.0', '90m 0s', '0 min']);
    await runPolls(page, pollsFor(12));
    const expected = ['12', '8.0', '7m 30s', '0 min'];
    assert.deepEqual(Object.values(await texts(page, switching)), expected);
    assert.deepEqual(await page.getByTestId('transition').allInnerTexts(), [
      '#1 Slack ➔ Code\n6 razy',
      '#2 Code ➔ Slack\n6 razy',
    ]);

    // Closing the day empties the live entries; the figures stay.
    await page.getByTestId('end-day').click();
    await page.waitForFunction(
      () => document.querySelector('[data-testid=end-day]').textContent === 'Zakończono!',
      null,
      { timeout: 30_000 },
    );
    const state = await page.evaluate(
      () => JSON.parse(localStorage.getItem('ostrev-storage')).state,
    );
    assert.equal(state.entries.length, 0);
    assert.deepEqual(Object.values(await texts(page, switching)), expected);
    assert.equal(await cardValue(page, 'card-total'), '3h 15m 0s');
    assert.equal(await page.getByTestId('quality-calendar').count(), 0);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the charting library loads with the view, not with the page', async () => {
  const files = await readdir(DIST + '/assets');
  const scripts = files.filter((f) => f.endsWith('.js'));
  const withCharts = [];
  for (const f of scripts) {
    if ((await readFile(`${DIST}/assets/${f}`, 'utf8')).includes('recharts-wrapper'))
      withCharts.push(f);
  }
  assert.ok(withCharts.length > 0);
  const b = await launch();
  try {
    await seedFirstStart(b.context, {
      'ostrev-saved-email': 'anna@example.com',
      'ostrev-storage': history,
    });
    const loaded = [];
    b.page.on('request', (r) => loaded.push(r.url().split('/').pop()));
    await b.page.goto(b.url);
    await b.page.locator('[data-testid=view][data-view=timeline]').waitFor({ timeout: 30_000 });
    assert.deepEqual(
      loaded.filter((f) => withCharts.includes(f)),
      [],
    );
    await openAnalytics(b.page, false);
    await b.page
      .getByTestId('deep-work-trend')
      .locator('.recharts-line-curve')
      .waitFor({ state: 'attached', timeout: 30_000 });
    assert.ok(loaded.some((f) => withCharts.includes(f)));
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the 7-day trend names all seven days at every window width', async () => {
  const b = await launch({ viewport: { width: 1280, height: 800 } });
  try {
    await seedFirstStart(b.context, {
      'ostrev-saved-email': 'anna@example.com',
      'ostrev-storage': history,
    });
    await b.page.goto(b.url);
    await b.page.locator('[data-testid=view][data-view=timeline]').waitFor({ timeout: 30_000 });
    await openAnalytics(b.page, false);
    const trend = b.page.getByTestId('deep-work-trend');
    // From the single column of a narrow window, through the three columns
    // without and with the sidebar, to a wide screen.
    for (const width of [600, 767, 768, 900, 1023, 1024, 1100, 1280, 1600, 1920]) {
      await b.page.setViewportSize({ width, height: 800 });
      const labels = async () => {
        const boxes = await trend
          .locator('.recharts-cartesian-axis-tick-value')
          .evaluateAll((els) =>
            els.map((el) => {
              const r = el.getBoundingClientRect();
              return { text: el.textContent, left: r.left, right: r.right };
            }),
          );
        const apart = boxes.every((box, i) => i === 0 || boxes[i - 1].right + 2 <= box.left);
        // Inside the chart's drawing, which cuts off whatever sticks out.
        const inside = await trend.locator('svg.recharts-surface').evaluate(
          (svg, [first, last]) => {
            const r = svg.getBoundingClientRect();
            return !first || (first.left >= r.left && last.right <= r.right);
          },
          [boxes[0], boxes.at(-1)],
        );
        return { count: boxes.length, apart, inside };
      };
      await eventually(
        labels,
        { count: 7, apart: true, inside: true },
        `seven labels at ${width} px`,
      );
    }
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the charts and the heat map carry their figures to assistive technology, and Tab meets only named stops', async () => {
  const b = await launch();
  try {
    await seedFirstStart(b.context, {
      'ostrev-saved-email': 'anna@example.com',
      'ostrev-storage': history,
    });
    await b.page.clock.install({ time: NOW });
    await b.page.clock.pauseAt(NOW + 1000);
    await b.page.goto(b.url);
    await b.page.locator('[data-testid=view][data-view=timeline]').waitFor({ timeout: 30_000 });
    await openAnalytics(b.page);
    const page = b.page;
    const items = (figure) => figure.getByRole('listitem').allTextContents();

    const strip = page.getByRole('figure', { name: 'Aktywność: 2025-03-12', exact: true });
    const days = await items(strip);
    assert.equal(days.length, 30);
    assert.deepEqual(days.slice(-3), [
      '10.03.2025, Czas pracy: 0m 0s',
      '11.03.2025, Czas pracy: 1h 45m 0s',
      '12.03.2025, Czas pracy: 1h 30m 0s',
    ]);
    const trend = page.getByRole('figure', { name: 'Trend (Ostatnie 7 dni)', exact: true });
    assert.deepEqual(await items(trend), [
      'czw.: 0h',
      'pt.: 0h',
      'sob.: 0h',
      'niedz.: 0h',
      'pon.: 0h',
      'wt.: 0h',
      'śr.: 0.4h',
    ]);

    // The heat map reads as a table of weekdays by hours, each cell named by its figures.
    const map = page.getByRole('table', { name: 'Mapa Cieplna Aktywności', exact: true });
    assert.equal(await map.getByRole('row').count(), 8);
    assert.equal(await map.getByRole('columnheader').count(), 24);
    assert.deepEqual(await map.getByRole('rowheader').allTextContents(), [
      'Pon',
      'Wt',
      'Śr',
      'Czw',
      'Pt',
      'Sob',
      'Ndz',
    ]);
    assert.equal(await map.getByRole('cell', { name: /akt\., \d+ zmian/ }).count(), 168);
    for (const name of [
      'Śr 9:00 - 60m akt., 1 zmian (stan: focus)',
      'Śr 11:00 - 25m akt., 1 zmian (stan: focus)',
      'Pon 0:00 - 0m akt., 0 zmian (stan: lekka)',
    ])
      assert.equal(await map.getByRole('cell', { name, exact: true }).count(), 1, name);

    // No stop on the page is unnamed, the header's included, and the charts are no stops at all.
    await trend.locator('.recharts-line-curve').waitFor({ state: 'attached', timeout: 30_000 });
    const stops = await tabStops(page, '[data-testid=view]');
    assert.ok(stops.length >= 5, JSON.stringify(stops));
    assert.deepEqual(
      stops.filter((s) => s.name.trim() === '' || s.role === 'application'),
      [],
    );
    assert.ok(stops.some((s) => s.name === 'Poprzedni dzień'));
    assert.deepEqual(
      stops.filter((s) => s.role === 'table').map((s) => s.name),
      ['Mapa Cieplna Aktywności'],
      'the heat map is one stop, not one per cell',
    );
    // Where the window is too narrow for the grid, the arrow keys scroll it.
    await page.setViewportSize({ width: 1024, height: 800 });
    await map.focus();
    const scrolled = () => map.evaluate((el) => el.scrollLeft > 0);
    assert.equal(await scrolled(), false);
    await page.keyboard.press('ArrowRight');
    await eventually(scrolled, true, 'the heat map scrolled sideways');
    assert.equal(
      await page.locator('[data-tab-walk] .recharts-surface, svg[data-tab-walk]').count(),
      0,
    );
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
