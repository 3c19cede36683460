// A first day in the built page: today's figures after a restart, and a start
// behind a network that accepts requests and never answers them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { eventually, launch } from './harness.mjs';
import { codeEntry } from './fixtures.mjs';
import {
  blockOutsideHosts,
  returningUser,
  seedStorage,
  storedDocument,
  view,
} from './shell-helpers.mjs';

/** An entry that started `minutesAfterMidnight` into today, local time. */
function todayEntry(id, minutesAfterMidnight, durationMinutes, isBillable) {
  const start = new Date();
  start.setHours(0, minutesAfterMidnight, 0, 0);
  const end = new Date(start.getTime() + durationMinutes * 60_000);
  return codeEntry({
    id,
    startTime: start.toISOString(),
    endTime: end.toISOString(),
    durationMinutes,
    isBillable,
  });
}

test('after a restart today’s figures are the sum of today’s listed entries', async () => {
  const b = await launch();
  try {
    const entries = [todayEntry('t_1', 1, 60, true), todayEntry('t_2', 70, 30, false)];
    await blockOutsideHosts(b.context);
    await seedStorage(
      b.page,
      returningUser(undefined, {
        'ostrev-storage': storedDocument({ entries, hourlyRate: 100, currency: 'PLN' }),
      }),
    );
    for (const round of ['first start', 'after a reload']) {
      if (round === 'first start') await b.page.goto(b.url);
      else await b.page.reload();
      await view(b.page, 'timeline').waitFor();
      const text = (id) => b.page.getByTestId(id).textContent();
      // No window is in front (the fake host answers with an error), so nothing ticks.
      await eventually(() => text('stat-total'), '01:30:00', `today's total, ${round}`);
      assert.equal(await text('day-clock'), '01:30:00', round);
      assert.match(await text('stat-billable'), /^67% BILLABLE/, round);
      assert.match(await text('stat-earnings'), /150[,.]00/, round);
    }
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('outside font services that never answer do not hold up the first paint', async () => {
  const b = await launch();
  try {
    const pending = [];
    // Accepted and never answered, as behind a network that swallows requests.
    await b.context.route(/^https?:\/\/(?!127\.0\.0\.1[:/])/, (route) => {
      pending.push(route.request().url());
    });
    await seedStorage(b.page, returningUser());
    const started = Date.now();
    await b.page.goto(b.url, { waitUntil: 'commit' });
    await view(b.page, 'timeline').waitFor({ timeout: 30_000 });
    const shownAfter = Date.now() - started;
    assert.ok(
      pending.some((u) => u.includes('fonts.googleapis.com')) &&
        pending.some((u) => u.includes('api.fontshare.com')),
      `the font sheets were asked for: ${pending.join(', ')}`,
    );
    // The frame with the view may reach the screen a moment after its elements exist.
    await b.page.waitForFunction(
      () => performance.getEntriesByName('first-contentful-paint').length === 1,
      null,
      { polling: 100, timeout: 30_000 },
    );
    const painted = await b.page.evaluate(() =>
      performance.getEntriesByName('first-contentful-paint').map((e) => e.startTime),
    );
    assert.ok(pending.length >= 2, 'painted while the font sheets are unanswered');
    // The sheets would hold the page for as long as the network stays silent;
    // the bound only says "not that", with room for a loaded machine.
    assert.ok(shownAfter < 20_000, `shown after ${shownAfter} ms`);
    console.log(
      `timeline shown after ${shownAfter} ms, first paint at ${Math.round(painted[0])} ms`,
    );
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
