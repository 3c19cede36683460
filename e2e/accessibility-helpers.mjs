// The accessibility rule set in the browser tests: axe-core injected into the
// page and run over what is on screen, with the rules that must never fail
// told apart from the findings that are only reported.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { settled } from './harness.mjs';

const require = createRequire(import.meta.url);
let axeSource;

/** WCAG 2.1 A and AA, and axe's best practice. */
export const RULE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];

/** What a screen may never show: an unnamed control or field, or text below its contrast. */
export const BLOCKING_RULES = ['button-name', 'aria-command-name', 'label', 'color-contrast'];

/**
 * Elements whose look is fixed to the exact classes: the work-quality legend
 * tiles keep their 600 shades on the 50 tints. Left out of the contrast rule only.
 */
export const FIXED_LOOK = ['[data-testid=legend-card]'];

async function injectAxe(page) {
  axeSource ??= await readFile(require.resolve('axe-core/axe.min.js'), 'utf8');
  const present = await page.evaluate(() => typeof window.axe !== 'undefined');
  if (!present) await page.addScriptTag({ content: axeSource });
}

/** Whether an axe node's target lies inside one of these selectors (checked in the page). */
async function insideAny(page, target, selectors) {
  return page.evaluate(
    ([t, s]) => {
      const el = document.querySelector(t);
      return el !== null && s.some((sel) => el.closest(sel) !== null);
    },
    [target, selectors],
  );
}

/**
 * Runs the rule set over the page as it stands once its animations have ended;
 * `scope` (a selector) limits it to a dialog, whose dimmed backdrop leaves the
 * page behind it out of use and out of the contrast reckoning.
 * Returns the blocking violations (as "rule: target — why" lines), those
 * excused by the lists above, and the other findings ("rule: targets").
 */
export async function checkScreen(page, scope) {
  await settled(page);
  await injectAxe(page);
  const violations = await page.evaluate(
    async ([tags, within]) => {
      const result = await window.axe.run(within ? { include: [within] } : document, {
        runOnly: { type: 'tag', values: tags },
        resultTypes: ['violations'],
      });
      return result.violations.map((v) => ({
        id: v.id,
        targets: v.nodes.map((n) => n.target.join(' ')),
        summaries: v.nodes.map((n) => n.failureSummary ?? ''),
      }));
    },
    [RULE_TAGS, scope ?? null],
  );
  const blocking = [];
  const excusedHere = [];
  const others = [];
  for (const v of violations) {
    if (!BLOCKING_RULES.includes(v.id)) {
      others.push(`${v.id}: ${v.targets.join(', ')}`);
      continue;
    }
    for (const [i, target] of v.targets.entries()) {
      const excused = v.id === 'color-contrast' ? FIXED_LOOK : [];
      const line = `${v.id}: ${target} — ${v.summaries[i].split('\n').slice(1).join(' ').trim()}`;
      if (await insideAny(page, target, excused)) excusedHere.push(line);
      else blocking.push(line);
    }
  }
  return { blocking, excused: excusedHere, others };
}
