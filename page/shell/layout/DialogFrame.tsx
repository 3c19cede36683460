// The frame every whole-window dialog shares: a dimmed, blurred backdrop over the
// whole window, one centred panel that fades and scales in, and the keyboard rule
// of every panel over the page (focus in, Tab kept inside, Escape to close, Enter
// for the dialog's main action, focus back). The dialog supplies only its content.
import { useRef, type ReactNode } from 'react';
import { AnimatePresence, motion, useIsPresent } from 'motion/react';
import { useGlobalModalOpen } from './global-modal';
import { usePanelKeyboard } from './use-panel-keyboard';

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
  // While the closing animation runs the dialog is still drawn but no longer
  // answers keys, and the focus is already back where it was.
  const present = useIsPresent();
  usePanelKeyboard(panel, { onClose, onSubmit, canSubmit, active: present });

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
