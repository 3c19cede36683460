import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { appStore } from '../../store/app-store';
import { buildEntry } from '../../testing/builders';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../testing/fake-shell';
import { resetAppStore } from '../../testing/store-reset';
import { backupStatus } from '../backup-status';
import { BackupFolderButton } from './BackupFolderButton';
import { EndDayButton } from './EndDayButton';

let shell: FakeShell;
let alertSpy: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  resetAppStore({ entries: [buildEntry()] });
  backupStatus.setState({ last: null });
  shell = installFakeShell({ backup_data_to_path: () => null });
  alertSpy = vi.spyOn(window, 'alert').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  removeFakeShell();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const writes = () => shell.calls.filter((c) => c.command === 'backup_data_to_path');

describe('Zakończ Dzień', () => {
  it('runs one archive per click while busy, then confirms for 3,000 ms', async () => {
    vi.useFakeTimers();
    let answer: () => void = () => {};
    shell.handlers.backup_data_to_path = () => new Promise<null>((r) => (answer = () => r(null)));
    render(<EndDayButton />);
    const button = screen.getByTestId('end-day');
    fireEvent.click(button);
    fireEvent.click(button);
    fireEvent.click(button);
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(button).toHaveTextContent('Zapisywanie...');
    expect(writes()).toHaveLength(1);
    await act(async () => answer());
    expect(button).toHaveTextContent('Zakończono!');
    expect(button).toHaveClass('badge-success');
    expect(button.querySelector('svg')).toHaveClass('lucide-check');
    expect(appStore.getState().entries).toEqual([]);
    expect(appStore.getState().syncedReports).toHaveLength(1);
    expect(alertSpy).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(2999));
    expect(button).toHaveTextContent('Zakończono!');
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(button).toHaveTextContent('Zakończ Dzień');
  });

  it.each([
    [null, 'folder Dokumenty'],
    ['/media/usb', 'folder dodatkowy'],
  ])('with extra folder %j a refused write to the %s is shown as failed', async (extra, place) => {
    appStore.getState().setBackupDirectory(extra);
    shell.handlers.backup_data_to_path = ({ path }) => {
      const extraWrite = extra !== null && String(path).startsWith(extra);
      if (extraWrite || extra === null) throw 'Failed to write to path: disk full';
      return null;
    };
    render(<EndDayButton />);
    await act(async () => fireEvent.click(screen.getByTestId('end-day')));
    expect(screen.getByTestId('end-day')).toHaveTextContent('Błąd zapisu!');
    expect(alertSpy).toHaveBeenCalledWith(expect.stringContaining(place));
    // The day is archived all the same.
    expect(appStore.getState().syncedReports).toHaveLength(1);
  });
});

describe('backup folder', () => {
  it('explains first, stores a chosen folder and confirms it; cancelling changes nothing', async () => {
    render(<BackupFolderButton />);
    const button = screen.getByTestId('backup-folder');
    expect(button).toHaveTextContent('Folder na kopie');
    await act(async () => fireEvent.click(button));
    expect(alertSpy).toHaveBeenCalledTimes(1);
    expect(appStore.getState().backupDirectory).toBeNull();
    shell.folderChoice = 'D:\\Kopie';
    await act(async () => fireEvent.click(button));
    expect(alertSpy).toHaveBeenCalledTimes(3);
    expect(alertSpy).toHaveBeenLastCalledWith('Zapasowy folder na kopie ustawiony!');
    expect(appStore.getState().backupDirectory).toBe('D:\\Kopie');
    expect(button).toHaveTextContent('Kopie Zabezpieczone');
    expect(button).toHaveClass('is-active');
  });
});
