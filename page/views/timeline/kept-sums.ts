// The stat cards' entry sums carried from one list of entries to the next: an
// edit of a few entries moves the sums by what those entries changed, instead
// of adding up every live entry again.
import type { TimeEntry } from '../../store/records';
import { replacedPlaces } from '../../store/replaced-places';
import { entrySums, type EntrySums } from './model';

export interface KeptSums {
  entries: readonly TimeEntry[];
  sums: EntrySums;
  /**
   * Every duration is a whole number of minutes: the sums are then whole
   * numbers and moving them gives exactly what adding up again gives.
   */
  whole: boolean;
}

const wholeMinutes = (e: TimeEntry) => Number.isInteger(e.durationMinutes);

export function keptSums(entries: readonly TimeEntry[]): KeptSums {
  return { entries, sums: entrySums(entries), whole: entries.every(wholeMinutes) };
}

/** The sums of `entries`, moved from `previous` where only a few entries were replaced. */
export function sumsAfter(previous: KeptSums | null, entries: readonly TimeEntry[]): KeptSums {
  if (previous === null) return keptSums(entries);
  if (previous.entries === entries) return previous;
  const places = previous.whole ? replacedPlaces(previous.entries, entries) : null;
  if (places === null) return keptSums(entries);
  const gone = places.map((p) => previous.entries[p]!);
  const come = places.map((p) => entries[p]!);
  if (!come.every(wholeMinutes)) return keptSums(entries);
  const less = entrySums(gone);
  const more = entrySums(come);
  const { sums } = previous;
  return {
    entries,
    sums: {
      billableSeconds: sums.billableSeconds - less.billableSeconds + more.billableSeconds,
      privateSeconds: sums.privateSeconds - less.privateSeconds + more.privateSeconds,
      nonBillableCount: sums.nonBillableCount - less.nonBillableCount + more.nonBillableCount,
    },
    whole: true,
  };
}
