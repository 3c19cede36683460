// Where the timeline list stands in the element that scrolls it. The main area
// scrolls each view whole, so the list scrolls with the header and the stat
// cards above it rather than by itself.

/** The nearest ancestor that scrolls vertically. */
export function scrollParent(element: HTMLElement): HTMLElement | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowY } = getComputedStyle(node);
    if (overflowY === 'auto' || overflowY === 'scroll') return node;
  }
  return null;
}

/**
 * The element's top within the scroller's content. Read through the layout's
 * offsets where the scroller is among the offset parents, so that a transform
 * running on the way (the view's entrance slides it 15 px) does not count.
 */
export function offsetWithin(element: HTMLElement, scroller: HTMLElement): number {
  let top = 0;
  for (let node: HTMLElement | null = element; node;) {
    top += node.offsetTop;
    const parent = node.offsetParent as HTMLElement | null;
    if (parent === scroller) return top;
    if (parent === null || !scroller.contains(parent)) break;
    node = parent;
  }
  return (
    element.getBoundingClientRect().top -
    scroller.getBoundingClientRect().top -
    scroller.clientTop +
    scroller.scrollTop
  );
}
