// The timeline list carried from one list of entries to the next. An edit of
// an entry (its Billable switch, a project, a phase) replaces that record
// alone; with thousands of live entries, building every item again, and
// matching each with the item it was, would cost a change many times what
// it costs on a short day. Where the entries were only replaced in place and
// each stays in its group, only the items that hold them are made again.
import type { TimeEntry } from '../../store/records';
import { replacedPlaces } from '../../store/replaced-places';
import { reuseItems } from './item-keys';
import { buildTimeline, groupItem, joinsGroup, type TimelineItem } from './model';

export interface KeptTimeline {
  entries: readonly TimeEntry[];
  clustersOn: boolean;
  items: TimelineItem[];
  /** The place in `entries` of each item's newest entry, then the list's length. */
  starts: number[];
}

export const NO_TIMELINE: KeptTimeline = { entries: [], clustersOn: true, items: [], starts: [0] };

function startsOf(items: readonly TimelineItem[]): number[] {
  const starts = new Array<number>(items.length + 1);
  let at = 0;
  items.forEach((it, i) => {
    starts[i] = at;
    at += it.type === 'cluster' ? it.item.entries.length : 1;
  });
  starts[items.length] = at;
  return starts;
}

/** The item holding the entry at `place`: the last start at or before it. */
function itemAt(starts: readonly number[], place: number): number {
  let lo = 0;
  let hi = starts.length - 2;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (starts[mid]! <= place) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

/** Only the items whose entries were replaced, or null where the grouping may differ. */
function editedItems(
  previous: KeptTimeline,
  entries: readonly TimeEntry[],
  clustersOn: boolean,
): KeptTimeline | null {
  if (previous.clustersOn !== clustersOn) return null;
  const places = replacedPlaces(previous.entries, entries);
  if (places === null) return null;
  if (places.length === 0) return { ...previous, entries };
  // An entry that still joins what it was joins exactly its old neighbours.
  if (clustersOn && places.some((p) => !joinsGroup(entries[p]!, previous.entries[p]!))) {
    return null;
  }
  const items = previous.items.slice();
  const { starts } = previous;
  let last = -1;
  for (const place of places) {
    const i = itemAt(starts, place);
    if (i === last) continue;
    last = i;
    // A cluster holds its members oldest first, as the grouping met them.
    items[i] = groupItem(entries.slice(starts[i], starts[i + 1]).reverse());
  }
  return { entries, clustersOn, items, starts };
}

/**
 * The timeline of `entries` (newest first), with every item that shows
 * exactly what an item of `previous` showed kept as that very value
 * (item-keys.ts), so that its card is not drawn again.
 */
export function timelineAfter(
  previous: KeptTimeline,
  entries: readonly TimeEntry[],
  clustersOn: boolean,
): KeptTimeline {
  const edited = editedItems(previous, entries, clustersOn);
  if (edited) return edited;
  const items = reuseItems(previous.items, buildTimeline(entries, clustersOn));
  return { entries, clustersOn, items, starts: startsOf(items) };
}
