// Active minutes of each of the last days as bars, paged one day at a time.
import { useMemo, useState } from 'react';
import {
  Bar,
  BarChart,
  Cell,
  ResponsiveContainer,
  Tooltip,
  type TooltipContentProps,
} from 'recharts';
import { minutesText } from './analytics-texts';
import { ChartFigure } from './chart-figure';
import { stripFigureLines } from './chart-figures';
import { Panel } from './panel';
import { clampOffset, stripDays, type StripDay } from './activity-strip-model';

function DayTooltip({ active, payload }: TooltipContentProps) {
  const day = payload?.[0]?.payload as StripDay | undefined;
  if (!active || !day) return null;
  return (
    <div className="rounded-lg border border-white/10 bg-surface px-2.5 py-1.5 text-[11px] text-main shadow-lg">
      <p className="font-bold">{day.name}</p>
      <p>
        Czas pracy: <b>{minutesText(day.value)}</b>
      </p>
    </div>
  );
}

const barFill = (d: StripDay) => (d.isToday ? '#8b5cf6' : d.value > 0 ? '#4c1d95' : 'transparent');

/** `minutesByDay`: active minutes per local day key over the whole history. */
export function ActivityStrip({
  minutesByDay,
  days = 30,
}: {
  minutesByDay: ReadonlyMap<string, number>;
  days?: number;
}) {
  const [offset, setOffset] = useState(0);
  const strip = useMemo(
    () => stripDays(minutesByDay, days, offset, new Date()),
    [minutesByDay, days, offset],
  );
  const end = strip[strip.length - 1];
  const title = `Aktywność: ${end.isoStr}`;

  return (
    <Panel label="Aktywność" testId="activity-strip">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h3 className="text-sm font-bold text-main" data-testid="strip-title">
            {title}
          </h3>
          <p className="mt-1 text-[11px] text-muted">
            <b>Urządzenie:</b> local-machine
          </p>
          <p className="text-[11px] text-muted" data-testid="strip-active">
            <b>Aktywny czas:</b> {minutesText(end.value)}
          </p>
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <div className="flex overflow-hidden rounded-btn border border-zinc-300 text-xs dark:border-white/10">
            <button
              type="button"
              aria-label="Poprzedni dzień"
              onClick={() => setOffset((o) => clampOffset(o - 1))}
              className="px-2.5 py-1.5 text-main hover:bg-zinc-100 dark:hover:bg-white/5"
            >
              ←
            </button>
            <label className="relative flex items-center border-x border-zinc-300 dark:border-white/10">
              <select
                aria-label="Zakres"
                defaultValue="day"
                className="appearance-none rounded-none border-0 bg-transparent py-1.5 pl-2.5 pr-6 text-xs text-main"
              >
                <option value="day">Dzień</option>
                <option value="week" disabled>
                  Tydzień (wkrótce)
                </option>
                <option value="month" disabled>
                  Miesiąc (wkrótce)
                </option>
              </select>
              <span className="pointer-events-none absolute right-2 text-[10px] text-muted">▾</span>
            </label>
            <button
              type="button"
              aria-label="Następny dzień"
              onClick={() => setOffset((o) => clampOffset(o + 1))}
              className="px-2.5 py-1.5 text-main hover:bg-zinc-100 dark:hover:bg-white/5"
            >
              →
            </button>
          </div>
          <span
            className="rounded-btn border border-zinc-300 px-2.5 py-1.5 text-xs tabular-nums text-main dark:border-white/10"
            data-testid="strip-end-day"
          >
            {end.isoStr}
          </span>
          <button
            type="button"
            onClick={() => setOffset(0)}
            className="btn-secondary px-3 py-1.5 text-xs"
            data-testid="strip-refresh"
          >
            ⟳ Odśwież
          </button>
        </div>
      </div>
      <ChartFigure
        label={title}
        lines={stripFigureLines(strip)}
        className="relative mt-4 h-24"
        testId="strip-chart"
      >
        <ResponsiveContainer width="100%" height="100%">
          <BarChart
            data={strip}
            margin={{ top: 0, right: 0, left: 0, bottom: -1 }}
            accessibilityLayer={false}
          >
            <Tooltip content={DayTooltip} cursor={false} />
            <Bar dataKey="value" radius={[2, 2, 0, 0]} maxBarSize={20} isAnimationActive={false}>
              {strip.map((d) => (
                <Cell
                  key={d.isoStr}
                  fill={barFill(d)}
                  stroke={d.isToday || d.value > 0 ? '#c4b5fd' : 'none'}
                  strokeWidth={d.isToday || d.value > 0 ? 1 : 0}
                />
              ))}
            </Bar>
          </BarChart>
        </ResponsiveContainer>
        {offset === 0 && (
          <div
            className="pointer-events-none absolute inset-y-0 right-0 z-10 flex w-[45px] flex-col items-center"
            data-testid="strip-today"
          >
            {/* On a chip, so it stays readable when today's bar reaches the top. */}
            <span className="rounded-sm bg-surface/90 px-1 text-[9px] font-bold leading-tight text-purple-500">
              Dzisiaj
            </span>
            <span className="mt-0.5 flex-1 border-l border-dashed border-purple-400" />
          </div>
        )}
      </ChartFigure>
    </Panel>
  );
}
