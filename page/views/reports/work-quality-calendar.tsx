// The live entries on a vertical time axis: merged work blocks, applications,
// activity bars and short distractions, side by side.
import { Activity, AlertTriangle, MessageSquare, Zap } from 'lucide-react';
import type { ReactNode } from 'react';
import { LegendCard } from './legend-card';
import { Panel } from './panel';
import {
  activityWidth,
  BLOCK_TEXT,
  isDistraction,
  onDrawnRange,
  realDurationText,
  type QualityCalendar,
} from './quality-model';

// Added after the stylesheet's own rules while the calendar is shown; the
// light-theme selector is repeated so it outranks the theme's thumb colour.
const SCROLLBAR_RULES = `
.custom-scrollbar::-webkit-scrollbar { width: 8px; }
.custom-scrollbar::-webkit-scrollbar-track { background: rgba(0,0,0,0.02); border-radius: 4px; }
.custom-scrollbar::-webkit-scrollbar-thumb,
html.light .custom-scrollbar::-webkit-scrollbar-thumb { background: rgba(0,0,0,0.1); border-radius: 4px; }
.dark .custom-scrollbar::-webkit-scrollbar-thumb,
html.dark .custom-scrollbar::-webkit-scrollbar-thumb { background: rgba(255,255,255,0.1); }
`;

const at = (top: number, height: number) => ({ top: `${top}%`, height: `${height}%` });

// Each kind's tile: icon, title, line, text colour and background.
const LEGEND: Array<[ReactNode, string, string, string, string]> = [
  [
    <Zap size={12} />,
    'Skupienie',
    'Praca w skupieniu',
    'text-emerald-600 dark:text-emerald-400',
    'bg-emerald-50 dark:bg-emerald-500/10',
  ],
  [
    <MessageSquare size={12} />,
    'Komunikacja',
    'Spotkania i wiadomości',
    'text-amber-600 dark:text-amber-400',
    'bg-amber-50 dark:bg-amber-500/10',
  ],
  [
    <Activity size={12} />,
    'Mieszane',
    'Normalna praca',
    'text-zinc-600 dark:text-zinc-400',
    'bg-zinc-50 dark:bg-zinc-500/10',
  ],
  [
    <AlertTriangle size={12} />,
    'Strata Czasu',
    'Rozpraszacze i przerywniki',
    'text-rose-600 dark:text-rose-400',
    'bg-rose-50 dark:bg-rose-500/10',
  ],
];

function Legend() {
  return (
    <div className="grid grid-cols-2 gap-2 md:grid-cols-4">
      {LEGEND.map(([icon, title, desc, color, bg]) => (
        <LegendCard
          key={title}
          icon={icon}
          title={title}
          desc={desc}
          color={color}
          bg={bg}
          border="border-transparent"
        />
      ))}
    </div>
  );
}

export function WorkQualityCalendar({ calendar }: { calendar: QualityCalendar | null }) {
  if (calendar === null) return null;
  const { range } = calendar;
  const blocks = calendar.blocks.filter(onDrawnRange);
  const entries = calendar.entries.filter(onDrawnRange);
  const hours = Array.from(
    { length: range.endHour - range.startHour + 1 },
    (_, i) => range.startHour + i,
  );
  const span = range.endHour - range.startHour;

  return (
    <Panel testId="quality-calendar">
      <style>{SCROLLBAR_RULES}</style>
      <h2 className="flex items-center gap-2 text-lg font-black text-main">
        <Activity size={18} className="text-purple-500" />
        Kalendarz Jakości Pracy (Vertical)
      </h2>
      <p className="mb-4 text-xs text-muted">Precyzyjny podgląd działań i aplikacji w czasie.</p>
      <Legend />
      <div className="mt-4 flex gap-2 pl-12 text-[10px] font-bold uppercase tracking-wider text-muted">
        <span className="w-32 shrink-0">Główny Nurt</span>
        <span className="min-w-0 flex-1">Aplikacje</span>
        <span className="w-20 shrink-0">Aktywność</span>
        <span className="w-16 shrink-0">Strata</span>
      </div>
      <div
        className="custom-scrollbar mt-2 h-[600px] overflow-y-auto pr-1"
        data-testid="quality-scroll"
        // A tab stop of its own, so that the keys scroll the day too.
        tabIndex={0}
        role="region"
        aria-label="Oś dnia jakości pracy"
      >
        <div className="relative" style={{ minHeight: `${span * 50}px`, height: `${span * 50}px` }}>
          {hours.map((h) => (
            <div
              key={h}
              className="absolute left-0 right-0 border-t border-zinc-200 dark:border-white/5"
              style={{ top: `${((h - range.startHour) / span) * 100}%` }}
            >
              <span className="absolute -top-2 left-0 w-10 text-right text-[10px] tabular-nums text-muted">
                {h}:00
              </span>
            </div>
          ))}
          <div className="absolute inset-y-0 left-12 right-0 flex gap-2">
            <div className="relative w-32 shrink-0 overflow-hidden" data-testid="quality-blocks">
              {blocks.map((b, i) => (
                <div
                  key={i}
                  data-testid="quality-block"
                  className={`absolute inset-x-0 overflow-hidden rounded-md px-1.5 text-[10px] font-bold ${BLOCK_TEXT[b.type]} ${b.colorClass}`}
                  style={at(b.topPercent, b.heightPercent)}
                >
                  {b.isHighWaste && (
                    <span
                      title="High Context Switching!"
                      className="absolute inset-y-0 left-0 w-1 animate-pulse bg-red-800"
                    />
                  )}
                  {b.heightPercent > 3 && <p className="truncate pt-0.5">{b.type}</p>}
                  {b.heightPercent > 6 && (
                    <p className="truncate font-medium">{realDurationText(b.durationRealMins)}</p>
                  )}
                </div>
              ))}
            </div>
            <div className="relative min-w-0 flex-1 overflow-hidden">
              {entries.map((e) => (
                <div
                  key={e.id}
                  title={`${e.application} (${e.durationMinutes}m)`}
                  className={`absolute inset-x-0 overflow-hidden rounded px-1.5 text-[10px] text-zinc-900 dark:text-white ${e.entryColorClass}`}
                  style={at(e.topPercent, e.heightPercent)}
                >
                  {e.heightPercent > 1.5 && <span className="block truncate">{e.application}</span>}
                </div>
              ))}
            </div>
            <div className="relative w-20 shrink-0 overflow-hidden">
              {entries.map((e) => (
                <div
                  key={e.id}
                  className={`absolute left-0 rounded-sm ${e.entryColorClass}`}
                  style={{
                    ...at(e.topPercent, e.heightPercent),
                    width: `${activityWidth(e.durationMinutes)}%`,
                  }}
                />
              ))}
            </div>
            <div className="relative w-16 shrink-0 overflow-hidden">
              {entries.filter(isDistraction).map((e) => (
                <div
                  key={e.id}
                  title="Distraction/Break"
                  className="absolute inset-x-1 animate-pulse rounded-sm bg-rose-500"
                  style={at(e.topPercent, Math.max(0.5, e.heightPercent))}
                />
              ))}
            </div>
          </div>
        </div>
      </div>
    </Panel>
  );
}
