// Cost of store changes with their writes of the stored document, with an
// empty history and with a year of it (250 archived days of 300 entries).
import { bench, describe } from 'vitest';
import { createAppStore } from '../page/store/app-store';
import type { KeyValueStorage } from '../page/store/persistence';
import type { SyncedReport, TimeEntry } from '../page/store/records';

/**
 * Stands in for the browser's local storage, which needs every value it is
 * given as one flat text to copy it: reading a character makes it flat here too.
 */
function copyingStorage(): KeyValueStorage & { bytes: number } {
  const data = new Map<string, string>();
  return {
    bytes: 0,
    getItem: (k) => data.get(k) ?? null,
    setItem(k, v) {
      this.bytes += v.length + (v.charCodeAt(v.length >> 1) & 0);
      data.set(k, v);
    },
    removeItem: (k) => void data.delete(k),
  };
}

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
    ...(i % 4 ? { projectId: `p_${i % 4}` } : {}),
  };
}

function yearOfHistory(): SyncedReport[] {
  return Array.from({ length: 250 }, (_, day) => {
    const entries = Array.from({ length: 300 }, (_, i) => entry(day, i));
    return {
      date: new Date(Date.UTC(2024, 0, 1) + day * 86_400_000 + 16 * 3_600_000).toISOString(),
      totalSeconds: entries.reduce((s, e) => s + e.durationMinutes * 60, 0),
      estimatedEarnings: 1234.5,
      entries,
    };
  });
}

/** Keeps what it is given as it is, so only the store's own work is measured. */
function keepingStorage(): KeyValueStorage {
  const data = new Map<string, string>();
  return {
    getItem: (k) => data.get(k) ?? null,
    setItem: (k, v) => void data.set(k, v),
    removeItem: (k) => void data.delete(k),
  };
}

function storeWith(history: SyncedReport[], storage: KeyValueStorage) {
  const { store } = createAppStore(storage);
  store.setState({
    syncedReports: history,
    entries: Array.from({ length: 50 }, (_, i) => entry(400, i)),
    activeEvent: {
      application: 'Code',
      windowTitle: 'main.ts',
      category: 'development',
      startTime: new Date(),
      durationSeconds: 0,
    },
  });
  return store;
}

for (const name of ['empty', 'year'] as const) {
  describe(`${name} history`, () => {
    const history = name === 'year' ? yearOfHistory() : [];
    const store = storeWith(history, copyingStorage());
    const a = store.getState();
    const own = storeWith(history, keepingStorage()).getState();
    let n = 0;

    bench(`tick (${name})`, () => {
      // The engine's tick: two changes of unpersisted fields.
      a.setActiveEvent((ev) => (ev ? { ...ev, durationSeconds: ev.durationSeconds + 1 } : ev));
      a.setTotalSecondsToday((t) => t + 1);
    });

    bench(
      `entry added (${name})`,
      () => {
        a.setEntries((list) => [entry(401, n++), ...list.slice(0, 50)]);
      },
      { time: 2000 },
    );

    bench(`entry added, store's own work without the storage copy (${name})`, () => {
      own.setEntries((list) => [entry(401, n++), ...list.slice(0, 50)]);
    });

    bench(
      `whole document serialised, for reference (${name})`,
      () => {
        const st = store.getState();
        JSON.stringify({
          state: {
            entries: st.entries,
            projects: st.projects,
            clients: st.clients,
            invoices: st.invoices,
            rules: st.rules,
            syncedReports: st.syncedReports,
            currency: st.currency,
            bossEmail: st.bossEmail,
            hourlyRate: st.hourlyRate,
            isDarkMode: st.isDarkMode,
            backupDirectory: st.backupDirectory,
          },
          version: 0,
        });
      },
      { time: 2000 },
    );
  });
}
