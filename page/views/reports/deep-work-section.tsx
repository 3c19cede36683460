// Focus sessions: this week's total, the longest chain and the 7-day trend.
import {
  Line,
  LineChart,
  ResponsiveContainer,
  Tooltip,
  XAxis,
  type TooltipContentProps,
} from 'recharts';
import { minutesText } from './analytics-texts';
import { ChartFigure } from './chart-figure';
import { trendFigureLines } from './chart-figures';
import { chainText, type DeepWorkStats, type TrendDay } from './focus-model';
import { Panel, PanelGroup } from './panel';
import { StatCard } from './stat-card';

function TrendTooltip({ active, payload }: TooltipContentProps) {
  const day = payload?.[0]?.payload as TrendDay | undefined;
  if (!active || !day) return null;
  return (
    <div
      style={{
        borderRadius: '8px',
        border: '1px solid #333',
        background: '#111',
        color: '#fff',
        fontSize: '11px',
        fontWeight: 'bold',
        padding: '6px 10px',
      }}
    >
      {day.name}: {day.hours}h
    </div>
  );
}

function TrendChart({ trend }: { trend: TrendDay[] }) {
  return (
    <Panel
      label="Trend (Ostatnie 7 dni)"
      testId="deep-work-trend"
      className="flex min-w-0 flex-col"
    >
      <h3 className="text-[10px] font-black uppercase tracking-widest text-muted">
        Trend (Ostatnie 7 dni)
      </h3>
      <ChartFigure
        label="Trend (Ostatnie 7 dni)"
        lines={trendFigureLines(trend)}
        className="mt-2 min-h-[100px] flex-1"
      >
        <ResponsiveContainer width="100%" height="100%" minHeight={100}>
          <LineChart
            data={trend}
            margin={{ top: 8, right: 8, bottom: 8, left: 8 }}
            accessibilityLayer={false}
          >
            {/* Every day keeps its label: the axis would otherwise drop those it
                thinks might touch, and the panel is a narrow third of the column. */}
            <XAxis
              dataKey="axisName"
              axisLine={false}
              tickLine={false}
              interval={0}
              padding={{ left: 12, right: 12 }}
              tick={{ fontSize: 10, fill: '#94A3B8' }}
              dy={10}
            />
            <Tooltip content={TrendTooltip} cursor={{ stroke: '#333', strokeWidth: 1 }} />
            <Line
              type="monotone"
              dataKey="hours"
              stroke="#8b5cf6"
              strokeWidth={3}
              dot={{ r: 4, fill: '#8b5cf6', strokeWidth: 0 }}
              activeDot={{ r: 6 }}
              isAnimationActive={false}
            />
          </LineChart>
        </ResponsiveContainer>
      </ChartFigure>
    </Panel>
  );
}

export function DeepWorkSection({ stats }: { stats: DeepWorkStats }) {
  return (
    <PanelGroup title="Analityka Głębokiej Pracy (Deep Work)">
      <div className="grid grid-cols-1 gap-4 md:grid-cols-3">
        <StatCard
          title="Łącznie Deep Work"
          value={minutesText(stats.weekMinutes)}
          line="w tym tygodniu"
          testId="card-deep-week"
        />
        <StatCard
          title="Najdłuższa sesja"
          value={chainText(stats.longestMinutes)}
          line="połączone bloki pomodoro"
          testId="card-deep-longest"
        />
        <TrendChart trend={stats.trend} />
      </div>
    </PanelGroup>
  );
}
