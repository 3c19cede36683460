// The stored document inside the desktop program: read from the host's store
// once before anything is shown, then one host request per change carrying
// only the parts that changed, answered once they are on disk.
import type { StoreApi } from 'zustand';
import type { PlaceRange } from '../shell/host';
import {
  DocumentWriter,
  STORAGE_KEY,
  failureKind,
  keepUnreadableAside,
  readStoredDocument,
  type KeyValueStorage,
  type Persistence,
} from './persistence';
import {
  ASIDE_PREFIX,
  DOCUMENT_PART,
  PartPlanner,
  REPORT_PREFIX,
  entryPlannerFor,
  isStoredPart,
  joinParts,
  readParts,
  type HostPart,
  type PartWrite,
} from './document-parts';
import { ArchiveGate } from './archive-gate';
import { readPartsAnswer } from './parts-answer';
import { reportEntryIds } from './record-ops';
import { persistenceStatus, type StartNotice } from './persistence-status';
import type { SyncedReport } from './records';
import { PERSISTED_FIELDS } from './store-fields';
import type { AppFields, AppState } from './store-types';
import { toTimeText } from './time-text';

export type { PlaceRange };

export interface HostStoreApi {
  /**
   * The host's start-up answer, synchronously; throws a plain string. With
   * `holdBack` the parts so named are only listed (`heldBack`).
   */
  read(holdBack?: string): unknown;
  /**
   * The parts whose names start with `prefix`, read without blocking the page;
   * with `places`, only those placed within them.
   */
  readParts?(prefix: string, places?: PlaceRange): Promise<unknown>;
  /** The same read as the answer's UTF-8 bytes, to be taken apart a few parts at a time. */
  readPartsBytes?(prefix: string, places?: PlaceRange): Promise<ArrayBuffer>;
  /** Resolves once the change is committed; rejects with the host's text. */
  write(change: PartWrite): Promise<void>;
}

interface HostAnswer {
  state: 'ready' | 'read-only' | 'unavailable';
  keptAside: string | null;
  problem: string;
  noSpace: boolean;
  noAccess: boolean;
  parts: HostPart[];
  /** Parts listed by name and place only, to be read after the first paint. */
  heldBack: [name: string, place: number][];
}

function asAnswer(raw: unknown): HostAnswer | null {
  const a = raw as Partial<HostAnswer> | null;
  if (typeof a !== 'object' || a === null || !Array.isArray(a.parts)) return null;
  const parts = a.parts.filter(
    (p): p is HostPart =>
      Array.isArray(p) &&
      typeof p[0] === 'string' &&
      typeof p[1] === 'number' &&
      typeof p[2] === 'string',
  );
  const state = a.state === 'ready' || a.state === 'read-only' ? a.state : 'unavailable';
  const heldBack = (Array.isArray(a.heldBack) ? a.heldBack : []).filter(
    (p): p is [string, number] =>
      Array.isArray(p) && typeof p[0] === 'string' && typeof p[1] === 'number',
  );
  return {
    state,
    keptAside: typeof a.keptAside === 'string' ? a.keptAside : null,
    problem: typeof a.problem === 'string' ? a.problem : '',
    noSpace: a.noSpace === true,
    noAccess: a.noAccess === true,
    parts,
    heldBack,
  };
}

export interface HostInitialRead {
  state: Partial<AppFields>;
  /** False when the host's store cannot take writes this session. */
  writable: boolean;
  parts: HostPart[];
  notice: StartNotice | null;
  /** The document came from local storage: written to the host at once, then removed there. */
  migrated: boolean;
  /** A local-storage text the store cannot use, kept aside there. */
  localAside: { key: string; text: string } | null;
  /** A host document the store cannot use, kept aside in the host's store. */
  hostAside: { name: string; text: string } | null;
  /** The archived days still to be read (their parts' names and places), or empty. */
  archiveToCome: [name: string, place: number][];
}

/** The shell can read held-back parts after the first paint. */
function readsLater(host: HostStoreApi): boolean {
  return host.readParts !== undefined || host.readPartsBytes !== undefined;
}

/** Reads the host's document (or, with an empty store, the local one to take over). */
export function readHostDocument(
  host: HostStoreApi,
  local: KeyValueStorage | null,
  now = Date.now(),
): HostInitialRead {
  const base: HostInitialRead = {
    state: {},
    writable: false,
    parts: [],
    notice: null,
    migrated: false,
    localAside: null,
    hostAside: null,
    archiveToCome: [],
  };
  let answer: HostAnswer | null;
  try {
    // The archived days (most of a long history) come after the first paint.
    answer = asAnswer(readsLater(host) ? host.read(REPORT_PREFIX) : host.read());
    if (answer && answer.heldBack.length > 0 && !documentReadable(answer.parts)) {
      // A document that is kept aside is kept whole, with its archive.
      answer = asAnswer(host.read());
    }
  } catch (error) {
    console.error('The stored document could not be read from the program', error);
    answer = null;
  }
  // Unknown contents must never be written over: nothing is stored this session.
  if (!answer) return { ...base, notice: { kind: 'store-unavailable', noSpace: false } };
  if (answer.problem) console.error('The program’s stored document: ' + answer.problem);
  const notice: StartNotice | null =
    answer.state === 'read-only'
      ? { kind: 'store-read-only', noSpace: answer.noSpace, noAccess: answer.noAccess }
      : answer.state !== 'ready'
        ? { kind: 'store-unavailable', noSpace: answer.noSpace }
        : answer.keptAside
          ? { kind: 'store-kept-aside', path: answer.keptAside }
          : null;
  const read = {
    ...base,
    writable: answer.state === 'ready',
    parts: answer.parts,
    notice,
    archiveToCome: answer.heldBack,
  };
  const ours = answer.parts.filter(([name]) => isStoredPart(name));
  if (ours.length === 0 && read.archiveToCome.length === 0) {
    const fromLocal = readStoredDocument(local, now);
    if (fromLocal.unusable) return { ...read, localAside: fromLocal.unusable };
    const migrated = Object.keys(fromLocal.state).length > 0 || hasLocalDocument(local);
    return { ...read, state: fromLocal.state, migrated };
  }
  const stored = readParts(ours);
  if (stored.kind === 'loaded') return { ...read, state: stored.state };
  const text = joinParts(ours);
  const name = ASIDE_PREFIX + toTimeText(now);
  console.error(
    stored.kind === 'foreign-version'
      ? `The stored state has version ${stored.version} and cannot be migrated; starting from defaults. The stored text is kept under "${name}".`
      : `The stored state is not readable; starting from defaults. The stored text is kept under "${name}".`,
  );
  return { ...read, hostAside: { name, text: text ?? JSON.stringify(ours) } };
}

/**
 * Resolves once the page has painted (two frames on). The archive's transfer
 * shares the program's scheme with the page's own files, so only the small
 * read of its newest days is under way before the first paint, and the
 * parsing of any of it comes after.
 */
function afterNextPaint(): Promise<void> {
  if (typeof requestAnimationFrame !== 'function' || typeof document === 'undefined') {
    return Promise.resolve();
  }
  return new Promise((resolve) => {
    // Frames do not come while the page is hidden; the archive must come anyway.
    const fallback = setTimeout(resolve, 1000);
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        clearTimeout(fallback);
        setTimeout(resolve, 0);
      }),
    );
  });
}

/** The longest stretch the archive's reading keeps the page's thread. */
const PIECE_MS = 8;

/**
 * The archive is kept newest day first, and this many of its newest days are
 * read and shown first, before the rest of a long history: they hold at least
 * the last six weeks, all that the calendar, the weeks and the month of the
 * timesheet show at first. Nothing is written until all are in.
 */
export const FIRST_SHOWN_DAYS = 42;

/** The places of the archive's reads: the newest days alone first, where more are to come. */
function archiveReads(listed: [name: string, place: number][]): (PlaceRange | undefined)[] {
  const last = listed[FIRST_SHOWN_DAYS - 1];
  const next = listed[FIRST_SHOWN_DAYS];
  // Places are unique and rising; should they not be, one read cannot split them wrongly.
  if (!last || !next || last[1] >= next[1]) return [undefined];
  return [{ to: last[1] }, { from: next[1] }];
}

/** Lets input and drawing in, without the delay that nested timers get. */
function yieldToPage(): Promise<void> {
  if (typeof MessageChannel !== 'function') return new Promise((r) => setTimeout(r, 0));
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

function documentReadable(parts: HostPart[]): boolean {
  return readParts(parts.filter(([name]) => !name.startsWith(REPORT_PREFIX))).kind === 'loaded';
}

function hasLocalDocument(local: KeyValueStorage | null): boolean {
  try {
    return local?.getItem(STORAGE_KEY) != null;
  } catch {
    return false;
  }
}

/** The host's report parts, each tied to the report it was read into, where the counts agree. */
function plannerFor(writer: DocumentWriter, read: HostInitialRead, state: AppState): PartPlanner {
  const reports = read.parts.filter(([name]) => name.startsWith(REPORT_PREFIX));
  const doc = read.parts.find(([name]) => name === DOCUMENT_PART);
  const linked = !read.hostAside && reports.length === state.syncedReports.length;
  return new PartPlanner(
    writer,
    read.hostAside ? null : (doc?.[2] ?? null),
    reports.map(([, place], i) => ({ place, value: linked ? state.syncedReports[i] : undefined })),
    entryPlannerFor(read.parts, read.hostAside ? undefined : state.entries),
  );
}

export function attachHostPersistence(
  store: StoreApi<AppState>,
  host: HostStoreApi,
  local: KeyValueStorage | null,
  read: HostInitialRead,
  gate: ArchiveGate = new ArchiveGate(false),
): Persistence {
  const writer = new DocumentWriter();
  let planner = plannerFor(writer, read, store.getState());
  // Nothing is written before the archive is in: the host's parts are known only then.
  let waiting = read.archiveToCome.length > 0 && gate.waiting && readsLater(host);
  let lastTried: AppState | null = null;
  let stopped = false;
  let localAside = read.localAside;
  let hostAside = read.hostAside;
  let removeLocalAfterWrite = read.migrated;
  // Kept-aside documents outlive the full reset, as their local-storage copies do.
  const keptParts = read.parts
    .filter(([name]) => name.startsWith(ASIDE_PREFIX))
    .map(([name, place, body]) => ({ name, place, body }));
  persistenceStatus.setState({ startNotice: read.notice });

  function sameAsLastTried(state: AppState): boolean {
    if (!lastTried) return false;
    for (const key of PERSISTED_FIELDS) if (lastTried[key] !== state[key]) return false;
    return true;
  }

  function refused(error: unknown) {
    const kind = /\(no space\)/.test(String(error)) ? 'quota' : failureKind(error);
    if (persistenceStatus.getState().writeFailure !== kind) {
      console.error('Saving the application state in the program failed', error);
      persistenceStatus.setState({ writeFailure: kind });
    }
  }

  /** The local text is kept aside once; the local document then goes, as the host holds the data. */
  function settleLocal() {
    if (!local) return;
    if (localAside) {
      if (!keepUnreadableAside(local, localAside, refused)) return;
      localAside = null;
      local.removeItem(STORAGE_KEY);
    }
  }

  function write(state: AppState) {
    if (stopped || !read.writable || waiting) return;
    lastTried = state;
    const plan = planner.plan(state) ?? { seq: -1, write: { remove: [], put: [] } };
    if (hostAside) {
      // Kept in the same transaction that writes over the document it came from.
      const aside = { name: hostAside.name, place: 0, body: hostAside.text };
      plan.write.put.unshift(aside);
      keptParts.push(aside);
      hostAside = null;
    }
    if (plan.write.put.length === 0 && plan.write.remove.length === 0) return;
    const current = planner;
    const removeLocal = removeLocalAfterWrite;
    removeLocalAfterWrite = false;
    host.write(plan.write).then(
      () => {
        if (current !== planner) return;
        current.committed(plan.write);
        if (removeLocal) local?.removeItem(STORAGE_KEY);
        if (current.clean && persistenceStatus.getState().writeFailure !== null) {
          persistenceStatus.setState({ writeFailure: null });
        }
      },
      (error: unknown) => {
        if (current !== planner) return;
        current.failed(plan.seq, plan.write);
        if (removeLocal) removeLocalAfterWrite = true;
        refused(error);
      },
    );
  }

  function receiveArchive(answer: HostAnswer | null, parts: HostPart[], reports: SyncedReport[]) {
    if (
      !answer ||
      answer.state === 'unavailable' ||
      parts.length !== read.archiveToCome.length ||
      !parts.every((part, i) => sameListed(part, i))
    ) {
      throw new Error('the archived days are not the ones the document listed');
    }
    const doc = read.parts.find(([name]) => name === DOCUMENT_PART);
    // Nothing was written while the archive was to come: the live entries' parts are as read.
    planner = new PartPlanner(
      writer,
      doc?.[2] ?? null,
      parts.map(([, place], i) => ({ place, value: reports[i] })),
      planner.entryParts,
    );
    store.setState({ syncedReports: gate.arrive(reports) });
    // On the engine's timeline, where the benchmarks find when the whole history is in.
    if (typeof performance.mark === 'function') performance.mark('ostrev:archive-in');
    waiting = false;
    write(store.getState());
  }

  function sameListed([name, place]: HostPart, i: number): boolean {
    const listed = read.archiveToCome[i];
    return listed !== undefined && name === listed[0] && place === listed[1];
  }

  /** The whole answer at once, where the shell hands it over parsed. */
  async function readArchiveWhole() {
    const answer = asAnswer(await host.readParts!(REPORT_PREFIX));
    const parts = (answer?.parts ?? []).filter(([name]) => name.startsWith(REPORT_PREFIX));
    const reports = parts.map(([, , body]) => JSON.parse(body) as SyncedReport);
    receiveArchive(answer, parts, reports);
  }

  /**
   * A few days at a time, in short tasks, so that the page answers input while
   * a long history comes in, and the text of each day is garbage soon after.
   * The newest days come in a read of their own, asked for at once: their
   * small answer comes through while the page first draws, and they are shown
   * before the rest is asked for.
   */
  async function readArchiveInPieces() {
    const reads = archiveReads(read.archiveToCome);
    const ask = (places: PlaceRange | undefined) => host.readPartsBytes!(REPORT_PREFIX, places);
    let next = ask(reads[0]);
    // Taken up below, after the first paint; a failure meanwhile is not unhandled.
    next.catch(() => {});
    await afterNextPaint();
    const parts: HostPart[] = [];
    const reports: SyncedReport[] = [];
    let answer: HostAnswer | null = null;
    let pieceEnd = performance.now() + PIECE_MS;
    for (let i = 0; i < reads.length; i++) {
      const reader = readPartsAnswer(new Uint8Array(await next));
      let listed = true;
      for (let part = reader.next(); part !== null; part = reader.next()) {
        if (!part[0].startsWith(REPORT_PREFIX)) continue;
        if (!sameListed(part, parts.length)) {
          listed = false;
          break;
        }
        const report = JSON.parse(part[2]) as SyncedReport;
        // The entry edits' index of this day, while its entries are at hand.
        reportEntryIds(report);
        parts.push([part[0], part[1], '']);
        reports.push(report);
        if (performance.now() > pieceEnd) {
          await yieldToPage();
          pieceEnd = performance.now() + PIECE_MS;
        }
      }
      answer = listed ? asAnswer(reader.rest()) : null;
      // A host that read more than was asked has answered for the later reads too.
      if (!answer || answer.state === 'unavailable' || parts.length === read.archiveToCome.length) {
        break;
      }
      if (i + 1 < reads.length) {
        store.setState({ syncedReports: gate.preview(reports.slice()) });
        // The host makes the next answer on the thread that also puts the
        // page's frames on screen: the newest days are drawn first.
        await afterNextPaint();
        next = ask(reads[i + 1]);
        pieceEnd = performance.now() + PIECE_MS;
      }
    }
    receiveArchive(answer, parts, reports);
  }

  if (waiting) {
    (host.readPartsBytes ? readArchiveInPieces() : afterNextPaint().then(readArchiveWhole)).catch(
      (error: unknown) => {
        // Contents not known must not be written over: this session keeps its changes in memory.
        console.error('The archived days could not be read from the program', error);
        gate.fail();
        persistenceStatus.setState({ startNotice: { kind: 'store-unavailable', noSpace: false } });
      },
    );
  }

  settleLocal();
  // A document taken over from local storage is stored whole at once.
  if (read.migrated || hostAside) write(store.getState());

  store.subscribe((state) => {
    if (!sameAsLastTried(state)) write(state);
  });

  return {
    markStorageCleared() {
      // The host's store is not in local storage; only a kept-aside copy was lost.
      if (stopped || !read.localAside || !local) return;
      keepUnreadableAside(local, read.localAside, refused);
    },
    stopPersistence() {
      stopped = true;
    },
    restart() {
      stopped = false;
      lastTried = null;
      planner = plannerFor(writer, { ...read, parts: [], hostAside: null }, store.getState());
      persistenceStatus.setState({ writeFailure: null });
    },
    async removeStoredDocument() {
      stopped = true;
      await host.write({ clear: true, remove: [], put: keptParts });
      local?.removeItem(STORAGE_KEY);
    },
  };
}
