import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { appStore } from '../../store/app-store';
import type { TimeEntry } from '../../store/records';
import { resetAppStore } from '../../testing/store-reset';
import { mergeEntry } from '../../tracking/close-event';
import { entry, newestFirst, project } from './fixtures';
import { TimelineView } from './timeline-view';

vi.setConfig({ testTimeout: 20_000 });

const card = () => screen.getByTestId('cluster-card');
const details = () => card().querySelector('details')!;

// What the tracking engine does with a closed stretch of a window: a window
// already on the list absorbs it and moves to the front (the cluster's first
// member, and with it the cluster's id, may change).
const arrivals: Array<[string, (entries: TimeEntry[]) => TimeEntry[]]> = [
  ['a new entry of another project', (es) => [entry({ id: 'n', projectId: 'q' }), ...es]],
  ['a new entry joining the cluster', (es) => [entry({ id: 'n', projectId: 'p' }), ...es]],
  [
    'the oldest member window coming back (merged, moved to the front)',
    (es) => mergeEntry(es, entry({ id: 'n', projectId: 'p', windowTitle: 'a.ts' })),
  ],
  [
    'a newer member window coming back',
    (es) => mergeEntry(es, entry({ id: 'n', projectId: 'p', windowTitle: 'b.ts' })),
  ],
];

describe('live updates keep what the user did', () => {
  it.each(arrivals)(
    'an expanded cluster stays open, drawn by the same card, after %s',
    async (_name, arrive) => {
      resetAppStore({
        entries: newestFirst(
          entry({ id: 'a', projectId: 'p', windowTitle: 'a.ts' }),
          entry({ id: 'b', projectId: 'p', windowTitle: 'b.ts' }),
        ),
        projects: [project({ id: 'p' }), project({ id: 'q' })],
      });
      const user = userEvent.setup();
      render(<TimelineView showOnlyBillable={false} />);
      const before = card();
      await user.click(within(before).getByText(/^Pokaż 2/));
      expect(details()).toHaveAttribute('open');
      act(() => appStore.setState((s) => ({ entries: arrive(s.entries) })));
      expect(details()).toHaveAttribute('open');
      expect(within(card()).getAllByTestId('cluster-member')[0]).toBeVisible();
      // Not built afresh: a new card would fade in again from nothing.
      expect(card()).toBe(before);
    },
  );

  it('a closed cluster stays closed, and closing it again holds across updates', async () => {
    resetAppStore({
      entries: newestFirst(
        entry({ id: 'a', projectId: 'p', windowTitle: 'a.ts' }),
        entry({ id: 'b', projectId: 'p', windowTitle: 'b.ts' }),
      ),
      projects: [project({ id: 'p' })],
    });
    const user = userEvent.setup();
    render(<TimelineView showOnlyBillable={false} />);
    const merge = () =>
      act(() =>
        appStore.setState((s) => ({
          entries: mergeEntry(s.entries, entry({ projectId: 'p', windowTitle: 'a.ts' })),
        })),
      );
    merge();
    expect(details()).not.toHaveAttribute('open');
    await user.click(within(card()).getByText(/^Pokaż 2/));
    await user.click(within(card()).getByText(/^Pokaż 2/));
    expect(details()).not.toHaveAttribute('open');
    merge();
    expect(details()).not.toHaveAttribute('open');
  });
});
