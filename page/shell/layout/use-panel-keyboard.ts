// The one keyboard rule of every panel over the page (dialogs, drawers, editors
// and forms): the focus moves into it when it opens, Tab and Shift+Tab go round
// inside it, Escape closes it without saving, Enter in a single-line field saves,
// and the focus goes back to what opened it.
import { useEffect, useRef, type RefObject } from 'react';
import {
  anyLayerOpen,
  dialogKeyAction,
  dialogKeyOf,
  isTopLayer,
  popLayer,
  pushLayer,
} from './dialog-keys';
import { nextStop, openingFocus, tabStops } from './panel-focus';

export interface PanelKeyboardOptions {
  /** Escape calls it; absent: Escape leaves the panel open. */
  onClose?: () => void;
  /** The panel's save, run by Enter outside buttons, links, lists and multi-line fields. */
  onSubmit?: () => void;
  /** False while the save is disabled: Enter then does nothing. */
  canSubmit?: boolean;
  /**
   * True (the default) for a panel that covers the page: while it is the topmost
   * one it answers the keyboard wherever the focus is. False for a form inside the
   * page, which answers only while the focus is in it, so the rest of the page
   * stays usable with the pointer.
   */
  covers?: boolean;
  /** False while the panel is shut or on its way out: it answers nothing and gives the focus back. */
  active?: boolean;
}

export function usePanelKeyboard(
  panel: RefObject<HTMLElement | null>,
  options: PanelKeyboardOptions,
): void {
  const { covers = true, active = true } = options;
  // The latest callbacks, so the one key listener never acts on a stale render.
  const latest = useRef(options);
  latest.current = options;

  useEffect(() => {
    const root = panel.current;
    if (!active || !root) return;
    // Read before the panel takes the focus: this is what opened it.
    const opener = document.activeElement;
    const id = Symbol('panel');
    if (covers) pushLayer(id);
    (openingFocus(root) ?? root).focus({ preventScroll: true });

    const answers = (target: EventTarget | null) =>
      covers ? isTopLayer(id) : !anyLayerOpen() && target instanceof Node && root.contains(target);

    const onKey = (e: KeyboardEvent) => {
      if (!answers(e.target)) return;
      if (e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        const to = nextStop(tabStops(root), document.activeElement, e.shiftKey);
        (to ?? root).focus();
        return;
      }
      const { onClose, onSubmit, canSubmit = true } = latest.current;
      const action = dialogKeyAction(
        dialogKeyOf(e),
        onClose !== undefined,
        onSubmit !== undefined && canSubmit,
      );
      if (!action) return;
      e.preventDefault();
      if (action === 'close') onClose?.();
      else onSubmit?.();
    };
    window.addEventListener('keydown', onKey);
    return () => {
      window.removeEventListener('keydown', onKey);
      if (covers) popLayer(id);
      // Give the focus back only when the panel had it (or nothing has it now):
      // a user who clicked somewhere else keeps the focus there.
      const now = document.activeElement;
      const panelHadIt = now === null || now === document.body || root.contains(now);
      if (
        panelHadIt &&
        opener instanceof HTMLElement &&
        opener !== document.body &&
        opener.isConnected
      )
        opener.focus({ preventScroll: true });
    };
  }, [active, covers, panel]);
}
