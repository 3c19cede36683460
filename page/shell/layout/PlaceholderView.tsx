import { navigationGroups } from '../sidebar/navigation';
import type { ViewId } from '../views';

const labels = new Map(navigationGroups.flatMap((g) => g.items.map((i) => [i.id, i.label])));

/** Stands in for a view until its module is part of the page. */
export function PlaceholderView({ view }: { view: ViewId }) {
  return (
    <div data-testid="view-placeholder" data-view={view} className="p-4 sm:p-8">
      <div className="glass-panel p-8">
        <h1 className="text-2xl font-black text-main">{labels.get(view) ?? view}</h1>
      </div>
    </div>
  );
}
