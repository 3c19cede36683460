// Draws only the cards of the timeline that can be seen. Cards differ in
// height (a cluster opens, a card has tags or a phase), so each drawn card is
// measured as it stands; the scroll offset moves when a card above the top
// changes height or the list changes above it, so the cards in view stay put.
import {
  useCallback,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type FocusEvent,
  type RefObject,
} from 'react';
import { defaultRangeExtractor, useVirtualizer, type Range } from '@tanstack/react-virtual';
import { anchoredOffset, drawnIndexes, type ListAnchor } from './list-window';
import { offsetWithin, scrollParent } from './scroll-parent';

/** The space between cards. */
export const ROW_GAP = 24;
/** A card's height before it is drawn: an entry card with its selects. */
const ESTIMATED_ROW = 250;
/** Cards drawn beyond each edge of the scroller, so that a slow scroll shows no gap. */
const OVERSCAN = 4;

export interface DrawnRow {
  index: number;
  key: string;
  /** From the list's top. */
  top: number;
}

export interface ListWindow {
  /** The rows to draw in place, or null to draw the whole list in flow (no layout to measure). */
  rows: DrawnRow[] | null;
  /** The height of the whole list. */
  height: number;
  /** The first row of the window (a focused row kept above it aside), from which entrances are counted. */
  firstDrawn: number;
  measure: (element: HTMLElement | null) => void;
  onFocus: (event: FocusEvent<HTMLElement>) => void;
  onBlur: (event: FocusEvent<HTMLElement>) => void;
}

const rowKeyOf = (target: EventTarget | null) =>
  target instanceof Element
    ? (target.closest<HTMLElement>('[data-row-key]')?.dataset.rowKey ?? null)
    : null;

/**
 * `listRef` is the list's element, `viewRef` the view's (anything above the
 * list that changes height moves the list within the scroller), `keys` one per
 * item in list order.
 */
export function useListWindow(
  listRef: RefObject<HTMLElement | null>,
  viewRef: RefObject<HTMLElement | null>,
  keys: readonly string[],
): ListWindow {
  // Undefined until the list has been placed: the first drawing holds no card,
  // as the layout decides before the first paint whether all are drawn.
  const [found, setFound] = useState<HTMLElement | null | undefined>(undefined);
  const scroller = found ?? null;
  const [margin, setMargin] = useState(0);
  const [focusedKey, setFocusedKey] = useState<string | null>(null);

  useLayoutEffect(() => {
    const list = listRef.current;
    const parent = list && scrollParent(list);
    // Where nothing is laid out there is no window to draw into: all is drawn.
    if (!list || !parent || parent.clientHeight === 0) {
      setFound(null);
      return;
    }
    setFound(parent);
    const place = () => setMargin(offsetWithin(list, parent));
    place();
    const observer = new ResizeObserver(place);
    observer.observe(viewRef.current ?? list);
    return () => observer.disconnect();
  }, [listRef, viewRef]);

  const focusedIndex = useMemo(() => {
    const i = focusedKey === null ? -1 : keys.indexOf(focusedKey);
    return i < 0 ? null : i;
  }, [keys, focusedKey]);
  const rangeExtractor = useCallback(
    (range: Range) => drawnIndexes(defaultRangeExtractor(range), focusedIndex, range.count),
    [focusedIndex],
  );
  const getItemKey = useCallback((i: number) => keys[i], [keys]);
  const virtualizer = useVirtualizer<HTMLElement, HTMLElement>({
    count: keys.length,
    getScrollElement: () => scroller,
    estimateSize: () => ESTIMATED_ROW,
    gap: ROW_GAP,
    overscan: OVERSCAN,
    scrollMargin: margin,
    getItemKey,
    rangeExtractor,
    enabled: scroller !== null,
  });

  // The card at the scroller's top, while the list's top has scrolled away:
  // a list changed above it (a new entry, a regrouping) would otherwise push
  // the cards in view down under the user's pointer.
  const anchor = useRef<ListAnchor | null>(null);
  const record = useCallback(() => {
    if (scroller === null) return;
    const offset = scroller.scrollTop;
    const item = offset > margin ? virtualizer.getVirtualItemForOffset(offset) : undefined;
    anchor.current = item ? { key: String(item.key), fromTop: item.start - offset } : null;
  }, [scroller, margin, virtualizer]);

  useLayoutEffect(() => {
    const held = anchor.current;
    if (scroller === null || held === null) return;
    const restore = () => {
      const measurements = virtualizer.measurementsCache;
      const offset = anchoredOffset(
        held,
        (key) => measurements[keys.indexOf(key)]?.start,
        scroller.scrollTop,
      );
      if (offset !== null) scroller.scrollTop = offset;
    };
    restore();
    // The virtualizer may settle the sizes of the shifted places once more
    // before the frame is drawn: the card is put back where it stood then too.
    const frame = requestAnimationFrame(restore);
    return () => cancelAnimationFrame(frame);
    // Only a change of the list moves the offset; scrolling and resizes are the virtualizer's.
  }, [keys]); // eslint-disable-line react-hooks/exhaustive-deps

  useLayoutEffect(record);
  useLayoutEffect(() => {
    if (scroller === null) return;
    scroller.addEventListener('scroll', record, { passive: true });
    return () => scroller.removeEventListener('scroll', record);
  }, [scroller, record]);

  const onFocus = useCallback((event: FocusEvent<HTMLElement>) => {
    const key = rowKeyOf(event.target);
    if (key !== null) setFocusedKey(key);
  }, []);
  const onBlur = useCallback((event: FocusEvent<HTMLElement>) => {
    if (rowKeyOf(event.relatedTarget) === null) setFocusedKey(null);
  }, []);

  if (scroller === null) {
    return {
      rows: found === null ? null : [],
      height: 0,
      firstDrawn: 0,
      measure: virtualizer.measureElement,
      onFocus,
      onBlur,
    };
  }
  const rows = virtualizer.getVirtualItems().map((item) => ({
    index: item.index,
    key: String(item.key),
    top: item.start - margin,
  }));
  return {
    rows,
    height: virtualizer.getTotalSize(),
    firstDrawn: Math.max(0, (virtualizer.range?.startIndex ?? 0) - OVERSCAN),
    measure: virtualizer.measureElement,
    onFocus,
    onBlur,
  };
}
