// A chart as one named figure: the drawing is hidden from assistive technology
// (its axis labels alone say nothing) and a visually hidden list beside it
// carries the figures the drawing shows.
import type { ReactNode } from 'react';

interface ChartFigureProps {
  /**
   * The chart's name: its visible caption's words as written (the caption may
   * be shown in capitals, which a name taken from it would keep).
   */
  label: string;
  lines: readonly string[];
  className?: string;
  testId?: string;
  children: ReactNode;
}

export function ChartFigure({ label, lines, className, testId, children }: ChartFigureProps) {
  return (
    <figure aria-label={label} className={className} data-testid={testId}>
      <div aria-hidden="true" className="h-full w-full">
        {children}
      </div>
      <ul className="sr-only">
        {lines.map((line, i) => (
          <li key={i}>{line}</li>
        ))}
      </ul>
    </figure>
  );
}
