// The analytics view and its charting library load on first use, in their own
// chunk, so the start-up script stays small.
import { lazy, Suspense } from 'react';

const AnalyticsView = lazy(() =>
  import('./analytics-view').then((m) => ({ default: m.AnalyticsView })),
);

function Loading() {
  return (
    <div className="flex justify-center p-16" data-testid="analytics-loading">
      <div
        role="status"
        aria-label="Ładowanie"
        className="h-8 w-8 animate-spin rounded-full border-4 border-zinc-200 border-t-purple-500 dark:border-zinc-800 dark:border-t-purple-500"
      />
    </div>
  );
}

export function LazyAnalyticsView({ showOnlyBillable }: { showOnlyBillable: boolean }) {
  return (
    <Suspense fallback={<Loading />}>
      <AnalyticsView showOnlyBillable={showOnlyBillable} />
    </Suspense>
  );
}
