// The recalled pieces of work, newest first, numbered 1 to 3.
import { Clock } from 'lucide-react';
import type { MemoryItem } from './memory-model';

export function MemoryCards({ items }: { items: readonly MemoryItem[] }) {
  return (
    <div className="grid grid-cols-1 gap-4 md:grid-cols-3">
      {items.map((item, i) => (
        <div
          key={item.id}
          data-testid="memory-card"
          className="relative flex min-w-0 flex-col gap-2 rounded-box border border-white/10 bg-surface/60 p-4 pt-5"
        >
          <span className="absolute -left-2 -top-2 flex h-6 w-6 items-center justify-center rounded-full bg-[#001eff] text-xs font-bold text-white">
            {i + 1}
          </span>
          <span className="flex items-center gap-1.5 text-xs text-muted">
            <Clock size={12} />
            Zakończono o {item.time}
          </span>
          <span data-testid="memory-title" className="break-words font-bold text-main">
            {item.title}
          </span>
          <span className="text-sm text-muted">{item.app}</span>
          <div className="mt-auto border-t border-white/10 pt-2">
            {item.client && (
              <span className="block text-[10px] font-bold uppercase tracking-wider text-muted">
                {item.client}
              </span>
            )}
            <span className="block truncate text-sm font-semibold text-main" title={item.project}>
              {item.project}
            </span>
          </div>
        </div>
      ))}
    </div>
  );
}
