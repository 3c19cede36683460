// Which key press a panel over the page answers, kept apart from the components
// so the rules can be read and tested on their own.

export type DialogKeyAction = 'close' | 'submit' | null;

export interface DialogKey {
  key: string;
  defaultPrevented: boolean;
  isComposing: boolean;
  shiftKey: boolean;
  altKey: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
  /** Tag name of the focused element, upper case as the DOM gives it. */
  targetTag: string;
}

/** The parts of a key press the rules look at. */
export function dialogKeyOf(e: KeyboardEvent): DialogKey {
  return {
    key: e.key,
    defaultPrevented: e.defaultPrevented,
    isComposing: e.isComposing,
    shiftKey: e.shiftKey,
    altKey: e.altKey,
    ctrlKey: e.ctrlKey,
    metaKey: e.metaKey,
    targetTag: e.target instanceof Element ? e.target.tagName : '',
  };
}

// Enter on these already means something of its own (press the button, follow the
// link, open the list, a new line), so the panel leaves it to them.
const OWN_ENTER = new Set(['BUTTON', 'A', 'SELECT', 'TEXTAREA']);

export function dialogKeyAction(
  k: DialogKey,
  canClose: boolean,
  canSubmit: boolean,
): DialogKeyAction {
  if (k.defaultPrevented || k.isComposing) return null;
  if (k.key === 'Escape') return canClose ? 'close' : null;
  if (k.key !== 'Enter' || !canSubmit) return null;
  if (k.shiftKey || k.altKey || k.ctrlKey || k.metaKey) return null;
  return OWN_ENTER.has(k.targetTag) ? null : 'submit';
}

// Open panels that cover the page, newest last: only the topmost one answers the
// keyboard, and a form inside the page answers nothing while any of them is open.
const openLayers: symbol[] = [];

export function pushLayer(id: symbol): void {
  openLayers.push(id);
}

export function popLayer(id: symbol): void {
  const at = openLayers.lastIndexOf(id);
  if (at >= 0) openLayers.splice(at, 1);
}

export function isTopLayer(id: symbol): boolean {
  return openLayers[openLayers.length - 1] === id;
}

export function anyLayerOpen(): boolean {
  return openLayers.length > 0;
}
