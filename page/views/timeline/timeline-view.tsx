// The view "timeline": the day's entries as one vertical timeline, newest at
// the top, with the figures above and the day's close below.
import { useMemo, useRef, useState } from 'react';
import { motion } from 'motion/react';
import { useAppStore } from '../../store/app-store';
import { DaySummaryOpener, DaySummaryPanel } from './day-summary-panel';
import { LiveEventCard, LiveMarker } from './live-event-card';
import { filterEntries } from './model';
import { StatCards } from './stat-cards';
import { Row, TimelineList } from './timeline-list';
import { TimelineHeader } from './timeline-header';
import { NO_TIMELINE, timelineAfter } from './timeline-items';

export function TimelineView({ showOnlyBillable }: { showOnlyBillable: boolean }) {
  const entries = useAppStore((s) => s.entries);
  // Only whether an event runs: its seconds are drawn by the live card alone.
  const hasActiveEvent = useAppStore((s) => s.activeEvent !== null);
  const [clustersOn, setClustersOn] = useState(true);
  const [summaryOpen, setSummaryOpen] = useState(false);
  const [selection, setSelection] = useState<string[]>([]);
  const viewRef = useRef<HTMLDivElement>(null);

  // Items that show what they showed before stay the same values (timeline-items.ts).
  const kept = useRef(NO_TIMELINE);
  const items = useMemo(() => {
    kept.current = timelineAfter(
      kept.current,
      filterEntries(entries, showOnlyBillable),
      clustersOn,
    );
    return kept.current.items;
  }, [entries, showOnlyBillable, clustersOn]);

  return (
    // No scroll anchoring by the browser here: the list keeps its cards in place itself.
    <div
      ref={viewRef}
      className="mx-auto max-w-6xl space-y-8 p-4 [overflow-anchor:none] md:p-8"
      data-testid="timeline-view"
    >
      <TimelineHeader
        clustersOn={clustersOn}
        onToggleClusters={() => setClustersOn((on) => !on)}
        selection={selection}
        onSelectionDone={() => setSelection([])}
      />
      <StatCards />
      <div className="relative space-y-6 pb-2" data-testid="timeline">
        <div className="absolute bottom-0 left-5 top-0 w-0.5 -translate-x-1/2 bg-zinc-300 dark:bg-white/10 md:left-1/2" />
        {items.length > 0 && <TimelineList items={items} viewRef={viewRef} />}
        {hasActiveEvent && (
          <motion.div
            initial={{ opacity: 0, scale: 0.95 }}
            animate={{ opacity: 1, scale: 1 }}
            transition={{ type: 'spring', stiffness: 500, damping: 30 }}
          >
            <Row index={items.length} marker={<LiveMarker />}>
              <LiveEventCard />
            </Row>
          </motion.div>
        )}
      </div>
      {summaryOpen ? (
        <DaySummaryPanel onClose={() => setSummaryOpen(false)} />
      ) : (
        !hasActiveEvent && <DaySummaryOpener onOpen={() => setSummaryOpen(true)} />
      )}
    </div>
  );
}
