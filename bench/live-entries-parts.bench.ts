// The page's cost of one change of the live entries inside the desktop
// program, where they are kept one part per hour of their start beside an
// order part: 100 live entries (one day) against 4,500 (15 days of 300 left
// open), and 4,500 whose order is as scattered as it can be (every entry in
// a run of its own), the order part's worst case. Each store change includes
// the action itself and the planning of the parts; the sizes of what is sent
// are printed once.
import { bench, describe } from 'vitest';
import { createAppStore } from '../page/store/app-store';
import type { PartWrite } from '../page/store/document-parts';
import type { HostStoreApi } from '../page/store/host-persistence';
import type { TimeEntry } from '../page/store/records';

function entry(day: number, i: number): TimeEntry {
  const start = Date.UTC(2024, 0, 20, 7) - day * 86_400_000 + i * 120_000;
  return {
    id: `t_${day}_${i.toString(36)}abcdefg`,
    startTime: new Date(start).toISOString(),
    endTime: new Date(start + 90_000).toISOString(),
    durationMinutes: 1 + (i % 7),
    application: i % 3 ? 'Visual Studio Code' : 'Google Chrome',
    windowTitle: `Projekt ${i % 11} — plik-${i}.tsx — Ostrev`,
    category: i % 3 ? 'development' : 'research',
    status: 'active',
    isBillable: i % 5 !== 0,
    userVerified: i % 2 === 0,
  };
}

/** Newest first, as tracking leaves them. */
function openDays(days: number, perDay: number): TimeEntry[] {
  const list: TimeEntry[] = [];
  for (let d = 0; d < days; d++) for (let i = perDay - 1; i >= 0; i--) list.push(entry(d, i));
  return list;
}

/** No two neighbours from one hour: the order part holds one run per entry. */
function scattered(list: TimeEntry[]): TimeEntry[] {
  const half = list.length >> 1;
  return list.slice(0, half).flatMap((e, i) => [e, list[half + i]!]);
}

function host(): HostStoreApi & { sent: number[] } {
  return {
    sent: [],
    read: () => ({ state: 'ready', keptAside: null, problem: '', noSpace: false, parts: [] }),
    write(change: PartWrite) {
      this.sent.push(JSON.stringify(change).length);
      return Promise.resolve();
    },
  };
}

const cases: [string, TimeEntry[]][] = [
  ['100 live entries', openDays(1, 100)],
  ['4,500 live entries', openDays(15, 300)],
  ['4,500 live entries, scattered order', scattered(openDays(15, 300))],
];

for (const [name, entries] of cases) {
  describe(name, () => {
    const h = host();
    const { store } = createAppStore(null, h);
    // The same actions with nothing stored: what the action itself costs.
    const { store: bare } = createAppStore(null);
    store.setState({ entries });
    bare.setState({ entries });
    const ids = entries.map((e) => e.id);
    let n = 0;
    let flag = false;

    h.sent = [];
    store.getState().updateEntryBillable(ids[1]!, false);
    store.getState().setEntries((list) => [entry(-1, 0), ...list]);
    const [billable, tracked] = h.sent.map((chars) => `${(chars / 1000).toFixed(1)} k`);
    console.log(
      `${name}: sent for a Billable switch ${billable}, for a tracked entry ${tracked} characters`,
    );

    for (const [label, s] of [
      ['stored in parts', store],
      ['nothing stored', bare],
    ] as const) {
      bench(`${name}, ${label}: a Billable switch`, () => {
        s.getState().updateEntryBillable(ids[(n++ * 37) % ids.length]!, (flag = !flag));
      });
      bench(`${name}, ${label}: a tracked entry in front`, () => {
        // Put in front of the list as it is; once in 300 changes the list starts over.
        s.getState().setEntries((list) =>
          n++ % 300 === 0 ? entries : [entry(-1, n % 300), ...list],
        );
      });
    }
  });
}
