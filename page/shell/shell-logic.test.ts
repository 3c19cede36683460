import {
  Brain,
  Briefcase,
  Calendar,
  Check,
  Clock,
  FileText,
  LayoutTemplate,
  Shield,
  TrendingUp,
  Users,
} from 'lucide-react';
import { describe, expect, it } from 'vitest';
import { isTrackingShortcut } from './app-hooks';
import { backupFailed } from './backup-status';
import { formatCountdown } from './header/countdown';
import { isGlobalModalOpen } from './layout/global-modal';
import { endDayFailureText } from './sidebar/end-day';
import { navigationGroups } from './sidebar/navigation';
import { VIEW_IDS, resolveView } from './views';

describe('view ids', () => {
  it.each([
    ['calendar', 'calendar'],
    ['memory', 'memory'],
    ['help', 'help'],
    ['Timeline', 'timeline'],
    ['settings', 'timeline'],
    ['', 'timeline'],
    [undefined, 'timeline'],
    [42, 'timeline'],
  ])('%j draws %j', (id, view) => {
    expect(resolveView(id)).toBe(view);
  });

  it('the sidebar offers every view but help and memory, memory hidden', () => {
    const items = navigationGroups.flatMap((g) => g.items);
    expect(items.filter((i) => !i.hidden).map((i) => i.id)).toEqual(
      VIEW_IDS.filter((v) => v !== 'help' && v !== 'memory'),
    );
    expect(items.find((i) => i.id === 'memory')?.hidden).toBe(true);
    expect(items.some((i) => i.id === 'help')).toBe(false);
  });

  it('the navigation table: groups, order, labels and icons', () => {
    const rows = navigationGroups.flatMap((g) =>
      g.items.map((i) => [g.label, i.id, i.label, i.icon, i.hidden]),
    );
    expect(rows).toEqual([
      ['Główne', 'timeline', 'Śledzenie Czasu', Clock, false],
      ['Główne', 'timesheet', 'Karta Pracy', LayoutTemplate, false],
      ['Główne', 'calendar', 'Kalendarz', Calendar, false],
      ['Zarządzanie', 'projects', 'Projekty', Briefcase, false],
      ['Zarządzanie', 'clients', 'Klienci', Users, false],
      ['Zarządzanie', 'invoices', 'Faktury', FileText, false],
      ['Statystyki i Raporty', 'analytics', 'Analityka', TrendingUp, false],
      ['Statystyki i Raporty', 'weekly', 'Podsumowanie', Check, false],
      ['Statystyki i Raporty', 'memory', 'Pamięć AI', Brain, true],
      ['Konfiguracja', 'privacy', 'Ustawienia', Shield, false],
    ]);
  });
});

describe('focus countdown', () => {
  it.each([
    [0, '00:00'],
    [undefined, '00:00'],
    [1, '00:01'],
    [65, '01:05'],
    [1500, '25:00'],
    [7200, '120:00'],
  ])('%j s -> %j', (s, text) => {
    expect(formatCountdown(s)).toBe(text);
  });
});

describe('in-page shortcut', () => {
  it.each([
    [{ ctrlKey: true, shiftKey: true, key: 'T' }, true],
    [{ ctrlKey: true, shiftKey: true, key: 't' }, true],
    [{ ctrlKey: true, shiftKey: false, key: 't' }, false],
    [{ ctrlKey: false, shiftKey: true, key: 'T' }, false],
    [{ ctrlKey: true, shiftKey: true, key: 'y' }, false],
  ])('%j -> %j', (e, hit) => {
    expect(isTrackingShortcut(e)).toBe(hit);
  });
});

describe('whole-window dialogs', () => {
  const closed = {
    sessionRecoveryData: null,
    afkModalOpen: false,
    isPomodoroModalOpen: false,
    isSoundModalOpen: false,
  };
  it.each([
    [{}, false],
    [{ sessionRecoveryData: { gapSeconds: 400, startTime: 'a', endTime: 'b' } }, true],
    [{ afkModalOpen: true }, true],
    [{ isPomodoroModalOpen: true }, true],
    [{ isSoundModalOpen: true }, true],
  ])('%j -> %j', (open, blurred) => {
    expect(isGlobalModalOpen({ ...closed, ...open })).toBe(blurred);
  });
});

describe('backup outcomes', () => {
  it.each([
    [{ defaultWritten: true, extraWritten: null }, false],
    [{ defaultWritten: true, extraWritten: true }, false],
    [{ defaultWritten: false, extraWritten: null }, true],
    [{ defaultWritten: true, extraWritten: false }, true],
  ])('%j failed: %j', (outcome, failed) => {
    expect(backupFailed(outcome)).toBe(failed);
    expect(endDayFailureText({ ...outcome, archived: true }) !== null).toBe(failed);
  });

  it('names every place that refused the file', () => {
    expect(endDayFailureText({ defaultWritten: false, extraWritten: false, archived: false })).toBe(
      'Nie udało się zapisać kopii zapasowej (folder Dokumenty, folder dodatkowy).',
    );
  });
});
