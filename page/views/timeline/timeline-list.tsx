// The timeline's items, drawn as far as they can be seen (use-list-window.ts).
import {
  memo,
  useCallback,
  useMemo,
  useRef,
  useState,
  type ReactNode,
  type RefObject,
} from 'react';
import { motion } from 'motion/react';
import { useAppStore } from '../../store/app-store';
import type { Project, Tag, Task } from '../../store/records';
import { ClusterCard, ClusterMarker } from './cluster-card';
import { EntryCard, EntryMarker } from './entry-card';
import { itemKeys, sameIds, type ItemKeys } from './item-keys';
import { entranceDelay } from './list-window';
import type { TimelineItem } from './model';
import { useListWindow } from './use-list-window';

/** Cards alternate sides of the line from the md width on, the first on the right. */
export function Row({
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
  itemKey: string;
  delay: number;
  open: boolean;
  onOpenChange: (key: string, open: boolean) => void;
  projects: readonly Project[];
  tasks: readonly Task[];
  tags: readonly Tag[];
}

/**
 * One item with its entrance. Drawn again only when its item, its place or the
 * lists its card names change: an edit of one entry redraws that entry's row
 * alone, and the animation library does no work for the others.
 */
const ItemRow = memo(function ItemRow({
  item,
  index,
  itemKey,
  delay,
  open,
  onOpenChange,
  projects,
  tasks,
  tags,
}: ItemRowProps) {
  // The entrance keeps the delay it started with while the window moves on.
  const [transition] = useState(() => ({ delay }));
  const setOpen = useCallback(
    (next: boolean) => onOpenChange(itemKey, next),
    [itemKey, onOpenChange],
  );
  return (
    <motion.div initial={ENTER} animate={SHOWN} transition={transition}>
      {item.type === 'entry' ? (
        <Row index={index} marker={<EntryMarker entry={item.item} />}>
          <EntryCard entry={item.item} projects={projects} tasks={tasks} tags={tags} />
        </Row>
      ) : (
        <Row index={index} marker={<ClusterMarker cluster={item.item} />}>
          <ClusterCard
            cluster={item.item}
            open={open}
            onOpenChange={setOpen}
            projects={projects}
            tasks={tasks}
            tags={tags}
          />
        </Row>
      )}
    </motion.div>
  );
});

/** The keys of the items: a cluster stays the same card while it keeps a member (item-keys.ts). */
function useItemKeys(items: readonly TimelineItem[]): string[] {
  const last = useRef<{ items: readonly TimelineItem[]; keys: ItemKeys } | null>(null);
  return useMemo(() => {
    const held = last.current;
    // An edit that keeps every id keeps the very keys, so the window does
    // not place its rows again.
    if (held && sameIds(held.items, items)) {
      last.current = { items, keys: held.keys };
      return held.keys.keys;
    }
    const keys = itemKeys(items, held?.keys.byMember ?? new Map<string, string>());
    last.current = { items, keys };
    return keys.keys;
  }, [items]);
}

export function TimelineList({
  items,
  viewRef,
}: {
  items: TimelineItem[];
  viewRef: RefObject<HTMLElement | null>;
}) {
  const projects = useAppStore((s) => s.projects);
  const tasks = useAppStore((s) => s.tasks);
  const tags = useAppStore((s) => s.tags);
  const keys = useItemKeys(items);
  const listRef = useRef<HTMLDivElement>(null);
  const win = useListWindow(listRef, viewRef, keys);
  // Which clusters are open, held here: a card that scrolls out is no longer
  // drawn, and opens again as the user left it when it comes back.
  const [openKeys, setOpenKeys] = useState<ReadonlySet<string>>(() => new Set());
  const onOpenChange = useCallback((key: string, open: boolean) => {
    setOpenKeys((now) => {
      if (now.has(key) === open) return now;
      const next = new Set(now);
      if (open) next.add(key);
      else next.delete(key);
      return next;
    });
  }, []);

  const row = (index: number, key: string) => (
    <ItemRow
      item={items[index]}
      index={index}
      itemKey={key}
      delay={entranceDelay(index, win.firstDrawn)}
      open={openKeys.has(key)}
      onOpenChange={onOpenChange}
      projects={projects}
      tasks={tasks}
      tags={tags}
    />
  );

  if (win.rows === null) {
    return (
      <div ref={listRef} className="space-y-6" data-testid="timeline-list">
        {keys.map((key, index) => (
          <div key={key} data-row-key={key}>
            {row(index, key)}
          </div>
        ))}
      </div>
    );
  }
  return (
    <div
      ref={listRef}
      className="relative"
      style={{ height: win.height }}
      data-testid="timeline-list"
      onFocus={win.onFocus}
      onBlur={win.onBlur}
    >
      {win.rows.map(({ index, key, top }) => (
        <div
          key={key}
          ref={win.measure}
          data-index={index}
          data-row-key={key}
          className="absolute inset-x-0 top-0"
          style={{ transform: `translateY(${top}px)` }}
        >
          {row(index, key)}
        </div>
      ))}
    </div>
  );
}
