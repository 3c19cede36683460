// The view "timeline": the day's entries as one vertical timeline, newest at
// the top, with the figures above and the day's close below.
import { memo, useMemo, useRef, useState, type ReactNode } from 'react';
import { motion } from 'motion/react';
import { useAppStore } from '../../store/app-store';
import { ClusterCard, ClusterMarker } from './cluster-card';
import { DaySummaryOpener, DaySummaryPanel } from './day-summary-panel';
import { EntryCard, EntryMarker } from './entry-card';
import { itemKeys, reuseItems } from './item-keys';
import { LiveEventCard, LiveMarker } from './live-event-card';
import { buildTimeline, filterEntries, type TimelineItem } from './model';
import type { Project, Tag, Task } from '../../store/records';
import { StatCards } from './stat-cards';
import { TimelineHeader } from './timeline-header';

/** Cards alternate sides of the line from the md width on, the first on the right. */
function Row({
  index,
  marker,
  children,
}: {
  index: number;
  marker: ReactNode;
  children: ReactNode;
}) {
  const side = index % 2 === 0 ? 'md:ml-auto md:pl-10' : 'md:mr-auto md:pl-0 md:pr-10';
  return (
    <div className="relative" data-testid="timeline-row">
      {marker}
      <div className={`pl-12 md:w-1/2 ${side}`}>{children}</div>
    </div>
  );
}

const ENTER = { opacity: 0, y: 10 };
const SHOWN = { opacity: 1, y: 0 };

interface ItemRowProps {
  item: TimelineItem;
  index: number;
  projects: readonly Project[];
  tasks: readonly Task[];
  tags: readonly Tag[];
}

/**
 * One item with its entrance. Drawn again only when its item, its place or the
 * lists its card names change: an edit of one entry redraws that entry's row
 * alone, and the animation library does no work for the others.
 */
const ItemRow = memo(function ItemRow({ item, index, projects, tasks, tags }: ItemRowProps) {
  return (
    <motion.div initial={ENTER} animate={SHOWN} transition={{ delay: index * 0.05 }}>
      {item.type === 'entry' ? (
        <Row index={index} marker={<EntryMarker entry={item.item} />}>
          <EntryCard entry={item.item} projects={projects} tasks={tasks} tags={tags} />
        </Row>
      ) : (
        <Row index={index} marker={<ClusterMarker cluster={item.item} />}>
          <ClusterCard cluster={item.item} projects={projects} tasks={tasks} tags={tags} />
        </Row>
      )}
    </motion.div>
  );
});

function TimelineItems({ items }: { items: TimelineItem[] }) {
  const projects = useAppStore((s) => s.projects);
  const tasks = useAppStore((s) => s.tasks);
  const tags = useAppStore((s) => s.tags);
  // A cluster stays the same card while it keeps a member (see item-keys.ts).
  const byMember = useRef<ReadonlyMap<string, string>>(new Map());
  const keys = useMemo(() => {
    const next = itemKeys(items, byMember.current);
    byMember.current = next.byMember;
    return next.keys;
  }, [items]);
  return (
    <>
      {items.map((it, index) => (
        <ItemRow
          key={keys[index]}
          item={it}
          index={index}
          projects={projects}
          tasks={tasks}
          tags={tags}
        />
      ))}
    </>
  );
}

export function TimelineView({ showOnlyBillable }: { showOnlyBillable: boolean }) {
  const entries = useAppStore((s) => s.entries);
  // Only whether an event runs: its seconds are drawn by the live card alone.
  const hasActiveEvent = useAppStore((s) => s.activeEvent !== null);
  const [clustersOn, setClustersOn] = useState(true);
  const [summaryOpen, setSummaryOpen] = useState(false);
  const [selection, setSelection] = useState<string[]>([]);

  // Items that show what they showed before stay the same values (item-keys.ts).
  const previousItems = useRef<TimelineItem[]>([]);
  const items = useMemo(() => {
    const next = reuseItems(
      previousItems.current,
      buildTimeline(filterEntries(entries, showOnlyBillable), clustersOn),
    );
    previousItems.current = next;
    return next;
  }, [entries, showOnlyBillable, clustersOn]);

  return (
    <div className="mx-auto max-w-6xl space-y-8 p-4 md:p-8" data-testid="timeline-view">
      <TimelineHeader
        clustersOn={clustersOn}
        onToggleClusters={() => setClustersOn((on) => !on)}
        selection={selection}
        onSelectionDone={() => setSelection([])}
      />
      <StatCards />
      <div className="relative space-y-6 pb-2" data-testid="timeline">
        <div className="absolute bottom-0 left-5 top-0 w-0.5 -translate-x-1/2 bg-zinc-300 dark:bg-white/10 md:left-1/2" />
        <TimelineItems items={items} />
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
