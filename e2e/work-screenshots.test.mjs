// Screenshots of the work views with a busy week, in both themes at 1280 and
// 1024 px, for looking at; each is also checked for sideways overflow.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, screenshot, settled } from './harness.mjs';
import { BUSY_NOW, busyDocument } from './work-busy.mjs';
import { openWorkView } from './work-fixtures.mjs';

async function noSidewaysOverflow(page, name) {
  const wide = await page.evaluate(
    () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
  );
  assert.equal(wide, 0, `${name} overflows sideways`);
}

const VIEWS = (process.env.WORK_SHOT_VIEWS || 'projects,timesheet,calendar').split(',');

for (const width of [1280, 1024]) {
  for (const theme of ['light', 'dark']) {
    test(`work views at ${width} px, ${theme}`, async () => {
      const b = await launch({ viewport: { width, height: 900 } });
      try {
        const doc = busyDocument({ isDarkMode: theme === 'dark' });
        for (const [i, id] of VIEWS.entries()) {
          if (i === 0) await openWorkView(b, id, doc, { time: BUSY_NOW });
          else {
            await b.page.locator(`[data-testid=sidebar] [data-view="${id}"]`).click();
            await b.page.locator(`[data-testid=view][data-view="${id}"]`).waitFor();
          }
          await settled(b.page);
          const tag = `work-${id}-${width}-${theme}`;
          await noSidewaysOverflow(b.page, tag);
          await screenshot(b.page, tag);
          if (id === 'projects') {
            await b.page.getByRole('button', { name: 'Nowy Projekt' }).click();
            await settled(b.page);
            await screenshot(b.page, `${tag}-editor`);
            await b.page.getByRole('button', { name: 'Anuluj' }).click();
          }
          if (id === 'calendar') {
            await b.page
              .getByTestId('calendar-cell')
              .filter({ hasText: 'aktywności' })
              .first()
              .click();
            await b.page.getByTestId('day-block').first().click();
            await settled(b.page);
            await screenshot(b.page, `${tag}-drawer`);
            await b.page.keyboard.press('Escape');
          }
        }
        assert.deepEqual(b.errors, []);
      } finally {
        await b.close();
      }
    });
  }
}
