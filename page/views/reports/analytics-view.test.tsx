// The view works its model again when its records or the filter change, never
// on the tracker's one-second tick, and the archived days only when they, the
// projects or the filter change (not when it is opened again); the share list
// expands once.
import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { appStore } from '../../store/app-store';
import { buildEntry, buildProject, buildReport } from '../../testing/builders';
import { resetAppStore } from '../../testing/store-reset';
import { AnalyticsView } from './analytics-view';
import { archiveActivity, archiveAnalysis, mergeAnalyticsModel } from './analytics-view-model';

vi.mock('./analytics-view-model', async (importOriginal) => {
  const actual = await importOriginal<typeof import('./analytics-view-model')>();
  return {
    ...actual,
    archiveActivity: vi.fn(actual.archiveActivity),
    archiveAnalysis: vi.fn(actual.archiveAnalysis),
    mergeAnalyticsModel: vi.fn(actual.mergeAnalyticsModel),
  };
});

// jsdom lays nothing out, so the charts get a fixed size instead of measuring their box.
vi.mock('recharts', async (importOriginal) => {
  const actual = await importOriginal<typeof import('recharts')>();
  const { cloneElement } = await import('react');
  return {
    ...actual,
    ResponsiveContainer: ({
      children,
    }: {
      children: React.ReactElement<{ width?: number; height?: number }>;
    }) => cloneElement(children, { width: 600, height: 100 }),
  };
});

const apps = Array.from({ length: 9 }, (_, i) =>
  buildEntry({ application: `App ${i + 1}`, durationMinutes: 10 + i }),
);

const tick = () =>
  act(() => {
    appStore.getState().setTotalSecondsToday((t) => t + 1);
    appStore
      .getState()
      .setActiveEvent((e) => e && { ...e, durationSeconds: e.durationSeconds + 1 });
  });

it('recomputes on its records and the filter only, not on the tick', () => {
  resetAppStore({
    entries: apps,
    syncedReports: [buildReport({ entries: [buildEntry({ isBillable: false })] })],
    activeEvent: {
      application: 'Code',
      windowTitle: 'x',
      category: 'development',
      startTime: new Date(),
      durationSeconds: 0,
    },
  });
  const counted = [
    vi.mocked(archiveActivity),
    vi.mocked(archiveAnalysis),
    vi.mocked(mergeAnalyticsModel),
  ];
  for (const fn of counted) fn.mockClear();
  /** Calls of the archive's two parts and of the merge so far. */
  const calls = () => counted.map((fn) => fn.mock.calls.length);
  const view = render(<AnalyticsView showOnlyBillable={false} />);
  expect(calls()).toEqual([1, 1, 1]);
  for (let i = 0; i < 5; i++) tick();
  expect(calls()).toEqual([1, 1, 1]);

  act(() =>
    appStore
      .getState()
      .addContextSwitch({ timestamp: new Date().toISOString(), fromApp: 'a', toApp: 'b' }),
  );
  expect(calls()).toEqual([1, 1, 2]);
  act(() => appStore.setState({ entries: apps.slice(1) }));
  expect(calls()).toEqual([1, 1, 3]);
  view.rerender(<AnalyticsView showOnlyBillable />);
  expect(calls()).toEqual([1, 2, 4]);
  expect(vi.mocked(archiveAnalysis).mock.lastCall?.[2]).toBe(true);
  expect(vi.mocked(mergeAnalyticsModel).mock.lastCall?.[2].showOnlyBillable).toBe(true);
  act(() => appStore.setState({ projects: [buildProject()] }));
  expect(calls()).toEqual([1, 3, 5]);
  act(() => appStore.setState({ syncedReports: [] }));
  expect(calls()).toEqual([2, 4, 6]);
  // Opened again over the same records, the view needs only the live day.
  view.unmount();
  render(<AnalyticsView showOnlyBillable />);
  expect(calls()).toEqual([2, 4, 7]);
});

it('shows eight of nine applications until "Pokaż więcej (1) " is pressed', () => {
  resetAppStore({ entries: apps });
  render(<AnalyticsView showOnlyBillable={false} />);
  const list = screen.getByRole('region', { name: 'Najczęściej używane aplikacje' });
  expect(within(list).getAllByTestId('share-row')).toHaveLength(8);
  fireEvent.click(within(list).getByRole('button', { name: 'Pokaż więcej (1)' }));
  expect(within(list).getAllByTestId('share-row')).toHaveLength(9);
  expect(within(list).queryByRole('button')).toBeNull();
});

it('shows the empty history as zeros and empty lists', () => {
  resetAppStore();
  render(<AnalyticsView showOnlyBillable={false} />);
  const value = (name: string) =>
    within(screen.getByRole('region', { name })).getByTestId('card-value').textContent;
  expect(
    [
      'Całkowity czas',
      'Czas płatny',
      'Wydajność',
      'Przychód (Dzisiaj)',
      'Przychód (Ten miesiąc)',
    ].map(value),
  ).toEqual(['0m 0s', '0m 0s', '0%', '0 zł', '0 zł']);
  expect(screen.getAllByText('Brak danych do wyświetlenia.')).toHaveLength(5);
  expect(screen.queryByTestId('quality-calendar')).toBeNull();
  expect(screen.queryByTestId('transitions')).toBeNull();
});
