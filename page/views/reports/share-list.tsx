// One ranked panel: rows largest first, each with its share of the whole time.
import { ChevronDown } from 'lucide-react';
import { useMemo, useState } from 'react';
import { minutesText } from './analytics-texts';
import { Panel } from './panel';
import type { RankingRow } from './analytics-model';
import { shareRows } from './share-list-model';

interface Props {
  title: string;
  data: readonly RankingRow[];
  maxItems?: number;
  totalValue?: number;
}

export function ShareList({ title, data, maxItems = 6, totalValue }: Props) {
  const [expanded, setExpanded] = useState(false);
  const rows = useMemo(() => shareRows(data, totalValue), [data, totalValue]);
  const shown = expanded ? rows : rows.slice(0, maxItems);
  const hidden = rows.length - shown.length;

  return (
    <Panel label={title} testId="share-list" className="flex min-w-0 flex-col">
      <h3 className="mb-4 text-sm font-bold text-main">{title}</h3>
      {rows.length === 0 ? (
        <p className="flex flex-1 items-center justify-center py-6 text-center text-xs text-muted">
          Brak danych do wyświetlenia.
        </p>
      ) : (
        <ul className="space-y-1.5">
          {shown.map((row) => {
            const color = row.color || 'bg-blue-500';
            return (
              <li
                key={row.name}
                data-testid="share-row"
                className="group relative flex h-12 items-center gap-3 overflow-hidden rounded-lg px-3"
              >
                <span
                  className={`absolute inset-y-0 left-0 opacity-20 transition-opacity group-hover:opacity-30 ${color}`}
                  style={{ width: `${row.barWidth}%` }}
                />
                <span className={`absolute inset-y-0 left-0 w-1 ${color}`} />
                <span
                  className="relative min-w-0 flex-1 truncate text-xs font-medium text-main"
                  title={row.name}
                >
                  {row.name}
                </span>
                <span className="relative shrink-0 text-xs font-bold tabular-nums text-main">
                  {row.shareText}%
                </span>
                <span className="relative shrink-0 text-right text-[11px] tabular-nums text-muted">
                  {minutesText(row.value)}
                </span>
              </li>
            );
          })}
        </ul>
      )}
      {!expanded && hidden > 0 && (
        <button
          type="button"
          onClick={() => setExpanded(true)}
          className="btn-secondary mt-3 flex items-center justify-center gap-1 px-3 py-2 text-xs"
        >
          {'Pokaż więcej (' + hidden + ') '}
          <ChevronDown size={14} />
        </button>
      )}
    </Panel>
  );
}
