// Heading, the Work Clusters switch and the legend.
import { MassBillingBar } from './mass-billing-bar';

export function TimelineHeader({
  clustersOn,
  onToggleClusters,
  selection,
  onSelectionDone,
}: {
  clustersOn: boolean;
  onToggleClusters: () => void;
  selection: readonly string[];
  onSelectionDone: () => void;
}) {
  return (
    <header className="flex flex-col gap-4 md:flex-row md:items-end md:justify-between">
      <div>
        <div className="flex flex-wrap items-center gap-4">
          <h1 className="neon-text text-3xl font-black tracking-tight">Dzienna Oś Czasu</h1>
          <MassBillingBar selection={selection} onDone={onSelectionDone} />
        </div>
        <p className="mt-1 text-sm text-muted">Twoje dzisiejsze aktywności.</p>
      </div>
      <div className="flex items-center gap-4 text-xs font-bold text-muted">
        <label className="relative inline-flex cursor-pointer items-center gap-2">
          {/* The box sits before the track so that the track can show the box's keyboard focus. */}
          <input
            type="checkbox"
            className="peer sr-only"
            checked={clustersOn}
            onChange={onToggleClusters}
          />
          <span
            className={`toggle-track relative inline-block h-5 w-9 peer-focus-visible:[outline:-webkit-focus-ring-color_auto_1px]${clustersOn ? ' is-active' : ''}`}
          >
            <span className="toggle-thumb absolute left-0.5 top-0.5 h-3.5 w-3.5" />
          </span>
          Work Clusters
        </label>
        <span className="h-5 w-px bg-zinc-300 dark:bg-white/10" />
        <span className="inline-flex items-center gap-1.5">
          <span className="h-2 w-2 rounded-full bg-emerald-700" /> Zweryfikowane
        </span>
        <span className="inline-flex items-center gap-1.5">
          <span className="h-2 w-2 rounded-full bg-zinc-900 dark:bg-zinc-100" /> Do przeglądu
        </span>
      </div>
    </header>
  );
}
