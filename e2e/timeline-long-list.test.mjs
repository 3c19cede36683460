// The timeline of days left open: thousands of live entries, of which only the
// cards that can be seen are drawn. Scrolled through, it still shows every
// entry in its order; a change, or an entry the tracker writes above, keeps
// the card under the pointer in place; Tab walks into the cards that scroll
// in; a far card's entrance does not wait.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { frontInPage, seedFirstStart } from './fixtures.mjs';
import { documentOf } from './analytics-helpers.mjs';
import { HISTORY_PROJECTS, liveEntries, liveDocument } from './live-days.mjs';
import { blockOutsideHosts } from './shell-helpers.mjs';

const NOW = new Date();

async function open(count, doc = liveDocument(NOW, count), beforeStart = async () => {}) {
  const b = await launch({ viewport: { width: 1024, height: 800 } });
  await blockOutsideHosts(b.context);
  await b.context.addInitScript(scrollerHelper);
  await beforeStart(b);
  await seedFirstStart(b.context, {
    'ostrev-saved-email': 'anna@example.com',
    'ostrev-storage': doc,
  });
  await b.page.goto(b.url);
  await b.page.getByTestId('entry-card').first().waitFor({ timeout: 60_000 });
  return b;
}

// In the page: the main area, which scrolls the view.
function scrollerHelper() {
  window.__scroller = () =>
    document.querySelector('[data-testid=timeline-list]').closest('.overflow-y-auto');
}
const scrollTo = (page, top) => page.evaluate((top) => (window.__scroller().scrollTop = top), top);
const scrollTop = (page) => page.evaluate(() => window.__scroller().scrollTop);

test('scrolled through, 1,000 live entries over 4 days show every entry once, in order, and few at a time', async () => {
  const b = await open(1000);
  try {
    await b.page.getByText('Work Clusters').click();
    const seen = await b.page.evaluate(async () => {
      const el = window.__scroller();
      const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
      const ids = [];
      let most = 0;
      for (let top = 0; ; top += el.clientHeight) {
        el.scrollTop = top;
        await frame();
        const view = el.getBoundingClientRect();
        const cards = [...document.querySelectorAll('[data-testid=entry-card]')];
        most = Math.max(most, cards.length);
        // Top to bottom as drawn: the order on screen, not in the document.
        const shown = cards
          .map((c) => [c.getBoundingClientRect(), c.dataset.entryId])
          .filter(([r]) => r.bottom > view.top && r.top < view.bottom)
          .sort(([a], [b]) => a.top - b.top)
          .map(([, id]) => id);
        for (const id of shown) if (ids[ids.length - 1] !== id && !ids.includes(id)) ids.push(id);
        if (el.scrollTop + el.clientHeight >= el.scrollHeight - 1) break;
      }
      return { ids, most };
    });
    assert.deepEqual(
      seen.ids,
      liveEntries(NOW, 1000).map((e) => e.id),
    );
    assert.ok(seen.most < 30, `${seen.most} cards drawn at once`);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

/** The card at this point of the viewport, where it stands, and the scroll offset. */
const cardAt = (page, point) =>
  page.evaluate(({ x, y }) => {
    const card = document.elementFromPoint(x, y)?.closest('article');
    if (!card) return null;
    return {
      id: card.dataset.entryId ?? card.dataset.clusterId,
      top: Math.round(card.getBoundingClientRect().top),
      scrollTop: Math.round(window.__scroller().scrollTop),
    };
  }, point);

// The newest entries in runs of three of one project, so that the list holds clusters too.
const withClusters = (now, count) =>
  documentOf({
    entries: liveEntries(now, count).map((e, i) =>
      e.projectId && i < 60 ? { ...e, projectId: `p_${(Math.floor(i / 3) % 3) + 1}` } : e,
    ),
    projects: HISTORY_PROJECTS,
  });

test('a change keeps the card under the pointer where it stands, and an opened cluster stays open', async () => {
  const b = await open(4500, withClusters(NOW, 4500));
  const { page } = b;
  try {
    await scrollTo(page, 400_000);
    await page.waitForTimeout(300);
    // An entry card with a Billable switch wholly in view, the pointer over its middle.
    const target = await page.evaluate(
      () =>
        [...document.querySelectorAll('[data-testid=entry-card]')].find((c) => {
          const r = c.getBoundingClientRect();
          return r.top > 80 && r.bottom < innerHeight && c.querySelector('[role=switch]');
        })?.dataset.entryId,
    );
    assert.ok(target, 'an entry card in view');
    const card = page.locator(`[data-entry-id="${target}"]`);
    const box = await card.boundingBox();
    const pointer = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(pointer.x, pointer.y);
    const before = await cardAt(page, pointer);
    assert.equal(before.id, target);

    const billable = card.getByRole('switch', { name: 'Billable' });
    const was = await billable.getAttribute('aria-checked');
    await billable.click();
    await page.waitForFunction(
      ([id, was]) =>
        document
          .querySelector(`[data-entry-id="${id}"] [role=switch]`)
          ?.getAttribute('aria-checked') !== was,
      [target, was],
    );
    await page.waitForTimeout(200);
    assert.deepEqual(await cardAt(page, pointer), before, 'after the Billable switch');

    await card.getByRole('button', { name: 'Zaakceptuj' }).click();
    await card.getByText('Zweryfikowane').waitFor();
    await page.waitForTimeout(200);
    assert.deepEqual(await cardAt(page, pointer), before, 'after accepting');

    // A cluster at the top opened, scrolled far out of the drawn window and back.
    await scrollTo(page, 0);
    const cluster = page.getByTestId('cluster-card').first();
    await cluster.waitFor();
    const clusterId = await cluster.getAttribute('data-cluster-id');
    await cluster.getByText(/^Pokaż \d+ składowych$/).click();
    // The clicked summary holds focus, which keeps its card drawn wherever it is.
    await page.evaluate(() => document.activeElement.blur());
    const at = await scrollTop(page);
    await scrollTo(page, at + 30_000);
    await page.locator(`[data-cluster-id="${clusterId}"]`).waitFor({ state: 'detached' });
    await scrollTo(page, at);
    const back = page.locator(`[data-cluster-id="${clusterId}"]`);
    await back.waitFor();
    assert.equal(await back.locator('details').evaluate((d) => d.open), true);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('an entry the tracker writes at the top leaves the cards in view where they stand', async () => {
  const start = Date.now();
  const b = await open(1000, liveDocument(NOW, 1000), async ({ context, page }) => {
    await context.addInitScript(frontInPage);
    await page.clock.install({ time: start });
  });
  const { page } = b;
  const inFront = async (front, seconds) => {
    await page.evaluate((w) => (window.__front = w), front);
    await page.clock.runFor(seconds * 1000);
  };
  try {
    await page.waitForFunction(() => window.__ostrevFakeShell.engineListening === true);
    await page.clock.runFor(2000);
    await scrollTo(page, 60_000);
    await page.clock.runFor(2000);
    const pointer = { x: 1024 * 0.75, y: 800 * 0.5 };
    const before = await cardAt(page, pointer);
    assert.ok(before, 'a card under the pointer');
    const newestStored = () =>
      page.evaluate(() => JSON.parse(localStorage.getItem('ostrev-storage')).state.entries[0].id);
    const first = await newestStored();

    // A window of its own for 40 s, then the program itself: one new entry at the top.
    await inFront(['Code', 'nowy.ts — sklep'], 40);
    await inFront(['qtwebengineprocess', 'OSTREV'], 4);
    assert.notEqual(await newestStored(), first, 'the tracker wrote an entry');
    // The sides of the line alternate from the newest card, so the card
    // changes sides; it keeps its height on the screen.
    const after = await page.locator(`[data-entry-id="${before.id}"]`).evaluate((c) => ({
      top: Math.round(c.getBoundingClientRect().top),
      scrollTop: Math.round(window.__scroller().scrollTop),
    }));
    assert.equal(after.top, before.top);
    assert.ok(after.scrollTop > before.scrollTop, 'the offset grew by the new card');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('Tab moves from card to card past the drawn ones, and Shift+Tab comes back', async () => {
  const b = await open(1500);
  const { page } = b;
  try {
    await page.getByText('Work Clusters').click();
    const order = liveEntries(NOW, 1500).map((e) => e.id);
    const drawnAtStart = await page.getByTestId('entry-card').count();
    await page.getByTestId('entry-card').first().getByRole('switch', { name: 'Billable' }).focus();
    const focusedCard = () =>
      page.evaluate(() => {
        const card = document.activeElement?.closest('[data-testid=entry-card]');
        if (!card) return null;
        const r = card.getBoundingClientRect();
        return { id: card.dataset.entryId, inView: r.bottom > 0 && r.top < innerHeight };
      });
    const visited = [];
    // Each card holds a handful of controls; walk well past the first drawing.
    for (let i = 0; i < (drawnAtStart + 6) * 5; i++) {
      const now = await focusedCard();
      assert.ok(now, `focus left the cards at press ${i}`);
      assert.ok(now.inView, `focused card ${now.id} out of view`);
      if (visited[visited.length - 1] !== now.id) visited.push(now.id);
      await page.keyboard.press('Tab');
    }
    assert.ok(visited.length > drawnAtStart + 3, `${visited.length} cards visited`);
    assert.deepEqual(visited, order.slice(0, visited.length));

    const back = [];
    for (let i = 0; i < 25; i++) {
      await page.keyboard.press('Shift+Tab');
      const now = await focusedCard();
      assert.ok(now?.inView, `Shift+Tab ${i}`);
      if (back[back.length - 1] !== now.id) back.push(now.id);
    }
    const from = order.indexOf(back[0]);
    assert.deepEqual(back, order.slice(from - back.length + 1, from + 1).reverse());
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('cards far down the list come in at once, not after their place in it', async () => {
  const b = await open(4500);
  const { page } = b;
  try {
    await page.evaluate(() => {
      const el = window.__scroller();
      el.scrollTop = el.scrollHeight;
    });
    await page.waitForTimeout(1000);
    const opacities = await page.evaluate(() =>
      [...document.querySelectorAll('[data-row-key] > div')].map(
        (d) => getComputedStyle(d).opacity,
      ),
    );
    assert.ok(opacities.length > 0);
    assert.deepEqual(
      opacities.filter((o) => o !== '1'),
      [],
    );
    // The oldest entry is the last card, over the day-summary opener.
    const last = await page.getByTestId('entry-card').last().getAttribute('data-entry-id');
    assert.equal(last, liveEntries(NOW, 4500).at(-1).id);
    await page.getByRole('button', { name: 'Synchronizuj Wybrany Dzień' }).waitFor();
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
