// Four insight cards over any list of entries (a day here, a week in the weekly review).
import { useMemo } from 'react';
import { Clock, Coffee, Shuffle, Target } from 'lucide-react';
import type { LucideIcon } from 'lucide-react';
import type { TimeEntry } from '../../store/records';
import { formatDuration } from '../../store/time-helpers';
import { computeDayInsights } from './insights';

function InsightCard({
  icon: Icon,
  heading,
  text,
  edge,
}: {
  icon: LucideIcon;
  heading: string;
  text: string;
  edge: string;
}) {
  return (
    <div className={`glass-panel p-4 ${edge}`} data-testid="insight">
      <p className="mb-1 flex items-center gap-2 text-[10px] font-black uppercase tracking-widest text-muted">
        <Icon size={14} aria-hidden />
        {heading}
      </p>
      <p className="text-sm font-bold text-main">{text}</p>
    </div>
  );
}

export function DayInsights({ entries }: { entries: readonly TimeEntry[] | undefined }) {
  const insights = useMemo(() => (entries ? computeDayInsights(entries) : null), [entries]);
  if (!entries || entries.length === 0 || !insights) return null;
  return (
    <div className="grid grid-cols-1 gap-3 md:grid-cols-2" data-testid="day-insights">
      <InsightCard
        icon={Target}
        heading="Aktywność"
        text={insights.mainActivity}
        edge="border-l-4 border-l-purple-500"
      />
      <InsightCard
        icon={Clock}
        heading="Focus"
        text={'Najdłuższy fokus: ' + formatDuration(insights.longestFocus)}
        edge="border-l-4 border-l-emerald-500"
      />
      <InsightCard
        icon={Shuffle}
        heading="Kontekst"
        text={'Przełączał się ' + insights.switches + ' razy'}
        edge=""
      />
      <InsightCard
        icon={Coffee}
        heading="Rozpraszacz"
        text={'Główny rozpraszacz: ' + insights.distracting}
        edge=""
      />
    </div>
  );
}
