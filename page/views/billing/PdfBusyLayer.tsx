// Covers the window while an invoice PDF is made, and holds the printout out
// of sight (two window heights down) where it can be captured.
import type { ReactNode } from 'react';
import { createPortal } from 'react-dom';

export function PdfBusyLayer({ children }: { children: ReactNode }) {
  // On the document body, so no stacking context of the layout can put the
  // sidebar above it.
  return createPortal(
    <>
      <div
        data-testid="pdf-busy"
        className="fixed inset-0 z-[100] flex items-center justify-center bg-surface/60"
      >
        <div className="flex items-center gap-3 rounded-box bg-white px-6 py-4 text-zinc-900 shadow-xl">
          <span className="h-5 w-5 animate-spin rounded-full border-2 border-zinc-300 border-t-violet-600" />
          <span className="font-bold">Generowanie PDF...</span>
        </div>
      </div>
      <div aria-hidden="true" className="pointer-events-none fixed left-0" style={{ top: '200vh' }}>
        {children}
      </div>
    </>,
    document.body,
  );
}
