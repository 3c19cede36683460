// An in-memory stand-in for local storage, with an optional quota in UTF-16
// code units (keys and values counted, as browsers do) to provoke full storage.
import type { KeyValueStorage } from '../store/persistence';

export interface MemoryStorage extends KeyValueStorage {
  readonly data: Map<string, string>;
  /** Number of successful setItem calls. */
  writes: number;
  quota: number;
  clear(): void;
}

function quotaError(): Error {
  const e = new Error('The quota has been exceeded.');
  e.name = 'QuotaExceededError';
  return e;
}

export function createMemoryStorage(
  initial: Record<string, string> = {},
  quota = Infinity,
): MemoryStorage {
  const data = new Map(Object.entries(initial));
  const used = () => {
    let n = 0;
    for (const [k, v] of data) n += k.length + v.length;
    return n;
  };
  const storage: MemoryStorage = {
    data,
    writes: 0,
    quota,
    getItem: (key) => data.get(key) ?? null,
    setItem(key, value) {
      const old = data.get(key);
      const next =
        used() - (old === undefined ? 0 : key.length + old.length) + key.length + value.length;
      if (next > storage.quota) throw quotaError();
      data.set(key, String(value));
      storage.writes += 1;
    },
    removeItem: (key) => void data.delete(key),
    clear: () => data.clear(),
  };
  return storage;
}
