// The page's cost of one entry change with a year of history (250 archived
// days of 300 entries): inside the desktop program, where only the changed
// part goes to the host, against the whole-document write to local storage.
import { bench, describe } from 'vitest';
import { createAppStore } from '../page/store/app-store';
import type { PartWrite } from '../page/store/document-parts';
import type { HostStoreApi } from '../page/store/host-persistence';
import type { KeyValueStorage } from '../page/store/persistence';
import type { SyncedReport, TimeEntry } from '../page/store/records';

function entry(day: number, i: number): TimeEntry {
  const start = Date.UTC(2024, 0, 1) + day * 86_400_000 + i * 120_000;
  return {
    id: `t_${start}_${i.toString(36)}abcdefg`,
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

const year: SyncedReport[] = Array.from({ length: 250 }, (_, day) => {
  const entries = Array.from({ length: 300 }, (_, i) => entry(day, i));
  return {
    date: new Date(Date.UTC(2024, 0, 1) + day * 86_400_000 + 16 * 3_600_000).toISOString(),
    totalSeconds: entries.reduce((s, e) => s + e.durationMinutes * 60, 0),
    estimatedEarnings: 1234.5,
    entries,
  };
});

/** The host's side: the request's text is made (as the bridge sends it) and answered. */
function host(): HostStoreApi & { chars: number } {
  return {
    chars: 0,
    read: () => ({ state: 'ready', keptAside: null, problem: '', noSpace: false, parts: [] }),
    write(change: PartWrite) {
      this.chars += JSON.stringify(change).length;
      return Promise.resolve();
    },
  };
}

/** Local storage needs the value as one flat text: reading a character makes it flat. */
function localStorageLike(): KeyValueStorage {
  const data = new Map<string, string>();
  return {
    getItem: (k) => data.get(k) ?? null,
    setItem(k, v) {
      void v.charCodeAt(v.length >> 1);
      data.set(k, v);
    },
    removeItem: (k) => void data.delete(k),
  };
}

function withYear(store: ReturnType<typeof createAppStore>['store']) {
  store.setState({
    syncedReports: year,
    entries: Array.from({ length: 50 }, (_, i) => entry(400, i)),
  });
  return store.getState();
}

describe('one entry change with a year of history', () => {
  const inHost = withYear(createAppStore(null, host()).store);
  const inBrowser = withYear(createAppStore(localStorageLike()).store);
  let n = 0;

  bench('desktop program: the changed part to the host', () => {
    inHost.setEntries((list) => [entry(401, n++), ...list.slice(0, 50)]);
  });

  bench(
    'plain browser: the whole document to local storage',
    () => {
      inBrowser.setEntries((list) => [entry(401, n++), ...list.slice(0, 50)]);
    },
    { time: 2000 },
  );

  bench('desktop program: an archived entry marked billable (that day only)', () => {
    inHost.updateEntryBillable(year[100]!.entries[7]!.id, n++ % 2 === 0);
  });
});
