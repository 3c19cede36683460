// The work-quality calendar: the live entries on one vertical time axis,
// neighbouring entries of one kind of work merged into blocks and scored.
import type { TimeEntry } from '../../store/records';

export type WorkKind = 'Skupienie' | 'Komunikacja' | 'Rozpraszacze' | 'Mieszane';

export interface WorkBlock {
  type: WorkKind;
  startTime: string;
  endTime: string;
  duration: number;
  entries: TimeEntry[];
  switches: number;
  topPercent: number;
  heightPercent: number;
  focusScore: number;
  colorClass: string;
  appNames: string;
  isHighWaste: boolean;
  durationRealMins: number;
}

export interface DrawnEntry extends TimeEntry {
  entryColorClass: string;
  topPercent: number;
  heightPercent: number;
}

export interface DrawnRange {
  startHour: number;
  endHour: number;
  totalDayMinutes: number;
  timelineStartMs: number;
}

export interface QualityCalendar {
  range: DrawnRange;
  blocks: WorkBlock[];
  entries: DrawnEntry[];
}

const ENTRY_COLORS: Record<WorkKind, string> = {
  Skupienie: 'bg-emerald-500/70 dark:bg-emerald-400/60',
  Komunikacja: 'bg-amber-400/70 dark:bg-amber-500/60',
  Rozpraszacze: 'bg-rose-500/70 dark:bg-rose-400/60',
  Mieszane: 'bg-zinc-400/70 dark:bg-zinc-500/60',
};

const BLOCK_COLORS: Record<WorkKind, string> = {
  Skupienie: 'bg-emerald-500',
  Komunikacja: 'bg-amber-400',
  Rozpraszacze: 'bg-rose-500',
  Mieszane: 'bg-zinc-400 dark:bg-zinc-600',
};

/** The blocks' lettering: white on these colours falls below 4.5:1, except on the dark grey. */
export const BLOCK_TEXT: Record<WorkKind, string> = {
  Skupienie: 'text-zinc-950',
  Komunikacja: 'text-zinc-950',
  Rozpraszacze: 'text-zinc-950',
  Mieszane: 'text-zinc-950 dark:text-white',
};

/** An entry starting less than this after a block's end still joins it. */
const JOIN_GAP_MS = 5 * 60_000;

/** The category decides first, so a Slack window filed as development is focus. */
export function workKind(entry: Pick<TimeEntry, 'category' | 'application'>): WorkKind {
  const c = entry.category;
  if (c === 'development' || c === 'design') return 'Skupienie';
  const app = entry.application.toLowerCase();
  if (c === 'communication' || app.includes('slack') || app.includes('zoom')) return 'Komunikacja';
  if (c === 'untracked' || c === 'break') return 'Rozpraszacze';
  return 'Mieszane';
}

interface Timed {
  entry: TimeEntry;
  start: number;
  end: number;
}

export function drawnRange(timed: readonly Timed[]): DrawnRange {
  const first = new Date(timed[0].start);
  let latestEnd = timed[0].end;
  for (const t of timed) if (t.end > latestEnd) latestEnd = t.end;
  const startHour = Math.max(0, first.getHours() - 1);
  let endHour = Math.min(24, new Date(latestEnd).getHours() + 1);
  if (endHour <= startHour) endHour = startHour + 1;
  const timelineStartMs = new Date(
    first.getFullYear(),
    first.getMonth(),
    first.getDate(),
    startHour,
  ).getTime();
  return { startHour, endHour, totalDayMinutes: (endHour - startHour) * 60, timelineStartMs };
}

function place(range: DrawnRange, start: number, end: number, floor: number) {
  const span = range.totalDayMinutes * 60_000;
  return {
    topPercent: ((start - range.timelineStartMs) / span) * 100,
    heightPercent: Math.max(floor, ((end - start) / span) * 100),
  };
}

/** Real minutes, switches per minute, and the score and flag that follow from them. */
export function scoreBlock(type: WorkKind, switches: number, realMinutes: number) {
  const rate = switches / (realMinutes === 0 ? 1 : realMinutes);
  let focusScore = Math.min(100, Math.max(10, 100 - rate * 100));
  if (type === 'Skupienie' && realMinutes > 30 && switches < 3) focusScore = 98;
  if (type === 'Rozpraszacze') focusScore = 0;
  const isHighWaste = switches > 10 || (type === 'Mieszane' && realMinutes < 5 && rate > 1);
  return { focusScore, isHighWaste };
}

interface OpenBlock {
  type: WorkKind;
  run: Timed[];
  switches: number;
  end: number;
  endText: string;
}

function closeBlock(range: DrawnRange, open: OpenBlock): WorkBlock {
  const { type, run, switches, end } = open;
  const start = run[0].start;
  const realMinutes = (end - start) / 60_000;
  const apps: string[] = [];
  let duration = 0;
  for (const t of run) {
    duration += t.entry.durationMinutes;
    if (!apps.includes(t.entry.application)) apps.push(t.entry.application);
  }
  const { topPercent, heightPercent } = place(range, start, end, 0.5);
  const { focusScore, isHighWaste } = scoreBlock(type, switches, realMinutes);
  return {
    type,
    startTime: run[0].entry.startTime,
    endTime: open.endText,
    duration,
    entries: run.map((t) => t.entry),
    switches,
    topPercent,
    heightPercent,
    focusScore,
    colorClass: BLOCK_COLORS[type],
    appNames: apps.join(', '),
    isHighWaste,
    durationRealMins: realMinutes,
  };
}

const openBlock = (t: Timed): OpenBlock => ({
  type: workKind(t.entry),
  run: [t],
  switches: 0,
  end: t.end,
  endText: t.entry.endTime,
});

/** Entries whose start or end is no moment cannot be placed and are left out. */
export function buildQualityCalendar(entries: readonly TimeEntry[]): QualityCalendar | null {
  const timed: Timed[] = [];
  for (const entry of entries) {
    const start = Date.parse(entry.startTime);
    const end = Date.parse(entry.endTime);
    if (!Number.isNaN(start) && !Number.isNaN(end)) timed.push({ entry, start, end });
  }
  if (timed.length === 0) return null;
  timed.sort((a, b) => a.start - b.start);
  const range = drawnRange(timed);

  const blocks: WorkBlock[] = [];
  let open = openBlock(timed[0]);
  for (let i = 1; i < timed.length; i++) {
    const t = timed[i];
    // An entry starting before the block's end joins too.
    if (workKind(t.entry) === open.type && t.start - open.end < JOIN_GAP_MS) {
      if (t.entry.application !== open.run[open.run.length - 1].entry.application) open.switches++;
      if (t.end > open.end) {
        open.end = t.end;
        open.endText = t.entry.endTime;
      }
      open.run.push(t);
      continue;
    }
    blocks.push(closeBlock(range, open));
    open = openBlock(t);
  }
  blocks.push(closeBlock(range, open));

  const drawn = timed.map(({ entry, start, end: e }) => ({
    ...entry,
    entryColorClass: ENTRY_COLORS[workKind(entry)],
    ...place(range, start, e, 0.1),
  }));
  return { range, blocks, entries: drawn };
}

/** The width of an entry's activity bar, in per cent: short entries fill the column. */
export function activityWidth(durationMinutes: number): number {
  return Math.min(100, Math.max(10, (15 / Math.max(1, durationMinutes)) * 100));
}

/** Short breaks and untracked stretches marked in the waste column. */
export function isDistraction(entry: Pick<TimeEntry, 'category' | 'durationMinutes'>): boolean {
  return (
    (entry.category === 'break' || entry.category === 'untracked') && entry.durationMinutes < 5
  );
}

/**
 * Whether something placed on the drawn range can be seen. The range runs over
 * the hours of the earliest entry's day, and the columns clip what lies beyond
 * them: live entries of later days (days left open) fall there, and drawing
 * thousands of them, with a pulse for each short break, would show nothing.
 */
export function onDrawnRange(placed: { topPercent: number; heightPercent: number }): boolean {
  return placed.topPercent < 100 && placed.topPercent + placed.heightPercent > 0;
}

export function realDurationText(minutes: number): string {
  return `${Math.floor(minutes / 60)}h ${Math.floor(minutes % 60)}m`;
}
