import { fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { appStore } from '../../store/app-store';
import { buildEntry, buildProject, buildReport, buildRule } from '../../testing/builders';
import { resetAppStore } from '../../testing/store-reset';
import { orderRules } from './rule-list';
import { PrivacyView } from './PrivacyView';

beforeEach(() => resetAppStore());
afterEach(() => vi.restoreAllMocks());

const rows = () => screen.queryAllByTestId('rule-row');
const field = () => screen.getByPlaceholderText('Nazwa aplikacji (np. Spotify)');

describe('rules', () => {
  it('adds trimmed names, ignores blank ones, and lists duplicates as rows of their own', () => {
    render(<PrivacyView />);
    expect(rows()).toHaveLength(0);
    for (const text of ['   ', '', '  Spotify  ']) {
      fireEvent.change(field(), { target: { value: text } });
      fireEvent.submit(field());
    }
    expect(appStore.getState().rules).toMatchObject([
      { appName: 'Spotify', action: 'ignore_entirely', category: 'untracked', priority: 50 },
    ]);
    expect(field()).toHaveValue('');
    fireEvent.change(field(), { target: { value: 'Spotify' } });
    fireEvent.click(screen.getByRole('button', { name: 'Dodaj' }));
    expect(rows()).toHaveLength(2);
    expect(within(rows()[1]).getByText('2')).toBeInTheDocument();
    expect(within(rows()[0]).getByText('untracked')).toBeInTheDocument();
  });

  it('changes and removes a rule at once, and colours the action', () => {
    resetAppStore({
      rules: [
        buildRule({ id: 'r_1', appName: 'Slack', action: 'categorize' }),
        buildRule({ id: 'r_2', appName: 'Steam', action: 'ignore_entirely' }),
      ],
    });
    render(<PrivacyView />);
    const slack = screen.getByRole('combobox', { name: 'Slack' });
    expect(slack.className).toContain('blue');
    expect(screen.getByRole('combobox', { name: 'Steam' }).className).toContain('red');
    fireEvent.change(slack, { target: { value: 'obfuscate_window_title' } });
    expect(appStore.getState().rules[0].action).toBe('obfuscate_window_title');
    expect(screen.getByRole('combobox', { name: 'Slack' }).className).not.toMatch(/red|blue/);
    expect(screen.getByRole('button', { name: 'Usuń regułę: Steam' })).toBe(
      within(rows()[1]).getByTitle('Usuń regułę'),
    );
    fireEvent.click(within(rows()[1]).getByTitle('Usuń regułę'));
    expect(appStore.getState().rules.map((r) => r.appName)).toEqual(['Slack']);
  });

  it('shows the texts of the view and offers the four actions in their order', () => {
    resetAppStore({ rules: [buildRule({ id: 'r_1', appName: 'Slack' })] });
    render(<PrivacyView />);
    for (const text of [
      'Prywatność i Reguły Oprogramowania',
      'Reguły Oprogramowania',
      'Danger Zone (Oczyszczanie danych)',
      'Jeżeli chcesz wyczyścić stan, możesz usunąć samą historię wpisów, lub przywrócić aplikację do całkowitego zera (Twardy Reset), usuwając wszystkie projekty, klientów, reguły i wpisy.',
    ]) {
      expect(screen.getByText(text, { exact: true })).toBeInTheDocument();
    }
    const options = within(screen.getByRole('combobox', { name: 'Slack' })).getAllByRole('option');
    expect(options.map((o) => [o.textContent, (o as HTMLOptionElement).value])).toEqual([
      ['Kategoryzuj automatycznie', 'categorize'],
      ['Rejestruj nazwę okna (Pełne Info)', 'track_all'],
      ['Ukryj tytuł okna (Tylko aplikacja)', 'obfuscate_window_title'],
      ['Ignoruj całkowicie (Czas prywatny)', 'ignore_entirely'],
    ]);
  });

  it('orders by priority, highest first, keeping the stored order among equals', () => {
    const rules = [
      buildRule({ id: 'a', priority: 50 }),
      buildRule({ id: 'b', priority: 70 }),
      buildRule({ id: 'c', priority: 50 }),
    ];
    expect(orderRules(rules).map((r) => r.id)).toEqual(['b', 'a', 'c']);
    expect(rules.map((r) => r.id)).toEqual(['a', 'b', 'c']);
  });
});

describe('clearing the time history', () => {
  const seeded = () =>
    resetAppStore({
      entries: [buildEntry()],
      syncedReports: [buildReport()],
      contextSwitches: [{ id: 'cs_1', timestamp: 'x', fromApp: 'A', toApp: 'B' }],
      projects: [buildProject()],
      rules: [buildRule()],
    });

  it('does nothing when not confirmed', () => {
    seeded();
    const confirm = vi.spyOn(window, 'confirm').mockReturnValue(false);
    render(<PrivacyView />);
    fireEvent.click(screen.getByRole('button', { name: 'Wyczyść tylko wpisy' }));
    expect(appStore.getState().entries).toHaveLength(1);
    expect(confirm).toHaveBeenCalledWith(
      'Na pewno chcesz bezpowrotnie usunąć CAŁĄ historię czasu (wpisy i wykresy)? Twoje projekty, klienci i ustawienia pozostaną bezpieczne.',
    );
  });

  it('empties entries, switches and the archive, keeps the rest, and says so', () => {
    seeded();
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
    render(<PrivacyView />);
    fireEvent.click(screen.getByRole('button', { name: 'Wyczyść tylko wpisy' }));
    const s = appStore.getState();
    expect([s.entries, s.syncedReports, s.contextSwitches]).toEqual([[], [], []]);
    expect([s.projects.length, s.rules.length]).toEqual([1, 1]);
    expect(alert).toHaveBeenCalledWith('Historia czasu została wyczyszczona.');
  });

  it('a cancelled hard reset leaves the document in place', () => {
    seeded();
    const confirm = vi.spyOn(window, 'confirm').mockReturnValue(false);
    appStore.getState().setCurrency('EUR');
    render(<PrivacyView />);
    fireEvent.click(screen.getByRole('button', { name: 'Twardy Reset (Usuń Wszystko)' }));
    expect(localStorage.getItem('ostrev-storage')).toContain('EUR');
    expect(confirm).toHaveBeenCalledWith(
      'TWARDY RESET: Jesteś absolutnie pewny? Usuniesz bezpowrotnie wszystkie projekty, klientów, wpisy, reguły i ustawienia. Aplikacja uruchomi się jak za pierwszym razem.',
    );
  });
});
