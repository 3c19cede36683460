// The stored document as the desktop host keeps it: one part with every
// persisted field but the day archive (whose list is left empty in it), and
// one part per archived day, in list order by place. Joined again they give
// the very text that local storage holds in a plain browser.
import type { SyncedReport } from './records';
import { type DocumentWriter } from './persistence';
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

const NO_REPORTS: SyncedReport[] = [];

/** The document part: the whole document text with an empty day archive. */
export function documentPartText(writer: DocumentWriter, state: PersistedState): string {
  return writer.text({ ...state, syncedReports: NO_REPORTS });
}

/**
 * The document text from the parts in the host's order (by place), or null when
 * there is no document part to put the reports into. Only scalar settings follow
 * the archive in the document, and no text value can hold the key unescaped, so
 * its last occurrence is the archive's own.
 */
export function joinParts(parts: HostPart[]): string | null {
  const doc = parts.find(([name]) => name === DOCUMENT_PART);
  if (!doc) return null;
  const at = doc[2].lastIndexOf(REPORTS_KEY);
  if (at < 0) return null;
  const cut = at + REPORTS_KEY.length;
  const reports = parts.filter(([name]) => name.startsWith(REPORT_PREFIX)).map((p) => p[2]);
  return doc[2].slice(0, cut) + reports.join(',') + doc[2].slice(cut);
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
    this.planReports(state.syncedReports, seq, write);
    const live = new Set(this.reports.map((r) => reportName(r.place)));
    for (const name of this.removals) if (!live.has(name)) write.remove.push(name);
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
      this.reports.every((r) => r.value !== UNKNOWN)
    );
  }
}

function reportName(place: number): string {
  return REPORT_PREFIX + place;
}
