import { AnimatePresence, motion } from 'motion/react';
import { resolveView, type ViewId } from '../views';
import { viewRegistry } from './view-registry';

interface Props {
  currentView: ViewId;
  showOnlyBillable: boolean;
}

const transition = { duration: 0.3, ease: 'easeOut' } as const;

/**
 * The leaving view fades out before the next one fades in. Keying on the id
 * builds a view afresh on every entry, so nothing it kept survives a switch.
 */
export function ViewSwitch({ currentView, showOnlyBillable }: Props) {
  const view = resolveView(currentView);
  return (
    <AnimatePresence mode="wait" initial={false}>
      <motion.div
        key={view}
        data-testid="view"
        data-view={view}
        // Paper shows the view whole even when printed mid-entrance: the
        // animation's inline opacity would otherwise print a blank page.
        className="min-h-full print:!transform-none print:!opacity-100 print:!filter-none"
        initial={{ opacity: 0, y: 15, filter: 'blur(4px)' }}
        // A filter or transform left on the container would turn it into the
        // containing block of the views' fixed overlays.
        animate={{
          opacity: 1,
          y: 0,
          filter: 'blur(0px)',
          transitionEnd: { filter: 'none', transform: 'none' },
        }}
        exit={{ opacity: 0, y: -15, filter: 'blur(4px)' }}
        transition={transition}
      >
        {viewRegistry[view]({ showOnlyBillable })}
      </motion.div>
    </AnimatePresence>
  );
}
