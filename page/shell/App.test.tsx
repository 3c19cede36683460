import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { appStore } from '../store/app-store';
import { installFakeShell, removeFakeShell, type FakeShell } from '../testing/fake-shell';
import { resetAppStore } from '../testing/store-reset';
import { App } from './App';
import { AUTO_BACKUP_INTERVAL_MS } from './app-hooks';
import { backupStatus } from './backup-status';

let shell: FakeShell;
beforeEach(() => {
  resetAppStore();
  backupStatus.setState({ last: null });
  shell = installFakeShell({
    get_active_window: () => {
      throw 'Error: ()';
    },
    backup_data_to_path: () => null,
  });
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  removeFakeShell();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const backups = () => shell.calls.filter((c) => c.command === 'backup_data_to_path');

describe('gate', () => {
  it('asks for an identity, waits 400 ms busy, then remembers it and shows the main layout', async () => {
    vi.useFakeTimers();
    render(<App />);
    const field = screen.getByPlaceholderText('Anna Nowak');
    const button = screen.getByRole('button', { name: 'Rozpocznij pracę' });
    expect(button).toBeDisabled();
    fireEvent.change(field, { target: { value: '   ' } });
    fireEvent.click(button);
    expect(field).toBeDisabled();
    expect(screen.getByRole('button', { name: /Przygotowywanie/ })).toBeDisabled();
    await act(() => vi.advanceTimersByTimeAsync(399));
    expect(screen.queryByTestId('sidebar')).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(screen.getByTestId('sidebar')).toBeInTheDocument();
    expect(localStorage.getItem('ostrev-saved-email')).toBe('   ');
    expect(appStore.getState()).toMatchObject({ isAuthenticated: true, userEmail: '   ' });
  });

  it('skips the identity screen when an identity is remembered', () => {
    localStorage.setItem('ostrev-saved-email', 'ola@firma.pl');
    render(<App />);
    expect(screen.getByTestId('sidebar')).toBeInTheDocument();
    expect(screen.getByTestId('profile-name')).toHaveTextContent('ola');
    expect(appStore.getState().userEmail).toBe('ola@firma.pl');
  });

  it('logout returns to the identity screen with the remembered identity filled in', () => {
    localStorage.setItem('ostrev-saved-email', 'ola@firma.pl');
    render(<App />);
    act(() => appStore.getState().logout());
    expect(screen.getByPlaceholderText('Anna Nowak')).toHaveValue('ola@firma.pl');
    expect(appStore.getState().userEmail).toBeNull();
    expect(localStorage.getItem('ostrev-saved-email')).toBe('ola@firma.pl');
  });
});

describe('program-wide activities', () => {
  it('runs the first automatic backup 300,000 ms after start, also under the identity screen', async () => {
    vi.useFakeTimers();
    render(<App />);
    expect(screen.getByText('Rozpocznij pracę')).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(AUTO_BACKUP_INTERVAL_MS - 1));
    expect(backups()).toHaveLength(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(backups()).toHaveLength(1);
    await act(() => vi.advanceTimersByTimeAsync(AUTO_BACKUP_INTERVAL_MS));
    expect(backups()).toHaveLength(2);
  });

  it('shows a refused automatic backup write on the backup folder button', async () => {
    vi.useFakeTimers();
    localStorage.setItem('ostrev-saved-email', 'ola');
    appStore.getState().setBackupDirectory('/media/usb');
    shell.handlers.backup_data_to_path = ({ path }) => {
      if (String(path).startsWith('/media/usb')) throw 'Failed to write to path: gone';
      return null;
    };
    render(<App />);
    expect(screen.getByTestId('backup-folder')).toHaveTextContent('Kopie Zabezpieczone');
    await act(() => vi.advanceTimersByTimeAsync(AUTO_BACKUP_INTERVAL_MS));
    expect(screen.getByTestId('backup-folder')).toHaveTextContent('Błąd kopii zapasowej');
    shell.handlers.backup_data_to_path = () => null;
    await act(() => vi.advanceTimersByTimeAsync(AUTO_BACKUP_INTERVAL_MS));
    expect(screen.getByTestId('backup-folder')).toHaveTextContent('Kopie Zabezpieczone');
  });

  it('toggles tracking on every Ctrl+Shift+T press, Alt or not, and on nothing else', () => {
    render(<App />);
    const press = (init: KeyboardEventInit) => fireEvent.keyDown(window, init);
    expect(appStore.getState().isTracking).toBe(true);
    press({ key: 'T', ctrlKey: true, shiftKey: true });
    expect(appStore.getState().isTracking).toBe(false);
    press({ key: 't', ctrlKey: true, shiftKey: true, altKey: true });
    expect(appStore.getState().isTracking).toBe(true);
    press({ key: 'T', ctrlKey: true, shiftKey: true, repeat: true });
    expect(appStore.getState().isTracking).toBe(false);
    press({ key: 't', ctrlKey: true });
    press({ key: 'T', shiftKey: true });
    expect(appStore.getState().isTracking).toBe(false);
  });

  it('keeps the root element class in step with isDarkMode', async () => {
    localStorage.setItem('ostrev-saved-email', 'ola');
    render(<App />);
    const root = document.documentElement;
    expect(root).toHaveClass('light');
    expect(root).not.toHaveClass('dark');
    await userEvent.click(screen.getByTestId('theme-toggle'));
    expect(appStore.getState().isDarkMode).toBe(true);
    expect(root).toHaveClass('dark');
    expect(root).not.toHaveClass('light');
    expect(screen.getByTestId('theme-toggle')).toHaveTextContent('Jasny Motyw');
  });
});
