// The endless animations of the timeline (the header's tracking dot, the live
// card's ping and pulsing marker): held frames on one shared clock, each on a
// layer of its own, stopped while another window is the active one and behind
// a whole-window dialog, which blurs the window only once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './harness.mjs';
import { frontWindow } from './shell-helpers.mjs';
import { openAsReturningUser } from './fixtures.mjs';

/** What the page's endless animations are doing now. */
function endless(page) {
  return page.evaluate(() =>
    document
      .getAnimations()
      .filter((a) => a.effect?.getTiming().iterations === Infinity)
      .map((a) => {
        const el = a.effect.target;
        return {
          name: a.animationName,
          startTime: a.startTime,
          playState: a.playState,
          where: el.closest('header')
            ? 'header'
            : el.closest('[data-testid=timeline]')
              ? 'timeline'
              : '?',
          willChange: getComputedStyle(el).willChange,
          timing: getComputedStyle(el).animationTimingFunction,
        };
      })
      .sort((x, y) => (x.where + x.name).localeCompare(y.where + y.name)),
  );
}

const noneRunning = () =>
  !document.getAnimations().some((a) => a.effect?.getTiming().iterations === Infinity);

/** As the engine reports another program's window activated (or this one again). */
function setWindowActive(page, active) {
  return page.evaluate((on) => {
    document.hasFocus = () => on;
    window.dispatchEvent(new Event(on ? 'focus' : 'blur'));
  }, active);
}

/** What is blurred, and what is left out, while a whole-window dialog is open. */
function dialogLayers(page) {
  return page.evaluate(() => {
    const style = (el) => getComputedStyle(el);
    const frame = document.querySelector('[data-testid=deep-work-dialog]');
    return {
      // The window behind fades into its blur: only that it is blurred matters.
      content: style(document.querySelector('[data-testid=main-area]')).filter.startsWith('blur('),
      backdrop: style(frame.firstElementChild).backdropFilter,
      panel: style(frame.querySelector('[role=dialog]')).backdropFilter,
      ticking: ['day-clock', 'live-duration', 'stat-total'].map(
        (id) => style(document.querySelector(`[data-testid=${id}]`)).visibility,
      ),
    };
  });
}

test('the endless animations share one clock, hold their frames and stop behind a dialog', async () => {
  const b = await launch();
  const { page } = b;
  try {
    await openAsReturningUser(b);
    await frontWindow(page, 'Code', 'main.ts');
    await page.getByTestId('live-card').waitFor({ timeout: 30_000 });
    const running = async () => {
      await page.waitForFunction(
        () => document.getAnimations().filter((a) => a.startTime === 0).length === 3,
        null,
        { timeout: 30_000 },
      );
      return endless(page);
    };

    const shown = await running();
    assert.deepEqual(
      shown.map((a) => [a.where, a.name, a.startTime, a.playState, a.timing]),
      [
        ['header', 'ping', 0, 'running', 'steps(1)'],
        ['timeline', 'ping', 0, 'running', 'steps(1)'],
        ['timeline', 'pulse', 0, 'running', 'steps(1)'],
      ],
    );
    for (const a of shown) assert.match(a.willChange, /transform/);

    await setWindowActive(page, false);
    await page.waitForFunction(noneRunning, null, { timeout: 30_000 });
    await setWindowActive(page, true);
    assert.deepEqual(
      (await running()).map((a) => [a.where, a.name, a.startTime]),
      shown.map((a) => [a.where, a.name, a.startTime]),
    );

    await page.getByTestId('focus-pill').click();
    await page.getByRole('dialog').waitFor();
    await page.waitForFunction(noneRunning, null, { timeout: 30_000 });
    assert.deepEqual(await dialogLayers(page), {
      content: true,
      backdrop: 'none',
      panel: 'none',
      ticking: ['hidden', 'hidden', 'hidden'],
    });

    await page.keyboard.press('Escape');
    await page.getByRole('dialog').waitFor({ state: 'detached' });
    // Started again when the dialog closed, on the same clock, the figures shown again.
    assert.deepEqual(
      (await running()).map((a) => [a.where, a.name, a.startTime]),
      shown.map((a) => [a.where, a.name, a.startTime]),
    );
    assert.equal(
      await page.evaluate(
        () => getComputedStyle(document.querySelector('[data-testid=day-clock]')).visibility,
      ),
      'visible',
    );
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
