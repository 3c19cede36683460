// The stored document as the desktop host keeps it: one part with every
// persisted field but the live entries and the day archive (whose lists are
// left empty in it), the live entries in parts of their own (entry-parts.ts),
// and one part per archived day, in list order by place. Joined again they
// give the very text that local storage holds in a plain browser.
import { ENTRY_PREFIX, EntryPartPlanner, ORDER_PART, joinEntries } from './entry-parts';
import type { SyncedReport, TimeEntry } from './records';
import { readStoredText, type DocumentWriter, type StoredRead } from './persistence';
import type { PersistedState } from './store-fields';

export const DOCUMENT_PART = 'document';
export const REPORT_PREFIX = 'report:';
/** A document the store cannot use is kept in the host's store under this prefix. */
export const ASIDE_PREFIX = 'aside:';
const REPORTS_KEY = '"syncedReports":[';

export type HostPart = [name: string, place: number, body: string];

export interface PartPut {
  name: string;
  place: number;
  body: string;
}

/** One host request: everything in it is committed together, or nothing. */
export interface PartWrite {
  clear?: boolean;
  remove: string[];
  put: PartPut[];
}

/** The parts that make the document (not the kept-aside copies). */
export function isStoredPart(name: string): boolean {
  return (
    name === DOCUMENT_PART ||
    name === ORDER_PART ||
    name.startsWith(ENTRY_PREFIX) ||
    name.startsWith(REPORT_PREFIX)
  );
}

const NO_REPORTS: SyncedReport[] = [];
const NO_ENTRIES: TimeEntry[] = [];
/** The document part's opening while the live entries are kept in their own parts. */
const EMPTY_LIVE_HEAD = '{"state":{"entries":[]';

/** The document part: the whole document text with no live entries and an empty day archive. */
export function documentPartText(writer: DocumentWriter, state: PersistedState): string {
  return writer.text({ ...state, entries: NO_ENTRIES, syncedReports: NO_REPORTS });
}

/**
 * The document part's text with the archived days put in (by place), or null
 * when there is no document part to put them into. Only scalar settings follow
 * the archive in the document, and no text value can hold the key unescaped,
 * so its last occurrence is the archive's own.
 */
function withReports(parts: HostPart[]): string | null {
  const doc = parts.find(([name]) => name === DOCUMENT_PART);
  if (!doc) return null;
  const at = doc[2].lastIndexOf(REPORTS_KEY);
  if (at < 0) return null;
  const cut = at + REPORTS_KEY.length;
  const reports = parts.filter(([name]) => name.startsWith(REPORT_PREFIX)).map((p) => p[2]);
  return doc[2].slice(0, cut) + reports.join(',') + doc[2].slice(cut);
}

/**
 * The order part, where the live entries are kept in parts. A document part
 * that holds the entries itself is of the form written before they had parts
 * (or by a build that knows none): it holds the list, and any entry parts
 * beside it are stale.
 */
function orderOf(parts: HostPart[]): string | null {
  const doc = parts.find(([name]) => name === DOCUMENT_PART);
  if (!doc?.[2].startsWith(EMPTY_LIVE_HEAD)) return null;
  return parts.find(([name]) => name === ORDER_PART)?.[2] ?? null;
}

function liveEntries(order: string, parts: HostPart[]): TimeEntry[] | null {
  const bodies = new Map<string, string>();
  for (const [name, , body] of parts) {
    if (name.startsWith(ENTRY_PREFIX)) bodies.set(name.slice(ENTRY_PREFIX.length), body);
  }
  return joinEntries(order, bodies);
}

/** The stored state from the host's parts, read as the joined document would be. */
export function readParts(parts: HostPart[]): StoredRead {
  const text = withReports(parts);
  const read = readStoredText(text);
  const order = orderOf(parts);
  if (read.kind !== 'loaded' || order === null) return read;
  const entries = liveEntries(order, parts);
  if (!entries) return { kind: 'unreadable', text: JSON.stringify(parts) };
  return { kind: 'loaded', state: { ...read.state, entries } };
}

/**
 * The document text from the parts in the host's order (by place), or null when
 * the parts make no document: the very text that local storage would hold.
 */
export function joinParts(parts: HostPart[]): string | null {
  const text = withReports(parts);
  const order = orderOf(parts);
  if (text === null || order === null) return text;
  const entries = liveEntries(order, parts);
  if (!entries) return null;
  // Records parsed from the serialiser's own text give that very text again.
  return '{"state":{"entries":' + JSON.stringify(entries) + text.slice(EMPTY_LIVE_HEAD.length);
}

/** The host's entry parts as a planner starts from them; `entries` as read from them, if they were. */
export function entryPlannerFor(parts: HostPart[], entries?: TimeEntry[]): EntryPartPlanner {
  const groups = parts
    .filter(([name]) => name.startsWith(ENTRY_PREFIX))
    .map(([name]) => name.slice(ENTRY_PREFIX.length));
  const order = parts.find(([name]) => name === ORDER_PART)?.[2] ?? null;
  return new EntryPartPlanner({ groups, order }, orderOf(parts) === null ? undefined : entries);
}

/** A report whose stored text is not known to match any value: rewritten at the next write. */
const UNKNOWN = Symbol('unknown');

interface ReportSlot {
  place: number;
  value: SyncedReport | typeof UNKNOWN;
  /** The write that last put it. */
  seq: number;
}

/**
 * What the host holds, as far as answered and pending writes tell, and the
 * smallest write that brings it to a new state. Reports are matched from the
 * end of the list: a new day goes to the front, an edit stays in place.
 */
export class PartPlanner {
  private document: string | null;
  private documentSeq = 0;
  private reports: ReportSlot[];
  private removals = new Set<string>();
  private seq = 0;

  /** `reports`: the host's report parts, with the values read from them where known. */
  constructor(
    private readonly writer: DocumentWriter,
    document: string | null,
    reports: { place: number; value?: SyncedReport }[],
    readonly entryParts: EntryPartPlanner = new EntryPartPlanner({ groups: [], order: null }),
  ) {
    this.document = document;
    this.reports = reports.map((r) => ({ place: r.place, value: r.value ?? UNKNOWN, seq: 0 }));
  }

  /** The write for `state` and its number, or null when the host already holds it. */
  plan(state: PersistedState): { seq: number; write: PartWrite } | null {
    const seq = this.seq + 1;
    const write: PartWrite = { remove: [], put: [] };
    const text = documentPartText(this.writer, state);
    if (text !== this.document) {
      write.put.push({ name: DOCUMENT_PART, place: 0, body: text });
      this.document = text;
      this.documentSeq = seq;
    }
    this.entryParts.plan(state.entries, seq, write.put, write.remove);
    this.planReports(state.syncedReports, seq, write);
    if (this.removals.size > 0) {
      const live = new Set(this.reports.map((r) => reportName(r.place)));
      for (const name of this.entryParts.liveNames()) live.add(name);
      for (const name of this.removals) if (!live.has(name)) write.remove.push(name);
    }
    if (write.put.length === 0 && write.remove.length === 0) return null;
    this.seq = seq;
    return { seq, write };
  }

  private planReports(next: SyncedReport[], seq: number, write: PartWrite) {
    const prev = this.reports;
    const extra = next.length - prev.length;
    const slots: ReportSlot[] = [];
    if (extra >= 0) {
      const front = prev.length > 0 ? prev[0]!.place : extra;
      for (let i = 0; i < extra; i++) slots.push({ place: front - extra + i, value: UNKNOWN, seq });
      slots.push(...prev);
    } else {
      for (const gone of prev.slice(0, -extra)) write.remove.push(reportName(gone.place));
      slots.push(...prev.slice(-extra));
    }
    next.forEach((report, i) => {
      const slot = slots[i]!;
      if (slot.value === report) return;
      write.put.push({
        name: reportName(slot.place),
        place: slot.place,
        body: JSON.stringify(report),
      });
      slots[i] = { place: slot.place, value: report, seq };
    });
    this.reports = slots;
  }

  /** A write was refused: what it carried is unknown on the host until written again. */
  failed(seq: number, write: PartWrite) {
    if (this.documentSeq === seq) this.document = null;
    this.entryParts.failed(seq);
    this.reports = this.reports.map((r) => (r.seq === seq ? { ...r, value: UNKNOWN } : r));
    for (const name of write.remove) this.removals.add(name);
  }

  /** A write was committed. */
  committed(write: PartWrite) {
    for (const name of write.remove) this.removals.delete(name);
  }

  /** True when no refused write still waits to be written again. */
  get clean(): boolean {
    return (
      this.removals.size === 0 &&
      this.document !== null &&
      this.entryParts.clean &&
      this.reports.every((r) => r.value !== UNKNOWN)
    );
  }
}

function reportName(place: number): string {
  return REPORT_PREFIX + place;
}
