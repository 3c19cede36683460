// The one-second tick redraws the counters only: the list is not rebuilt and
// the cards are not redrawn.
import { act, render } from '@testing-library/react';
import { appStore } from '../../store/app-store';
import { resetAppStore } from '../../testing/store-reset';
import { busyDay } from './fixtures';
import { timelineAfter } from './timeline-items';
import { TimelineView } from './timeline-view';

vi.mock('./model', async (importOriginal) => {
  const actual = await importOriginal<typeof import('./model')>();
  return { ...actual, cardDurationText: vi.fn(actual.cardDurationText) };
});
vi.mock('./timeline-items', async (importOriginal) => {
  const actual = await importOriginal<typeof import('./timeline-items')>();
  return { ...actual, timelineAfter: vi.fn(actual.timelineAfter) };
});

import { cardDurationText } from './model';

const tick = () =>
  act(() => {
    appStore.getState().setTotalSecondsToday((t) => t + 1);
    appStore
      .getState()
      .setActiveEvent((e) => e && { ...e, durationSeconds: e.durationSeconds + 1 });
  });

it('rebuilds the list only when the entries change, not on the tick', () => {
  resetAppStore({
    entries: busyDay(12, ['p1', 'p2']),
    activeEvent: {
      application: 'Figma',
      windowTitle: 'x',
      category: 'design',
      startTime: new Date(),
      durationSeconds: 0,
    },
  });
  render(<TimelineView showOnlyBillable={false} />);
  const builds = vi.mocked(timelineAfter).mock.calls.length;
  const cardTexts = vi.mocked(cardDurationText).mock.calls.length;
  expect(builds).toBeGreaterThan(0);

  for (let i = 0; i < 5; i++) tick();
  expect(vi.mocked(timelineAfter).mock.calls.length).toBe(builds);
  expect(vi.mocked(cardDurationText).mock.calls.length).toBe(cardTexts);

  act(() => appStore.getState().acceptEntry(appStore.getState().entries[0].id));
  expect(vi.mocked(timelineAfter).mock.calls.length).toBe(builds + 1);
}, 20_000);
