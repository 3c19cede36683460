// A figure card of the analytics view: a title, a large value and a line.
import type { ReactNode } from 'react';
import { Panel } from './panel';

interface Props {
  title: string;
  value: ReactNode;
  line?: string;
  testId?: string;
}

export function StatCard({ title, value, line, testId }: Props) {
  return (
    <Panel label={title} testId={testId} className="min-w-0">
      <h3 className="text-[10px] font-black uppercase tracking-widest text-muted">{title}</h3>
      <p
        className="mt-2 truncate text-2xl font-black tabular-nums text-main"
        data-testid="card-value"
      >
        {value}
      </p>
      {line && <p className="mt-1 text-[11px] text-muted">{line}</p>}
    </Panel>
  );
}
