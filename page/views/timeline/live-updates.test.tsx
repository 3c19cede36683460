import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { appStore } from '../../store/app-store';
import { resetAppStore } from '../../testing/store-reset';
import { entry, newestFirst, project } from './fixtures';
import { TimelineView } from './timeline-view';

vi.setConfig({ testTimeout: 20_000 });

const details = () => screen.getByTestId('cluster-card').querySelector('details')!;

describe('live updates keep what the user did', () => {
  it.each<[string, () => ReturnType<typeof entry>]>([
    ['a new entry of another project', () => entry({ id: 'n', projectId: 'q' })],
    ['a new entry joining the cluster', () => entry({ id: 'n', projectId: 'p' })],
  ])('an expanded cluster stays open after %s', async (_name, next) => {
    resetAppStore({
      entries: newestFirst(entry({ id: 'a', projectId: 'p' }), entry({ id: 'b', projectId: 'p' })),
      projects: [project({ id: 'p' }), project({ id: 'q' })],
    });
    const user = userEvent.setup();
    render(<TimelineView showOnlyBillable={false} />);
    await user.click(within(screen.getByTestId('cluster-card')).getByText(/^Pokaż 2/));
    expect(details()).toHaveAttribute('open');
    act(() => appStore.setState((s) => ({ entries: [next(), ...s.entries] })));
    expect(details()).toHaveAttribute('open');
    expect(
      within(screen.getByTestId('cluster-card')).getAllByTestId('cluster-member')[0],
    ).toBeVisible();
  });
});
