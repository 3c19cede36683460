// The weekly review in the built page: its header, paging, mail link, print
// button and print styles, a busy and an empty week in both themes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import ts from 'typescript';
import { eventually, launch, screenshot } from './harness.mjs';
import { codeEntry, seedFirstStart } from './fixtures.mjs';
import { sidebarItem } from './shell-helpers.mjs';
import { tabStops } from './tab-walk.mjs';
import { workDocument } from './work-fixtures.mjs';

const fixtureSource = await readFile(
  new URL('../page/views/reports/weekly-fixtures.ts', import.meta.url),
  'utf8',
);
const { busyWeekReports, liveEntries, weeklyProjects, yearEndWeeks } = await import(
  'data:text/javascript,' +
    encodeURIComponent(
      ts.transpileModule(fixtureSource, {
        compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
      }).outputText,
    )
);

const addDays = (d, n) => new Date(d.getFullYear(), d.getMonth(), d.getDate() + n);
const today = new Date();
const monday = addDays(today, -((today.getDay() + 6) % 7));
const range = (weeksBack) =>
  `Podsumowanie Tygodnia (${addDays(monday, -7 * weeksBack).toLocaleDateString('pl-PL')} - ` +
  `${addDays(monday, 6 - 7 * weeksBack).toLocaleDateString('pl-PL')})`;

/**
 * Opens the review with this stored state. `time`: the page's clock starts
 * there and flows on; `stopped`: the page's date stays there (its timers still
 * run), for figures that depend on the exact moment.
 */
async function openWeekly(b, state, time, { stopped = false } = {}) {
  if (stopped) await b.page.clock.setFixedTime(time);
  else if (time !== undefined) await b.page.clock.install({ time });
  await seedFirstStart(b.context, {
    'ostrev-saved-email': 'ala@example.com',
    ct_v2_last_heartbeat: String(time === undefined ? Date.now() : time.getTime()),
    'ostrev-storage': JSON.stringify(workDocument({ projects: weeklyProjects, ...state })),
  });
  await b.page.goto(b.url);
  await sidebarItem(b.page, 'weekly').click();
  await b.page.getByTestId('weekly-review').waitFor();
}

const rangeText = (page) => page.getByTestId('weekly-range').textContent();
const button = (page, name) => page.getByRole('button', { name, exact: true });

test('a busy week: header, paging, mail link, print button and what paper shows', async () => {
  const b = await launch();
  try {
    await openWeekly(b, {
      entries: liveEntries(today),
      syncedReports: busyWeekReports(addDays(monday, -7)),
    });
    const page = b.page;
    assert.equal(await page.getByRole('heading', { name: 'Weekly Review' }).count(), 1);
    assert.equal(await rangeText(page), range(0));
    const next = page.getByRole('button', { name: 'Następny tydzień' });
    assert.equal(await next.isDisabled(), true);

    const previous = page.getByRole('button', { name: 'Poprzedni tydzień' });
    await previous.click();
    await eventually(() => rangeText(page), range(1), 'last week');
    await page.getByTestId('weekly-project-row').first().waitFor();
    assert.equal(await next.isDisabled(), false);
    const insight = await page.getByTestId('weekly-insight').textContent();
    assert.match(insight, /^Najlepszy wynik \(billable\) przyniósł \S+ między \d+:00 a \d+:00\./);
    assert.equal(await page.getByTestId('top-project').textContent(), 'Sklep internetowy');
    await page.locator('[data-testid=weekly-day-chart] .recharts-bar-rectangle').first().waitFor();
    await screenshot(page, 'weekly-busy-light');
    await page.getByTestId('theme-toggle').click();
    await eventually(() => page.evaluate(() => document.documentElement.className), 'dark');
    await screenshot(page, 'weekly-busy-dark');

    await previous.click();
    await eventually(() => rangeText(page), range(2), 'two weeks back');
    await button(page, 'Dziś').click();
    await eventually(() => rangeText(page), range(0), 'this week again');
    assert.equal(await next.isDisabled(), true);

    const mail = page.getByRole('link', { name: 'Wyślij na email' });
    assert.equal(
      await mail.getAttribute('href'),
      'mailto:?subject=Weekly%20Review&body=Wysylam%20raport%20z%20tego%20tygodnia.',
    );

    await page.evaluate(() => {
      window.__prints = 0;
      window.print = () => {
        window.__prints += 1;
      };
    });
    await button(page, 'Eksportuj PDF').click();
    assert.equal(await page.evaluate(() => window.__prints), 1);

    await page.emulateMedia({ media: 'print' });
    const shown = await page.evaluate(() => {
      const visible = (el) => el.getClientRects().length > 0;
      return {
        sidebar: [...document.querySelectorAll('aside')].some(visible),
        headerBar: [...document.querySelectorAll('header')].some(visible),
        buttons: [...document.querySelectorAll('button')].filter(visible).length,
        mailLink: [...document.querySelectorAll('a[href^="mailto:"]')].some(visible),
        review: visible(document.querySelector('[data-testid=weekly-review]')),
        notes: visible(document.querySelector('textarea')),
        // The desktop program's engine prints nothing after a row with a gap
        // and no shown items, and a scrolling ancestor cuts paper to one screen.
        emptyGapRows: [...document.querySelectorAll('*')].filter((el) => {
          const style = getComputedStyle(el);
          return (
            visible(el) &&
            style.display === 'flex' &&
            style.flexDirection.startsWith('row') &&
            parseFloat(style.columnGap) > 0 &&
            ![...el.children].some(visible)
          );
        }).length,
        // As the entrance animation leaves the view in its first frame.
        midEntrance: (() => {
          const el = document.querySelector('[data-testid=view]');
          const kept = el.getAttribute('style');
          el.setAttribute(
            'style',
            'opacity: 0.001; filter: blur(4px); transform: translateY(15px)',
          );
          const style = getComputedStyle(el);
          const seen = [style.opacity, style.filter, style.transform];
          el.setAttribute('style', kept ?? '');
          return seen;
        })(),
        scrollingAncestors: (() => {
          const out = [];
          let el = document.querySelector('[data-testid=weekly-review]').parentElement;
          for (; el; el = el.parentElement)
            if (getComputedStyle(el).overflowY !== 'visible') out.push(el.className);
          return out;
        })(),
      };
    });
    assert.deepEqual(shown, {
      sidebar: false,
      headerBar: false,
      buttons: 0,
      mailLink: false,
      review: true,
      notes: true,
      emptyGapRows: 0,
      midEntrance: ['1', 'none', 'none'],
      scrollingAncestors: [],
    });
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('an empty week shows its no-data texts in both themes', async () => {
  const b = await launch();
  try {
    // Noon: by then last week has its morning, whatever day of the week this is.
    const noon = new Date(today.getFullYear(), today.getMonth(), today.getDate(), 12);
    await openWeekly(b, { syncedReports: busyWeekReports(addDays(monday, -7)) }, noon);
    const page = b.page;
    for (let i = 0; i < 3; i++)
      await page.getByRole('button', { name: 'Poprzedni tydzień' }).click();
    await eventually(() => rangeText(page), range(3), 'three weeks back');
    const text = (id) => page.getByTestId(id).innerText();
    assert.match(await text('weekly-total'), /0m 0s/);
    assert.equal(await text('comparison'), 'Względem zeszłego: brak danych do porównania');
    assert.equal(
      await text('weekly-insight'),
      'Brak wystarczających danych billable, aby wygenerować wgląd.',
    );
    const reconstruction = await text('weekly-reconstruction');
    assert.match(reconstruction, /Zbyt mało danych do rekonstrukcji kategorii\./);
    assert.match(reconstruction, /Brak danych/);
    assert.match(await text('weekly-projects'), /Brak danych dla tego projektu w tym tygodniu\./);
    assert.equal(await page.getByTestId('day-insights').count(), 0);
    await screenshot(page, 'weekly-empty-light');
    await page.getByTestId('theme-toggle').click();
    await eventually(() => page.evaluate(() => document.documentElement.className), 'dark');
    await screenshot(page, 'weekly-empty-dark');

    // This week, empty so far, against the busy last week up to this time of
    // day: a fall with its minus sign.
    await button(page, 'Dziś').click();
    await eventually(() => rangeText(page), range(0), 'this week');
    assert.match(await page.getByTestId('comparison').innerText(), /Względem zeszłego: -100%/);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the week is compared like for like at the turn of the year', async () => {
  const b = await launch();
  try {
    const page = b.page;
    const comparison = () => page.getByTestId('comparison').innerText();
    const total = () => page.getByTestId('weekly-total').locator('p').nth(1).innerText();
    // Friday 1 January 00:05: Monday to Thursday so far (16h 50m) against last
    // week up to Friday 00:05, not against the whole of it (21h 35m, -22%).
    await openWeekly(b, yearEndWeeks(), new Date('2027-01-01T00:05:00+01:00'), { stopped: true });
    assert.equal(await rangeText(page), 'Podsumowanie Tygodnia (28.12.2026 - 3.01.2027)');
    assert.equal(await total(), '16h 50m 0s');
    assert.equal(await comparison(), 'Względem zeszłego: -2%');
    await screenshot(page, 'weekly-like-for-like');
    // A past week: whole against whole.
    await page.getByRole('button', { name: 'Poprzedni tydzień' }).click();
    await eventually(rangeText.bind(null, page), 'Podsumowanie Tygodnia (21.12.2026 - 27.12.2026)');
    assert.equal(await total(), '21h 35m 0s');
    assert.equal(await comparison(), 'Względem zeszłego: +4%');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('on Monday just after midnight the week has nothing to compare with yet', async () => {
  const b = await launch();
  try {
    const { syncedReports } = yearEndWeeks();
    await openWeekly(b, { syncedReports }, new Date('2026-12-28T00:05:00+01:00'), {
      stopped: true,
    });
    const page = b.page;
    assert.match(await page.getByTestId('weekly-total').innerText(), /0m 0s/);
    assert.equal(
      await page.getByTestId('comparison').innerText(),
      'Względem zeszłego: brak danych do porównania',
    );
    await screenshot(page, 'weekly-monday-morning');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the day bars carry their hours to assistive technology, and Tab meets only named stops', async () => {
  const b = await launch();
  try {
    const at = (days, hour) => addDays(monday, days).getTime() + hour * 3_600_000;
    const worked = (id, days, hour, minutes) =>
      codeEntry({
        id,
        startTime: new Date(at(days, hour)).toISOString(),
        endTime: new Date(at(days, hour) + minutes * 60_000).toISOString(),
        durationMinutes: minutes,
      });
    await openWeekly(b, { entries: [worked('t_a', 0, 9, 90), worked('t_b', 2, 10, 30)] });
    const page = b.page;
    const chart = page.getByRole('figure', {
      name: 'Rozkład na poszczególne dni (Godziny)',
      exact: true,
    });
    assert.deepEqual(await chart.getByRole('listitem').allTextContents(), [
      'Pon: 1.5h',
      'Wt: 0h',
      'Śr: 0.5h',
      'Czw: 0h',
      'Pt: 0h',
      'Sob: 0h',
      'Ndz: 0h',
    ]);
    await chart.locator('.recharts-bar-rectangle').first().waitFor();
    const stops = await tabStops(page, '[data-testid=view]');
    assert.ok(stops.length >= 4, JSON.stringify(stops));
    assert.deepEqual(
      stops.filter((s) => s.name.trim() === '' || s.role === 'application'),
      [],
    );
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
