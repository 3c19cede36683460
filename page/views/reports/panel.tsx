// The analytics view's two building blocks: a glass panel (cards, lists,
// charts) and a titled group of them.
import type { ReactNode } from 'react';

interface PanelProps {
  /** The panel's accessible name, usually its title. */
  label?: string;
  testId?: string;
  /** Layout classes added to the panel's own. */
  className?: string;
  children: ReactNode;
}

export function Panel({ label, testId, className, children }: PanelProps) {
  return (
    <section
      className={
        className ? `glass-panel rounded-box p-5 ${className}` : 'glass-panel rounded-box p-5'
      }
      aria-label={label}
      data-testid={testId}
    >
      {children}
    </section>
  );
}

export function PanelGroup({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="space-y-4" aria-label={title}>
      <h2 className="text-xl font-black text-main">{title}</h2>
      {children}
    </section>
  );
}
