import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createMemoryStorage } from '../testing/store-memory-storage';
import { createAppStore } from './app-store';
import { KeptAsideNotice, keptAsideText } from './KeptAsideNotice';
import { STORAGE_KEY, UNREADABLE_KEY_PREFIX } from './persistence';
import { persistenceStatus } from './persistence-status';

afterEach(() => {
  persistenceStatus.setState({ writeFailure: null, keptAside: null });
  vi.restoreAllMocks();
});

describe('the notice about an unreadable stored document', () => {
  it('names the key the text was kept under, once it is kept, until dismissed', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const storage = createMemoryStorage({ [STORAGE_KEY]: '{"state":{"projects":[' });
    const { store } = createAppStore(storage);
    render(<KeptAsideNotice />);
    expect(screen.queryByTestId('kept-aside-notice')).toBeNull();

    act(() => store.getState().setCurrency('EUR'));
    const key = [...storage.data.keys()].find((k) => k.startsWith(UNREADABLE_KEY_PREFIX))!;
    expect(storage.getItem(key)).toBe('{"state":{"projects":[');
    expect(screen.getByRole('alertdialog')).toHaveTextContent(keptAsideText(key));
    expect(keptAsideText(key)).toContain(`„${key}”`);

    fireEvent.click(screen.getByRole('button', { name: 'Rozumiem' }));
    expect(screen.queryByRole('alertdialog')).toBeNull();
    act(() => store.getState().setCurrency('USD'));
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it('says nothing when the stored document was read', () => {
    const { store } = createAppStore(
      createMemoryStorage({ [STORAGE_KEY]: '{"state":{},"version":0}' }),
    );
    render(<KeptAsideNotice />);
    act(() => store.getState().setCurrency('EUR'));
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });
});
