// Which key press a whole-window dialog answers, kept apart from the component so
// the rules can be read and tested on their own.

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

// Enter on these already means something of its own (press the button, follow the
// link, open the list, a new line), so the dialog leaves it to them.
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

// Open dialogs, newest last: only the topmost one answers the keyboard.
const openFrames: symbol[] = [];

export function pushFrame(id: symbol): void {
  openFrames.push(id);
}

export function popFrame(id: symbol): void {
  const at = openFrames.lastIndexOf(id);
  if (at >= 0) openFrames.splice(at, 1);
}

export function isTopFrame(id: symbol): boolean {
  return openFrames[openFrames.length - 1] === id;
}
