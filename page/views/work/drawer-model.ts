// The day drawer's schedule: reading stored clock times, the block colours,
// joining neighbouring entries into blocks and laying the blocks out in
// overlap groups and columns on a 24-hour scale.
import type { ActivityCategory, TimeEntry } from '../../store/records';

export const PX_PER_MINUTE = 2.5;
export const DAY_HEIGHT = 1440 * PX_PER_MINUTE;
export const MIN_BLOCK_MINUTES = 14;
export const COLUMN_TOLERANCE = 2;
export const SCROLL_MARGIN = 50;
export const SCROLL_DELAY_MS = 50;

/** Hour and minute of a stored time: an ISO moment in local time, or a "9:30 pm" text. */
export function parseClock(text: string | undefined | null): { hour: number; minute: number } {
  const zero = { hour: 0, minute: 0 };
  if (!text) return zero;
  if (text.includes('T')) {
    const d = new Date(text);
    return Number.isNaN(d.getTime()) ? zero : { hour: d.getHours(), minute: d.getMinutes() };
  }
  const pieces = text.split(':');
  if (pieces.length < 2) return zero;
  let hour = parseInt(pieces[0]!, 10);
  const minute = parseInt(pieces[1]!, 10);
  if (Number.isNaN(hour) || Number.isNaN(minute)) return zero;
  const lower = text.toLowerCase();
  if (lower.includes('pm') && hour < 12) hour += 12;
  if (lower.includes('am') && hour === 12) hour = 0;
  return { hour, minute };
}

export function eventColorClass(application: string | undefined, category: string): string {
  if (category === 'break') return 'event-break';
  if (category === 'research') return 'event-research';
  if (category === 'productivity') return 'event-productivity';
  if (!application) return 'event-unknown';
  const app = application.toLowerCase();
  if (app.includes('figma')) return 'event-figma';
  if (app.includes('slack')) return 'event-slack';
  if (app.includes('chrome')) return 'event-chrome';
  if (app.includes('vs code') || app.includes('code')) return 'event-vscode';
  if (app.includes('photoshop')) return 'event-photoshop';
  return 'event-default';
}

export interface Cluster {
  id: string;
  startTime: string;
  endTime: string;
  minutes: number;
  projectId?: string;
  category: ActivityCategory;
  application: string;
  windowTitle: string;
  entries: TimeEntry[];
  applications: string[];
}

const ms = (t: string) => new Date(t).getTime();

function open(e: TimeEntry): Cluster {
  const c: Cluster = {
    id: `cluster_${e.id}`,
    startTime: e.startTime,
    endTime: e.endTime,
    minutes: e.durationMinutes,
    category: e.category,
    application: e.application,
    windowTitle: e.windowTitle,
    entries: [e],
    applications: [e.application],
  };
  if (e.projectId !== undefined) c.projectId = e.projectId;
  return c;
}

function joins(c: Cluster, last: TimeEntry, e: TimeEntry): boolean {
  const gap = (ms(e.startTime) - ms(last.endTime)) / 60_000;
  const sameCategory = e.category === last.category;
  if (gap < 5 && sameCategory && (e.durationMinutes < 5 || last.durationMinutes < 5)) return true;
  if (e.projectId && c.projectId && e.projectId === c.projectId && gap < 15) return true;
  return !e.projectId && !c.projectId && sameCategory && gap < 5;
}

/** Entries in start order, joined into blocks by the three neighbour rules. */
export function clusterEntries(entries: readonly TimeEntry[]): Cluster[] {
  const sorted = entries.slice().sort((a, b) => ms(a.startTime) - ms(b.startTime));
  const clusters: Cluster[] = [];
  let current: Cluster | null = null;
  for (const e of sorted) {
    if (current && joins(current, current.entries[current.entries.length - 1]!, e)) {
      if (ms(e.endTime) > ms(current.endTime)) current.endTime = new Date(e.endTime).toISOString();
      current.minutes += e.durationMinutes;
      current.entries.push(e);
      if (!current.applications.includes(e.application)) current.applications.push(e.application);
      continue;
    }
    current = open(e);
    clusters.push(current);
  }
  return clusters;
}

export interface BlockLayout {
  /** Index of the cluster in clustering order. */
  index: number;
  top: number;
  height: number;
  bottom: number;
  column: number;
  /** Percent of the block area. */
  width: number;
  left: number;
  roundedMinutes: number;
}

/** Top and height from the start clock, then overlap groups and first-fit columns. */
export function layoutClusters(clusters: readonly Cluster[]): BlockLayout[] {
  const blocks = clusters.map((c, index): BlockLayout => {
    const { hour, minute } = parseClock(c.startTime);
    const top = (hour * 60 + minute) * PX_PER_MINUTE;
    const height = Math.max(MIN_BLOCK_MINUTES, c.minutes || 0) * PX_PER_MINUTE;
    return {
      index,
      top,
      height,
      bottom: top + height,
      column: 0,
      width: 100,
      left: 0,
      roundedMinutes: Math.round(c.minutes || 0),
    };
  });
  // A stable sort keeps the clustering order for equal tops.
  const sorted = blocks.slice().sort((a, b) => a.top - b.top);
  const groups: BlockLayout[][] = [];
  let reached = 0;
  for (const b of sorted) {
    if (groups.length === 0 || b.top >= reached) {
      groups.push([b]);
      reached = b.bottom;
    } else {
      groups[groups.length - 1]!.push(b);
      reached = Math.max(reached, b.bottom);
    }
  }
  for (const group of groups) {
    const columns: BlockLayout[][] = [];
    for (const b of group) {
      const col = columns.find((c) => c[c.length - 1]!.bottom <= b.top + COLUMN_TOLERANCE);
      if (col) {
        b.column = columns.indexOf(col);
        col.push(b);
      } else {
        b.column = columns.length;
        columns.push([b]);
      }
    }
    const width = 100 / columns.length;
    for (const b of group) {
      b.width = width;
      b.left = b.column * width;
    }
  }
  return blocks;
}

/** Where the body scrolls to: the earliest entry's quarter hour, less the margin. */
export function scrollTarget(entries: readonly TimeEntry[]): number | null {
  if (entries.length === 0) return null;
  let best = Infinity;
  for (const e of entries) {
    const { hour, minute } = parseClock(e.startTime);
    best = Math.min(best, (hour * 60 + Math.floor(minute / 15) * 15) * PX_PER_MINUTE);
  }
  return Math.max(0, best - SCROLL_MARGIN);
}

/** A stored time as shown: local "HH:MM" for a moment, any other text as it is. */
export function shownTime(text: string): string {
  if (!text.includes('T')) return text;
  const d = new Date(text);
  if (Number.isNaN(d.getTime())) return text;
  return d.toLocaleTimeString('pl-PL', { hour: '2-digit', minute: '2-digit' });
}

function blockLines(
  c: Cluster,
  roundedMinutes: number,
  extra: { task?: string; tags?: string },
): string[] {
  const many = c.entries.length > 1;
  const lines = [
    many ? `KLASTER: ${c.applications.join(', ')}` : c.application,
    many ? `${c.entries.length} aktywności` : c.windowTitle,
    `Czas: ${roundedMinutes} min`,
    `(od ${shownTime(c.startTime)} do ${shownTime(c.endTime)})`,
  ];
  if (extra.task !== undefined) lines.push(`Zadanie: ${extra.task}`);
  if (extra.tags !== undefined) lines.push(`Tagi: ${extra.tags}`);
  return lines;
}

/** The plain tooltip of a block: lines separated by line breaks, never markup. */
export function blockTooltip(
  c: Cluster,
  roundedMinutes: number,
  extra: { task?: string; tags?: string } = {},
): string {
  return blockLines(c, roundedMinutes, extra).join('\n');
}

/**
 * The block's description for assistive technology: what the tooltip tells a
 * pointer user, on one line, so a block that shows only its application still
 * tells its time and span. Its name stays the text it shows.
 */
export function blockDescription(
  c: Cluster,
  roundedMinutes: number,
  extra: { task?: string; tags?: string } = {},
): string {
  return blockLines(c, roundedMinutes, extra).join(', ');
}
