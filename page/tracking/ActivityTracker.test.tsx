import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { appStore } from '../store/app-store';
import { installFakeShell, removeFakeShell } from '../testing/fake-shell';
import { resetAppStore } from '../testing/store-reset';
import { ActivityTracker } from './ActivityTracker';

beforeEach(() => {
  vi.useFakeTimers();
  resetAppStore();
});
afterEach(() => {
  removeFakeShell();
  vi.useRealTimers();
});

it('runs the engine against the host while mounted, draws nothing, and stops when removed', async () => {
  const shell = installFakeShell({
    get_active_window: () => ({ application: 'Code', window_title: 'a.ts', timestamp: 0 }),
  });
  const { container, unmount } = render(<ActivityTracker />);
  expect(container).toBeEmptyDOMElement();
  await act(() => vi.advanceTimersByTimeAsync(2_000));
  expect(appStore.getState().activeEvent).toMatchObject({ application: 'Code' });
  act(() => shell.emit('toggle-tracking'));
  expect(appStore.getState().isTracking).toBe(false);
  unmount();
  act(() => shell.emit('toggle-tracking'));
  expect(appStore.getState().isTracking).toBe(false);
  appStore.getState().toggleTracking();
  await act(() => vi.advanceTimersByTimeAsync(10_000));
  expect(shell.calls.filter((c) => c.command === 'get_active_window')).toHaveLength(1);
});
