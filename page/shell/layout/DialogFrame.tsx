// The frame every whole-window dialog shares: a dimmed, blurred backdrop over the
// whole window, one centred panel that fades and scales in, Escape to close and
// Enter for the dialog's main action. The dialog supplies only its content.
import { useEffect, useRef, type ReactNode } from 'react';
import { AnimatePresence, motion } from 'motion/react';
import { dialogKeyAction, isTopFrame, popFrame, pushFrame } from './dialog-keys';
import { useGlobalModalOpen } from './global-modal';

export interface DialogFrameProps {
  /** Shown while true; the frame animates in and out itself. */
  open: boolean;
  /** Escape (and a backdrop click, when `closeOnBackdrop`) calls it; absent: nothing closes the frame. */
  onClose?: () => void;
  /** The main action, run by Enter outside buttons, links, lists and multi-line fields. */
  onSubmit?: () => void;
  /** False while the main action is disabled: Enter then does nothing. */
  canSubmit?: boolean;
  closeOnBackdrop?: boolean;
  /** Id of the dialog's heading. */
  labelledBy: string;
  /** Width and padding of the panel, e.g. "max-w-md p-6 sm:p-8". */
  panelClassName?: string;
  /** Stacking layer of the whole frame. */
  layerClassName?: string;
  testId?: string;
  backdropTestId?: string;
  children: ReactNode;
}

export function DialogFrame(props: DialogFrameProps) {
  return (
    <AnimatePresence>{props.open && <OpenFrame key="dialog-frame" {...props} />}</AnimatePresence>
  );
}

function OpenFrame({
  onClose,
  onSubmit,
  canSubmit = true,
  closeOnBackdrop = false,
  labelledBy,
  panelClassName = 'max-w-md p-6 sm:p-8',
  layerClassName = 'z-[100]',
  testId,
  backdropTestId,
  children,
}: DialogFrameProps) {
  const panel = useRef<HTMLDivElement>(null);
  // Behind a whole-window dialog the window is blurred already; blurring that
  // again looks the same and would be recomputed for every caret blink.
  const overBlurred = useGlobalModalOpen();
  // The latest callbacks, so the one key listener never acts on a stale render.
  const latest = useRef({ onClose, onSubmit, canSubmit });
  latest.current = { onClose, onSubmit, canSubmit };

  useEffect(() => {
    const id = Symbol('dialog');
    pushFrame(id);
    const before = document.activeElement as HTMLElement | null;
    // Focus stays where the dialog put it (its first field); otherwise the panel
    // takes it, so the keyboard reaches the dialog and not the page behind.
    const focusTimer = window.setTimeout(() => {
      if (panel.current && !panel.current.contains(document.activeElement)) {
        panel.current.focus({ preventScroll: true });
      }
    }, 0);
    const onKey = (e: KeyboardEvent) => {
      if (!isTopFrame(id)) return;
      const { onClose: close, onSubmit: submit, canSubmit: enabled } = latest.current;
      const target = e.target instanceof HTMLElement ? e.target : null;
      const action = dialogKeyAction(
        {
          key: e.key,
          defaultPrevented: e.defaultPrevented,
          isComposing: e.isComposing,
          shiftKey: e.shiftKey,
          altKey: e.altKey,
          ctrlKey: e.ctrlKey,
          metaKey: e.metaKey,
          targetTag: target?.tagName ?? '',
        },
        close !== undefined,
        submit !== undefined && enabled,
      );
      if (!action) return;
      e.preventDefault();
      if (action === 'close') close?.();
      else submit?.();
    };
    window.addEventListener('keydown', onKey);
    return () => {
      window.clearTimeout(focusTimer);
      window.removeEventListener('keydown', onKey);
      popFrame(id);
      if (before && before.isConnected && before !== document.body)
        before.focus({ preventScroll: true });
    };
  }, []);

  return (
    <div
      className={`fixed inset-0 flex items-center justify-center p-4 ${layerClassName}`}
      data-testid={testId}
    >
      <motion.div
        className={`absolute inset-0 bg-black/60 ${overBlurred ? '' : 'backdrop-blur-sm'}`}
        initial={{ opacity: 0 }}
        animate={{ opacity: 1 }}
        exit={{ opacity: 0 }}
        transition={{ duration: 0.2 }}
        onClick={closeOnBackdrop ? onClose : undefined}
        data-testid={backdropTestId}
      />
      <motion.div
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-labelledby={labelledBy}
        tabIndex={-1}
        className={`glass-panel custom-scrollbar relative max-h-full w-full overflow-y-auto outline-none ${overBlurred ? 'dialog-over-blur' : ''} ${panelClassName}`}
        initial={{ opacity: 0, scale: 0.95 }}
        animate={{ opacity: 1, scale: 1 }}
        exit={{ opacity: 0, scale: 0.95 }}
        transition={{ duration: 0.2 }}
      >
        {children}
      </motion.div>
    </div>
  );
}

export default DialogFrame;
