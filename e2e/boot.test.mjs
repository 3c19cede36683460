import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';

test('the page boots without uncaught errors and sees the shell', async () => {
  const b = await launch();
  try {
    await b.page.goto(b.url);
    await b.page.waitForLoadState('load');
    assert.equal(await b.page.evaluate(() => typeof window.__OSTREV_SHELL__), 'object');
    const reply = await b.page.evaluate(() =>
      window.__OSTREV_SHELL__.invoke('nope').catch((e) => e),
    );
    assert.equal(reply, 'command nope not found');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
