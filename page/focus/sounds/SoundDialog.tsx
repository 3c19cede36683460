// The sounds dialog, opened from the sidebar's headphones button. Changes in
// the mixer apply at once, so the dialog only needs ways to close.
import { useState } from 'react';
import { X } from 'lucide-react';
import { appStore, useAppStore } from '../../store/app-store';
import { DialogFrame } from '../../shell/layout/DialogFrame';
import { AmbientMixer } from './AmbientMixer';

const close = () => appStore.getState().setIsSoundModalOpen(false);

export function SoundDialog() {
  const isOpen = useAppStore((s) => s.isSoundModalOpen);
  // Each opening gets a fresh mixer (back on its first tab), even when the
  // dialog is reopened while its closing animation still runs.
  const [opening, setOpening] = useState(0);
  const [wasOpen, setWasOpen] = useState(isOpen);
  if (isOpen !== wasOpen) {
    setWasOpen(isOpen);
    if (isOpen) setOpening((n) => n + 1);
  }

  return (
    <DialogFrame
      open={isOpen}
      onClose={close}
      closeOnBackdrop
      labelledBy="sound-dialog-title"
      panelClassName="max-w-3xl p-6 sm:p-8"
      testId="sound-dialog"
      backdropTestId="sound-backdrop"
    >
      <button
        type="button"
        onClick={close}
        aria-label="Zamknij"
        data-testid="sound-dialog-x"
        className="absolute right-4 top-4 rounded-btn p-1.5 text-muted transition-colors hover:text-main"
      >
        <X size={18} />
      </button>
      <h2 id="sound-dialog-title" className="neon-text mb-2 text-2xl font-black">
        Dźwięki Skupienia
      </h2>
      <p className="mb-6 text-sm text-muted">
        Skomponuj własne tło dźwiękowe. Ustawienia zapisują się automatycznie.
      </p>
      {/* As tall as it may grow, whatever the tab or the mix holds: the centred
          panel then keeps its place, and the tabs stay under the pointer. Its
          edges reach a little past the content so that focus rings are not cut. */}
      <div
        className="custom-scrollbar -ml-1 -mt-1 h-[60vh] overflow-y-auto pl-1 pr-1 pt-1"
        data-testid="sound-mixer-area"
      >
        <AmbientMixer key={opening} isPlaying />
      </div>
      <div className="mt-6 flex justify-end">
        <button type="button" className="btn-secondary px-5 py-2 text-sm" onClick={close}>
          Zamknij
        </button>
      </div>
    </DialogFrame>
  );
}
