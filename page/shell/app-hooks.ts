// The root component's program-wide activities.
import { useEffect } from 'react';
import { appStore } from '../store/app-store';
import { recordBackupOutcome } from './backup-status';

export const AUTO_BACKUP_INTERVAL_MS = 300_000;

/** The automatic backup; a run does not wait for the previous one. */
export function useAutoBackup(): void {
  useEffect(() => {
    const id = setInterval(() => {
      void appStore.getState().performAutoBackup().then(recordBackupOutcome);
    }, AUTO_BACKUP_INTERVAL_MS);
    return () => clearInterval(id);
  }, []);
}

/** Puts "dark" or "light" on the root element; the stylesheet keys every colour on it. */
export function useThemeClass(isDarkMode: boolean): void {
  useEffect(() => {
    const root = document.documentElement;
    root.classList.toggle('dark', isDarkMode);
    root.classList.toggle('light', !isDarkMode);
  }, [isDarkMode]);
}

export function isTrackingShortcut(e: Pick<KeyboardEvent, 'ctrlKey' | 'shiftKey' | 'key'>) {
  return e.ctrlKey && e.shiftKey && e.key.toLowerCase() === 't';
}

/**
 * Ctrl+Shift+T inside the page. Where the host holds the system-wide shortcut
 * the page never sees this press, and the host's event toggles instead.
 */
export function useTrackingShortcut(): void {
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (!isTrackingShortcut(e)) return;
      e.preventDefault();
      appStore.getState().toggleTracking();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);
}
