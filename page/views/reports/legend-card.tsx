// A small legend tile: icon and bold title in the kind's colour, a line under it.
import type { ReactNode } from 'react';

interface Props {
  icon: ReactNode;
  color: string;
  bg: string;
  border: string;
  title: string;
  desc: string;
}

export function LegendCard({ icon, color, bg, border, title, desc }: Props) {
  return (
    <div className={`rounded-xl border px-3 py-2 ${bg} ${border}`} data-testid="legend-card">
      <p className={`flex items-center gap-1 text-xs font-bold ${color}`}>
        {icon} {title}
      </p>
      <p className="mt-0.5 text-[10px] text-muted">{desc}</p>
    </div>
  );
}
