// The timeline while the tracker works: the fake shell answers with the window
// the test puts in front, the fake clock drives the engine, and what the user
// did on the list (an opened cluster, a click just after coming back to the
// program, an accepted card) must survive the entries the engine writes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { frontInPage, seedFirstStart } from './fixtures.mjs';
import { busyDocument } from './work-busy.mjs';

const START = Date.UTC(2025, 2, 7, 8, 0, 0);
const OWN = ['qtwebengineprocess', 'OSTREV'];
const A = ['Code', 'a.ts — sklep'];
const B = ['Code', 'b.ts — sklep'];

/** The window in front for this many seconds of the page's clock. */
async function inFront(page, [application, title], seconds) {
  await page.evaluate((w) => (window.__front = w), [application, title]);
  await page.clock.runFor(seconds * 1000);
}

const cluster = (page) => page.getByTestId('cluster-card');
const clusterState = (page) =>
  cluster(page).evaluate((c) => ({
    open: c.querySelector('details').open,
    // Set on the card the user opened: a card built afresh lacks it.
    same: c.dataset.opened === 'yes',
  }));

test('an opened cluster stays open, and a click just after coming back stands, while the engine writes entries', async () => {
  const b = await launch({ viewport: { width: 1024, height: 800 } });
  try {
    await seedFirstStart(b.context, { 'ostrev-saved-email': 'anna@example.com' });
    await b.context.addInitScript(frontInPage);
    await b.page.clock.install({ time: START });
    await b.page.clock.pauseAt(START + 1000);
    await b.page.goto(b.url);
    await b.page.waitForFunction(() => window.__ostrevFakeShell.engineListening === true);

    // Two windows of one kind of work, then the program itself: one cluster.
    await inFront(b.page, A, 40);
    await inFront(b.page, B, 60);
    await inFront(b.page, OWN, 4);
    const firstId = await cluster(b.page).getAttribute('data-cluster-id');
    await cluster(b.page).getByText('Pokaż 2 składowych').click();
    await cluster(b.page).evaluate((c) => (c.dataset.opened = 'yes'));
    assert.deepEqual(await clusterState(b.page), { open: true, same: true });

    // Back to the cluster's oldest window: its entry absorbs the new stretch
    // and moves to the front, so the cluster's first member changes.
    await inFront(b.page, A, 40);
    await inFront(b.page, OWN, 4);
    assert.notEqual(await cluster(b.page).getAttribute('data-cluster-id'), firstId);
    assert.deepEqual(await clusterState(b.page), { open: true, same: true });

    // Closed, away in the other window, and opened by the first click after
    // coming back, before the engine has noticed the return.
    await cluster(b.page).getByText('Pokaż 2 składowych').click();
    assert.deepEqual(await clusterState(b.page), { open: false, same: true });
    await inFront(b.page, B, 40);
    await b.page.evaluate((w) => (window.__front = w), OWN);
    await cluster(b.page).getByText('Pokaż 2 składowych').click();
    await b.page.clock.runFor(4000);
    assert.equal(await b.page.getByTestId('cluster-member').count(), 2);
    assert.deepEqual(await clusterState(b.page), { open: true, same: true });
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('accepting a card keeps its height and the cards below in place, at 1024 × 800 and maximised', async () => {
  for (const viewport of [
    { width: 1024, height: 800 },
    { width: 1920, height: 1080 },
  ]) {
    const b = await launch({ viewport });
    try {
      const doc = busyDocument();
      doc.state.entries = doc.state.entries.map((e) => ({ ...e, userVerified: false }));
      await seedFirstStart(b.context, {
        'ostrev-saved-email': 'anna@example.com',
        'ostrev-storage': JSON.stringify(doc),
      });
      await b.page.goto(b.url);
      await b.page.getByTestId('timeline-view').waitFor();
      // Every entry on its own card.
      await b.page.getByText('Work Clusters').click();
      const cards = b.page.getByTestId('entry-card');
      const count = Math.min(await cards.count(), 6);
      assert.ok(count >= 4, `${count} cards`);
      for (let i = 0; i < count; i++) {
        const card = cards.nth(i);
        await card.scrollIntoViewIfNeeded();
        const boxes = () =>
          card.evaluate((c) => {
            const row = c.closest('[data-testid=timeline-row]');
            const below = row.closest('[data-row-key]').nextElementSibling;
            return {
              height: c.getBoundingClientRect().height,
              below: below
                ? below.getBoundingClientRect().top - row.getBoundingClientRect().top
                : 0,
            };
          });
        const before = await boxes();
        await card.getByRole('button', { name: 'Zaakceptuj' }).click();
        await card.getByText('Zweryfikowane').waitFor();
        assert.deepEqual(await boxes(), before, `card ${i} at ${viewport.width} px`);
      }
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  }
});
