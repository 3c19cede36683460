import { useAppStore } from '../../store/app-store';
import type { AppFields } from '../../store/store-types';

type ModalFields = Pick<
  AppFields,
  'sessionRecoveryData' | 'afkModalOpen' | 'isPomodoroModalOpen' | 'isSoundModalOpen'
>;

/** True while any whole-window dialog is open. */
export function isGlobalModalOpen(s: ModalFields): boolean {
  return (
    s.sessionRecoveryData !== null || s.afkModalOpen || s.isPomodoroModalOpen || s.isSoundModalOpen
  );
}

export function useGlobalModalOpen(): boolean {
  return useAppStore(isGlobalModalOpen);
}

/**
 * How the sidebar and the main area look while a whole-window dialog is open.
 * `behind-dialog` stops the endless animations there: under the blur and the
 * dialog's backdrop every frame of theirs would redraw the whole blurred window.
 */
export const BLURRED = 'behind-dialog pointer-events-none opacity-50 blur-md';
