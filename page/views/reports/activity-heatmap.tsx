// The weekday-by-hour grid with its two totals and legend. The grid is a table
// for assistive technology: weekdays and hours head its rows and columns, and
// each cell is named by its hover text, so its figures are read without a
// pointer, and the whole grid is one tab stop rather than one per cell.
import { useId } from 'react';
import { Activity, BrainCircuit } from 'lucide-react';
import { Panel } from './panel';
import { cellColor, cellHoverText, WEEKDAY_LABELS, type HeatMap } from './heat-map-model';

const HOURS = Array.from({ length: 24 }, (_, h) => h);

const LEGEND: Array<[string, string]> = [
  ['bg-blue-600 dark:bg-blue-500', 'Głębokie Skupienie (mało przełączeń, >30m/h)'],
  ['bg-blue-300 dark:bg-blue-900', 'Chaos (częste skoki / <20m/h)'],
  ['bg-blue-400 dark:bg-blue-700', 'Lekka Aktywność'],
  ['bg-slate-100 dark:bg-white/5', 'Brak danych'],
];

function Tile({ icon, value, label }: { icon: React.ReactNode; value: number; label: string }) {
  return (
    <div className="flex items-center gap-2 rounded-xl bg-surface-sec/60 px-3 py-2">
      {icon}
      <div>
        <p className="text-sm font-black tabular-nums text-main">{value}h</p>
        <p className="text-[10px] text-muted">{label}</p>
      </div>
    </div>
  );
}

export function ActivityHeatmap({ heatMap }: { heatMap: HeatMap }) {
  const titleId = useId();
  return (
    <Panel label="Mapa Cieplna Aktywności" testId="heat-map">
      <div className="mb-4 flex flex-wrap items-start justify-between gap-3">
        <div>
          <h2 id={titleId} className="text-lg font-black text-main">
            Mapa Cieplna Aktywności
          </h2>
          <p className="text-xs text-muted">Twój rytm pracy i nawyki</p>
        </div>
        <div className="flex gap-2">
          <Tile
            icon={<BrainCircuit size={18} className="text-blue-500" />}
            value={heatMap.totalFocus}
            label="Głębokie Skupienie"
          />
          <Tile
            icon={<Activity size={18} className="text-rose-500" />}
            value={heatMap.totalChaos}
            label="Godziny Chaosu"
          />
        </div>
      </div>
      {/* Narrower than the grid it scrolls sideways, so it takes the focus for the arrow keys. */}
      <div
        role="table"
        aria-labelledby={titleId}
        tabIndex={0}
        className="custom-scrollbar overflow-x-auto pb-2 focus-visible:outline focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-purple-500"
      >
        <div className="min-w-[700px]">
          <div role="row" className="mb-1 grid grid-cols-[2.5rem_repeat(24,minmax(0,1fr))] gap-1">
            <span role="cell" />
            {HOURS.map((h) => (
              <span
                key={h}
                role="columnheader"
                className="text-center text-[9px] tabular-nums text-muted"
              >
                {h}
              </span>
            ))}
          </div>
          {heatMap.rows.map((row, r) => (
            <div
              key={r}
              role="row"
              className="mb-1 grid grid-cols-[2.5rem_repeat(24,minmax(0,1fr))] gap-1"
            >
              <span role="rowheader" className="self-center text-[10px] font-bold text-muted">
                {WEEKDAY_LABELS[r]}
              </span>
              {row.map((cell, h) => {
                const text = cellHoverText(r, h, cell);
                return (
                  <span
                    key={h}
                    role="cell"
                    aria-label={text}
                    data-testid="heat-cell"
                    title={text}
                    className={`h-10 rounded-md transition-shadow hover:ring-2 hover:ring-blue-400 ${cellColor(cell)}`}
                  />
                );
              })}
            </div>
          ))}
        </div>
      </div>
      <div className="mt-3 flex flex-wrap gap-x-4 gap-y-2">
        {LEGEND.map(([color, text]) => (
          <span key={text} className="flex items-center gap-1.5 text-[10px] text-muted">
            <span className={`h-3 w-3 rounded-sm ${color}`} />
            {text}
          </span>
        ))}
      </div>
    </Panel>
  );
}
