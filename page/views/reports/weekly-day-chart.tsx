// Hours per day of the week. Loaded on its own (the chart library is large),
// so the review's figures show at once and the bars follow.
import { Bar, BarChart, CartesianGrid, ResponsiveContainer, Tooltip, XAxis } from 'recharts';
import type { DayRow } from './weekly-model';

const tooltipStyle = {
  borderRadius: '0px',
  border: '1px solid #E2E8F0',
  fontSize: '12px',
  fontWeight: 'bold',
  color: '#0F172A',
};

// No keyboard layer of its own: the figures reach assistive technology as the
// list beside the drawing, so the chart is no tab stop.
export default function WeeklyDayChart({ days }: { days: DayRow[] }) {
  return (
    <ResponsiveContainer width="100%" height="100%">
      <BarChart data={days} accessibilityLayer={false}>
        <CartesianGrid
          strokeDasharray="3 3"
          vertical={false}
          stroke="#E2E8F0"
          strokeOpacity={0.2}
        />
        <XAxis
          dataKey="name"
          axisLine={false}
          tickLine={false}
          tick={{ fontSize: 10, fontWeight: 'bold', fill: '#64748B' }}
          dy={5}
        />
        <Tooltip
          cursor={{ fill: '#E2E8F0', opacity: 0.2 }}
          contentStyle={tooltipStyle}
          itemStyle={{ color: '#0F172A' }}
          formatter={(value) => [String(value), 'Godziny']}
        />
        <Bar dataKey="hours" fill="#001eff" radius={[2, 2, 0, 0]} isAnimationActive={false} />
      </BarChart>
    </ResponsiveContainer>
  );
}
