import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { appStore } from '../../store/app-store';
import type { AppFields } from '../../store/store-types';
import { installFakeShell, removeFakeShell, type FakeShell } from '../../testing/fake-shell';
import { resetAppStore } from '../../testing/store-reset';
import { NO_ADDRESS_TEXT } from './day-close';
import { entry } from './fixtures';
import { openMailLink } from './report-mail';
import { TimelineView } from './timeline-view';

// Rendering the whole view in jsdom is slow on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

vi.mock('./report-mail', async (importOriginal) => ({
  ...(await importOriginal<typeof import('./report-mail')>()),
  openMailLink: vi.fn(),
}));

let shell: FakeShell;
let alertSpy: ReturnType<typeof vi.spyOn>;
let release: (() => void) | null;

beforeEach(() => {
  release = null;
  shell = installFakeShell({
    backup_data_to_path: () => new Promise<null>((resolve) => (release = () => resolve(null))),
  });
  alertSpy = vi.spyOn(window, 'alert').mockImplementation(() => {});
  vi.mocked(openMailLink).mockClear();
  vi.spyOn(console, 'log').mockImplementation(() => {});
});
afterEach(() => {
  removeFakeShell();
  vi.restoreAllMocks();
});

const dayFields: Partial<AppFields> = {
  entries: [
    entry({
      id: 'a',
      application: 'Slack',
      category: 'communication',
      durationMinutes: 5,
      isBillable: false,
    }),
    entry({ id: 'b', application: 'Code', durationMinutes: 95 }),
    entry({ id: 'c', application: 'Slack', category: 'communication', durationMinutes: 10 }),
  ],
  totalSecondsToday: 7200,
  hourlyRate: 100,
  currency: 'PLN',
  bossEmail: 'szef@firma.pl?cc=x@y',
};

async function openPanel(fields: Partial<AppFields>) {
  resetAppStore(fields);
  const user = userEvent.setup();
  render(<TimelineView showOnlyBillable={false} />);
  await user.click(screen.getByRole('button', { name: 'Synchronizuj Wybrany Dzień' }));
  return { user, panel: within(screen.getByRole('region', { name: 'Podsumowanie Dnia' })) };
}

/** Lets the backup request be answered and the run finish. */
async function answerBackup() {
  await vi.waitFor(() => expect(release).not.toBeNull());
  await act(async () => {
    release!();
    await new Promise((r) => setTimeout(r, 0));
  });
}

describe('opener', () => {
  it('is there while nothing is recorded, and gone while an event runs', () => {
    resetAppStore({});
    render(<TimelineView showOnlyBillable={false} />);
    expect(
      screen.getByText('Wyślij zweryfikowane wpisy do zespołu projektowego.'),
    ).toBeInTheDocument();
    act(() =>
      appStore.getState().setActiveEvent({
        application: 'Code',
        windowTitle: 'x',
        category: 'development',
        startTime: new Date(),
        durationSeconds: 1,
      }),
    );
    expect(screen.queryByRole('button', { name: 'Synchronizuj Wybrany Dzień' })).toBeNull();
  });
});

describe('day summary panel', () => {
  it('shows insights, the application lines and the closing figures', async () => {
    const { panel } = await openPanel(dayFields);
    expect(panel.getAllByTestId('insight')).toHaveLength(4);
    expect(panel.getByText('Główny rozpraszacz: Slack')).toBeInTheDocument();
    expect(
      panel
        .getAllByTestId('app-line')
        .map((l) => [l.textContent, !!within(l).queryByText('Billable')]),
    ).toEqual([
      ['CodeBillable1h 35m', true],
      // Slack's newest entry is not billable, so its line has no badge.
      ['Slack0h 15m', false],
    ]);
    expect(panel.getByTestId('summary-total')).toHaveTextContent('02:00:00');
    expect(panel.getByTestId('summary-earnings')).toHaveTextContent('200.00 zł');
    expect(panel.getByRole('textbox')).toHaveAttribute('placeholder', 'np. szef@firma.pl');
  });

  it('has no insight cards or lines on an empty day', async () => {
    const { panel } = await openPanel({});
    expect(panel.queryByTestId('day-insights')).toBeNull();
    expect(panel.queryAllByTestId('app-line')).toEqual([]);
  });

  it('stores the address as typed', async () => {
    const { user, panel } = await openPanel({});
    await user.type(panel.getByRole('textbox'), 'a?b');
    expect(appStore.getState().bossEmail).toBe('a?b');
  });

  it('"Zamknij" closes and changes nothing', async () => {
    const { user, panel } = await openPanel(dayFields);
    await user.click(panel.getByRole('button', { name: /Zamknij/ }));
    expect(screen.queryByRole('region', { name: 'Podsumowanie Dnia' })).toBeNull();
    expect(appStore.getState().entries).toHaveLength(3);
    expect(shell.calls).toEqual([]);
  });
});

describe('"Zatwierdź i Wyślij"', () => {
  it('archives once however often pressed, then mails the figures of before', async () => {
    const { user, panel } = await openPanel(dayFields);
    const button = panel.getByRole('button', { name: 'Zatwierdź i Wyślij' });
    await user.click(button);
    expect(button).toBeDisabled();
    await user.click(button);
    button.click();
    await answerBackup();

    const writes = shell.calls.filter((c) => c.command === 'backup_data_to_path');
    expect(writes).toHaveLength(1);
    const state = appStore.getState();
    expect(state.entries).toEqual([]);
    expect(state.totalSecondsToday).toBe(0);
    expect(state.syncedReports).toHaveLength(1);
    expect(state.syncedReports[0].entries.map((e) => e.id)).toEqual(['a', 'b', 'c']);

    expect(openMailLink).toHaveBeenCalledTimes(1);
    const url = new URL(vi.mocked(openMailLink).mock.calls[0][0]);
    expect(decodeURIComponent(url.pathname)).toBe('szef@firma.pl?cc=x@y');
    expect([...url.searchParams.keys()]).toEqual(['subject', 'body']);
    const today = new Date().toLocaleDateString();
    expect(url.searchParams.get('subject')).toBe('Raport czasu pracy - ' + today);
    expect(url.searchParams.get('body')!.split('\n').slice(4, 6)).toEqual([
      'Całkowity czas: 02:00:00',
      'Szacowane koszty: 200.00 zł',
    ]);
    expect(alertSpy).not.toHaveBeenCalled();
    expect(screen.queryByRole('region', { name: 'Podsumowanie Dnia' })).toBeNull();
    expect(screen.queryAllByTestId(/card$/)).toEqual([]);
    expect(screen.getByRole('button', { name: 'Synchronizuj Wybrany Dzień' })).toBeInTheDocument();
  });

  it('without an address archives, alerts the stored-locally text and closes', async () => {
    const { user, panel } = await openPanel({ ...dayFields, bossEmail: '' });
    await user.click(panel.getByRole('button', { name: 'Zatwierdź i Wyślij' }));
    await answerBackup();
    expect(appStore.getState().syncedReports).toHaveLength(1);
    expect(openMailLink).not.toHaveBeenCalled();
    expect(alertSpy).toHaveBeenCalledWith(NO_ADDRESS_TEXT);
    expect(screen.queryByRole('region', { name: 'Podsumowanie Dnia' })).toBeNull();
  });

  it('tells of a refused backup instead of claiming it was saved', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    shell.handlers.backup_data_to_path = () => Promise.reject('Failed to write to path: denied');
    const { user, panel } = await openPanel({ ...dayFields, bossEmail: '' });
    await user.click(panel.getByRole('button', { name: 'Zatwierdź i Wyślij' }));
    await vi.waitFor(() => expect(alertSpy).toHaveBeenCalled());
    expect(alertSpy.mock.calls[0][0]).toMatch(/^Nie udało się zapisać domyślnego backupu\./);
    expect(alertSpy.mock.calls[0][0]).not.toContain('Raport zapisany lokalnie');
    expect(appStore.getState().syncedReports).toHaveLength(1);
  });

  it('with no entries writes the backup, archives nothing and mails the total as it stood', async () => {
    const { user, panel } = await openPanel({ ...dayFields, entries: [], totalSecondsToday: 61 });
    await user.click(panel.getByRole('button', { name: 'Zatwierdź i Wyślij' }));
    await answerBackup();
    expect(appStore.getState().syncedReports).toEqual([]);
    expect(appStore.getState().totalSecondsToday).toBe(61);
    const body = new URL(vi.mocked(openMailLink).mock.calls[0][0]).searchParams.get('body')!;
    expect(body).toContain('Całkowity czas: 00:01:01');
  });
});
