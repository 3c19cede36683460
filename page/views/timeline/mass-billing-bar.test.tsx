import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { appStore } from '../../store/app-store';
import { buildReport } from '../../testing/builders';
import { resetAppStore } from '../../testing/store-reset';
import { entry } from './fixtures';
import { MassBillingBar } from './mass-billing-bar';

describe('MassBillingBar', () => {
  it('is absent with an empty selection', () => {
    const { container } = render(<MassBillingBar selection={[]} onDone={() => {}} />);
    expect(container).toBeEmptyDOMElement();
  });

  it.each([
    ['Oznacz jako Billable', false, true],
    ['Oznacz jako Non-billable', true, false],
  ])(
    '"%s" marks the selected entries, archived ones too, and empties the selection',
    async (label, from, to) => {
      resetAppStore({
        entries: [
          entry({ id: 'a', isBillable: from }),
          entry({ id: 'b', isBillable: from }),
          entry({ id: 'c', isBillable: from }),
        ],
        syncedReports: [buildReport({ entries: [entry({ id: 'a', isBillable: from })] })],
      });
      const onDone = vi.fn();
      render(<MassBillingBar selection={['a', 'c']} onDone={onDone} />);
      expect(screen.getByText('Wybrano: 2')).toBeInTheDocument();
      await userEvent.click(screen.getByRole('button', { name: label }));
      const state = appStore.getState();
      expect(state.entries.map((e) => e.isBillable)).toEqual([to, from, to]);
      expect(state.syncedReports[0].entries[0].isBillable).toBe(to);
      expect(onDone).toHaveBeenCalledTimes(1);
    },
  );
});
