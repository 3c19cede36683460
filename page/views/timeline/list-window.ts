// The part of the timeline list that is drawn: what the scroller shows plus a
// few cards either side, the card holding keyboard focus and its neighbours,
// and where the cards that come into view start their entrance.

/** Seconds between the entrances of neighbouring cards. */
export const ENTRANCE_STEP = 0.05;
/**
 * The longest wait for an entrance, that of the tenth card drawn together. A
 * place counted from the list's start would keep a card thousands of places
 * down invisible for minutes after it scrolls into view.
 */
export const ENTRANCE_MAX_DELAY = 9 * ENTRANCE_STEP;

/** The delay of a card's entrance, counted from the first card drawn with it. */
export function entranceDelay(index: number, firstDrawn: number): number {
  const places = Math.max(0, index - firstDrawn);
  return Math.min(places * ENTRANCE_STEP, ENTRANCE_MAX_DELAY);
}

/**
 * The indexes to draw, ascending: the visible range with its overscan, and the
 * focused card with the card before and after it. A focused card that scrolls
 * away stays drawn, so it keeps the focus; its neighbours are there for Tab and
 * Shift+Tab to move into, whatever the scroller shows.
 */
export function drawnIndexes(
  range: readonly number[],
  focused: number | null,
  count: number,
): number[] {
  if (focused === null || focused < 0 || focused >= count) return range.slice();
  const extra = [focused - 1, focused, focused + 1].filter(
    (i) => i >= 0 && i < count && !range.includes(i),
  );
  if (extra.length === 0) return range.slice();
  return [...range, ...extra].sort((a, b) => a - b);
}

/** Where a card stood relative to the scroller's top before the list changed. */
export interface ListAnchor {
  key: string;
  /** The card's start minus the scroll offset: how far below the top it stood. */
  fromTop: number;
}

/**
 * The scroll offset that puts the anchored card back where it stood, or null
 * when nothing needs to move: the card is gone, or it already stands there.
 * `startOf` gives a card's start in the new list by its key.
 */
export function anchoredOffset(
  anchor: ListAnchor | null,
  startOf: (key: string) => number | undefined,
  scrollOffset: number,
): number | null {
  if (anchor === null) return null;
  const start = startOf(anchor.key);
  if (start === undefined) return null;
  const offset = Math.max(0, start - anchor.fromTop);
  return Math.abs(offset - scrollOffset) < 1 ? null : offset;
}
