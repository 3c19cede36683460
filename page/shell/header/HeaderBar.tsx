import { Play, Square } from 'lucide-react';
import { appStore, useAppStore } from '../../store/app-store';
import { formatClock } from '../../store/time-helpers';
import { FocusPill } from './FocusPill';

interface Props {
  showOnlyBillable: boolean;
  onToggleBillableFilter: () => void;
}

function TrackingBadge({ isTracking }: { isTracking: boolean }) {
  if (isTracking) {
    return (
      <span className="badge-success flex items-center gap-2 px-2.5 py-1.5 text-[11px] font-semibold">
        <span className="relative flex h-2 w-2">
          <span className="absolute inline-flex h-full w-full animate-ping rounded-full bg-emerald-400 opacity-75" />
          <span className="relative inline-flex h-2 w-2 rounded-full bg-emerald-500" />
        </span>
        <span className="hidden sm:inline">Śledzenie Aktywne</span>
        <span className="sm:hidden">Aktywne</span>
      </span>
    );
  }
  return (
    <span className="duration-badge flex items-center gap-2 px-2.5 py-1.5 text-[11px] font-semibold text-muted">
      <Square size={8} className="fill-current" />
      <span className="hidden sm:inline">Pauza (Prywatny)</span>
      <span className="sm:hidden">Pauza</span>
    </span>
  );
}

export function HeaderBar({ showOnlyBillable, onToggleBillableFilter }: Props) {
  const isTracking = useAppStore((s) => s.isTracking);
  const totalSecondsToday = useAppStore((s) => s.totalSecondsToday);
  return (
    <header className="sticky top-0 z-30 flex min-h-12 select-none flex-wrap items-center justify-between gap-2 border-b border-white/5 bg-surface/20 px-4 py-2 sm:px-6 lg:flex-nowrap lg:px-4 xl:px-6">
      <div className="flex flex-wrap items-center gap-2 lg:flex-nowrap">
        <FocusPill />
        <TrackingBadge isTracking={isTracking} />
      </div>
      <div className="flex flex-wrap items-center gap-2.5 lg:flex-nowrap">
        <div className="hidden items-center gap-2 border-r border-white/10 pr-2.5 sm:flex">
          {/* The caption names the switch for screen readers; only the track takes clicks. */}
          <span
            id="billable-only-caption"
            className="whitespace-nowrap text-[10px] uppercase tracking-wider text-muted"
          >
            Tylko Płatne
          </span>
          <button
            type="button"
            role="switch"
            aria-checked={showOnlyBillable}
            aria-labelledby="billable-only-caption"
            data-testid="billable-switch"
            onClick={onToggleBillableFilter}
            className={`toggle-track relative h-4 w-8 ${showOnlyBillable ? 'is-active' : ''}`}
          >
            <span className="toggle-thumb absolute left-0.5 top-0.5 h-3 w-3" />
          </button>
        </div>
        <div className="flex items-center gap-2">
          {/* Beside the sidebar, below 1280 px, one row has no room for the caption. */}
          <span className="hidden whitespace-nowrap text-[10px] uppercase tracking-wider text-muted sm:inline lg:hidden xl:inline">
            Dzisiejszy Czas
          </span>
          <span
            data-testid="day-clock"
            title="Dzisiejszy Czas"
            className="ticking neon-text text-base font-bold tabular-nums sm:text-lg"
          >
            {formatClock(totalSecondsToday)}
          </span>
        </div>
        <button
          type="button"
          data-testid="tracking-toggle"
          onClick={() => appStore.getState().toggleTracking()}
          className={`flex min-w-[100px] items-center justify-center gap-2 px-4 py-2 text-xs font-semibold ${
            isTracking ? 'btn-stop' : 'btn-primary glow-shadow'
          }`}
        >
          {isTracking ? (
            <Square size={12} className="fill-current" />
          ) : (
            <Play size={12} className="fill-current" />
          )}
          {isTracking ? 'Stop' : 'Start'}
        </button>
      </div>
    </header>
  );
}
