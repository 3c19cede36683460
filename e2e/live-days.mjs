// Days left open: live entries of several local days, 300 a day as a busy
// user makes them, for the browser tests and benchmarks of a long live list.
import { historyFixtures, documentOf } from './analytics-helpers.mjs';

const { dayOfEntries, HISTORY_PROJECTS } = await historyFixtures();
export { HISTORY_PROJECTS };

/**
 * `count` live entries ending today, `perDay` to a local day, newest first as
 * the store keeps them; ids are unique across the days.
 */
export function liveEntries(now, count, perDay = 300) {
  const out = [];
  for (let back = 0; out.length < count; back++) {
    const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() - back);
    out.push(...dayOfEntries(day, Math.min(perDay, count - out.length), back * 13));
  }
  return out;
}

/** The stored document of a user with these live entries and no archive. */
export function liveDocument(now, count, fields = {}) {
  return documentOf({ entries: liveEntries(now, count), projects: HISTORY_PROJECTS, ...fields });
}
