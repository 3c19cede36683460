// Where the keyboard goes inside a panel: the stops Tab visits, in document
// order, and the field the panel opens on.

const STOPS = 'a[href], button, input:not([type="hidden"]), select, textarea, [tabindex]';
// Fields one types into or picks from; a slider, a check box or a read-only text
// is no place to start.
const FIELDS =
  'input:not([type="range"]):not([type="checkbox"]):not([type="radio"]):not([type="button"]):not([type="submit"]):not([readonly]), select, textarea:not([readonly])';

function isStop(el: HTMLElement, laidOut: boolean): boolean {
  if (el.tabIndex < 0) return false;
  if ('disabled' in el && el.disabled === true) return false;
  if (el.closest('[hidden], [inert]')) return false;
  // Without boxes the element or one above it is not displayed. Where nothing has
  // boxes (no layout at all) this cannot be told, and every candidate counts.
  return !laidOut || el.getClientRects().length > 0;
}

export function tabStops(panel: HTMLElement): HTMLElement[] {
  const laidOut = panel.getClientRects().length > 0;
  return Array.from(panel.querySelectorAll<HTMLElement>(STOPS)).filter((el) => isStop(el, laidOut));
}

/** The element a panel gives the focus to when it opens, or null for the panel itself. */
export function openingFocus(panel: HTMLElement): HTMLElement | null {
  const stops = tabStops(panel);
  return (
    stops.find((el) => el.hasAttribute('data-autofocus')) ??
    stops.find((el) => el.matches(FIELDS)) ??
    null
  );
}

/** The stop Tab (or Shift+Tab, `back`) moves to from `current`, going round at the ends. */
export function nextStop(
  stops: readonly HTMLElement[],
  current: Element | null,
  back: boolean,
): HTMLElement | null {
  const n = stops.length;
  if (n === 0) return null;
  const at = current ? stops.indexOf(current as HTMLElement) : -1;
  if (at < 0) return back ? stops[n - 1]! : stops[0]!;
  return stops[(at + (back ? n - 1 : 1)) % n]!;
}
