// A stand-in for the desktop host's store of the page's document: parts kept
// in memory, each write applied whole (or refused whole) when it is answered.
import type { HostPart, PartWrite } from '../store/document-parts';
import type { HostStoreApi } from '../store/host-persistence';

export interface FakeHostStore extends HostStoreApi {
  parts: Map<string, { place: number; body: string }>;
  writes: PartWrite[];
  /** The host's start-up state and notes. */
  answer: { state: string; keptAside: string | null; problem: string; noSpace: boolean };
  /** When set, the next writes are refused with this text. */
  refuseWith: string | null;
  /** The parts as the host hands them over: by place, then name. */
  list(): HostPart[];
}

export function createFakeHostStore(parts: HostPart[] = []): FakeHostStore {
  const fake: FakeHostStore = {
    parts: new Map(parts.map(([name, place, body]) => [name, { place, body }])),
    writes: [],
    answer: { state: 'ready', keptAside: null, problem: '', noSpace: false },
    refuseWith: null,
    list() {
      return [...fake.parts]
        .map(([name, p]): HostPart => [name, p.place, p.body])
        .sort((a, b) => a[1] - b[1] || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
    },
    read() {
      return { ...fake.answer, parts: fake.list() };
    },
    async write(change) {
      fake.writes.push(change);
      await Promise.resolve();
      if (fake.refuseWith !== null) throw fake.refuseWith;
      if (change.clear) fake.parts.clear();
      for (const name of change.remove) fake.parts.delete(name);
      for (const p of change.put) fake.parts.set(p.name, { place: p.place, body: p.body });
    },
  };
  return fake;
}
