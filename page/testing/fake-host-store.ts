// A stand-in for the desktop host's store of the page's document: parts kept
// in memory, each write applied whole (or refused whole) when it is answered.
import type { HostPart, PartWrite } from '../store/document-parts';
import type { HostStoreApi, PlaceRange } from '../store/host-persistence';

export interface FakeHostStore extends HostStoreApi {
  parts: Map<string, { place: number; body: string }>;
  writes: PartWrite[];
  /** The host's start-up state and notes. */
  answer: {
    state: string;
    keptAside: string | null;
    problem: string;
    noSpace: boolean;
    noAccess: boolean;
  };
  /** When set, the next writes are refused with this text. */
  refuseWith: string | null;
  /** The parts as the host hands them over: by place, then name. */
  list(): HostPart[];
  /** The later reads asked for, in order. */
  reads: { prefix: string; places: PlaceRange | undefined }[];
}

export function createFakeHostStore(parts: HostPart[] = []): FakeHostStore {
  const fake: FakeHostStore = {
    parts: new Map(parts.map(([name, place, body]) => [name, { place, body }])),
    writes: [],
    reads: [],
    answer: { state: 'ready', keptAside: null, problem: '', noSpace: false, noAccess: false },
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

export interface DeferredArchive {
  /** Answers the pending reads of held-back parts with what the store holds now, and every later one. */
  release(): Promise<void>;
  /** Refuses the pending reads of held-back parts. */
  refuse(reason: string): Promise<void>;
}

/**
 * The host as the desktop program is: parts named so are held back from the
 * start-up read, and handed over later as the answer's bytes (as the shell
 * does) or, with `as` "json", as the parsed answer (as an older shell does).
 */
export function holdBackParts(
  fake: FakeHostStore,
  as: 'bytes' | 'json' = 'bytes',
): DeferredArchive {
  const pending: {
    prefix: string;
    places: PlaceRange | undefined;
    resolve(v: unknown): void;
    reject(e: unknown): void;
  }[] = [];
  fake.read = (holdBack?: string) => {
    const all = fake.list();
    if (holdBack === undefined) return { ...fake.answer, parts: all };
    return {
      ...fake.answer,
      parts: all.filter(([name]) => !name.startsWith(holdBack)),
      heldBack: all.filter(([name]) => name.startsWith(holdBack)).map(([n, place]) => [n, place]),
    };
  };
  // Once released, the reads asked for later are answered as they come.
  let released = false;
  const answer = (read: (typeof pending)[number]) => {
    const { from = -Infinity, to = Infinity } = read.places ?? {};
    const parts = fake.list().filter(([name]) => name.startsWith(read.prefix));
    read.resolve({
      ...fake.answer,
      parts: parts.filter(([, place]) => place >= from && place <= to),
    });
  };
  const later = (
    prefix: string,
    places: PlaceRange | undefined,
    encode: (answer: object) => unknown,
  ) => {
    fake.reads.push({ prefix, places });
    return new Promise<never>((resolve, reject) => {
      const read = {
        prefix,
        places,
        resolve: (answer: unknown) => resolve(encode(answer as object) as never),
        reject,
      };
      if (released) setTimeout(() => answer(read), 0);
      else pending.push(read);
    });
  };
  if (as === 'json') fake.readParts = (prefix, places) => later(prefix, places, (answer) => answer);
  else {
    fake.readPartsBytes = (prefix, places) =>
      later(prefix, places, (answer) => new TextEncoder().encode(JSON.stringify(answer)).buffer);
  }
  const settle = () => new Promise((r) => setTimeout(r, 0));
  // The page may ask for the held-back parts only after its first paint.
  const asked = async () => {
    for (let i = 0; i < 200 && pending.length === 0; i++)
      await new Promise((r) => setTimeout(r, 10));
  };
  return {
    async release() {
      await asked();
      released = true;
      for (const read of pending.splice(0)) answer(read);
      await settle();
    },
    async refuse(reason) {
      await asked();
      for (const read of pending.splice(0)) read.reject(reason);
      await settle();
    },
  };
}
