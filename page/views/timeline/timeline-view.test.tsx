import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { appStore } from '../../store/app-store';
import type { ActiveEvent, TimeEntry } from '../../store/records';
import type { AppFields } from '../../store/store-types';
import { resetAppStore } from '../../testing/store-reset';
import { entry, newestFirst, project } from './fixtures';
import { TimelineView } from './timeline-view';

// Rendering the whole view in jsdom is slow on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

function show(fields: Partial<AppFields>, showOnlyBillable = false) {
  resetAppStore(fields);
  const user = userEvent.setup();
  const view = render(<TimelineView showOnlyBillable={showOnlyBillable} />);
  return { user, ...view };
}

const stat = (title: string) => within(screen.getByRole('region', { name: title }));
const cards = () =>
  screen
    .queryAllByTestId(/^(entry|cluster)-card$/)
    .map((c) => c.dataset.entryId ?? c.dataset.clusterId);

const event = (fields: Partial<ActiveEvent> = {}): ActiveEvent => ({
  application: 'Figma',
  windowTitle: 'Ekrany',
  category: 'design',
  startTime: new Date(),
  durationSeconds: 65,
  ...fields,
});

describe('stat cards', () => {
  it('read zero on an empty day', () => {
    show({});
    expect(stat('Dzisiejsza Baza Czasu').getByText('00:00:00')).toBeInTheDocument();
    expect(stat('Dzisiejsza Baza Czasu').getByText('0% BILLABLE')).toBeInTheDocument();
    expect(
      stat('Ostatnio Zarejestrowano').getByText('Oczekiwanie na agenta...'),
    ).toBeInTheDocument();
    expect(
      stat('Ostatnio Zarejestrowano').getByText('Przełącz się do innej aplikacji'),
    ).toBeInTheDocument();
    expect(stat('Zarobki (Szacunek)').getByText('0.00 zł')).toBeInTheDocument();
    expect(stat('Czas Prywatny / Zignorowany').getByText('00:00:00')).toBeInTheDocument();
    expect(
      stat('Czas Prywatny / Zignorowany').getByText('0 Interwałów Non-Billable'),
    ).toBeInTheDocument();
    expect(cards()).toEqual([]);
  });

  it('after a restart show 0 % billable over persisted entries, and their private time', () => {
    show({
      entries: [
        entry({ id: 'a', durationMinutes: 90 }),
        entry({ id: 'b', durationMinutes: 15, isBillable: false }),
      ],
      totalSecondsToday: 0,
    });
    expect(stat('Dzisiejsza Baza Czasu').getByText('0% BILLABLE')).toBeInTheDocument();
    expect(stat('Czas Prywatny / Zignorowany').getByText('00:15:00')).toBeInTheDocument();
    expect(
      stat('Czas Prywatny / Zignorowany').getByText('1 Interwałów Non-Billable'),
    ).toBeInTheDocument();
  });

  it('follow the live event and the counter', () => {
    show({
      entries: [entry({ id: 'a', durationMinutes: 90 })],
      totalSecondsToday: 3600,
      activeEvent: event(),
      hourlyRate: 100,
      currency: 'USD',
    });
    expect(stat('Dzisiejsza Baza Czasu').getByText('01:00:00')).toBeInTheDocument();
    expect(stat('Dzisiejsza Baza Czasu').getByText('100% BILLABLE')).toBeInTheDocument();
    expect(stat('Ostatnio Zarejestrowano').getByText('Figma')).toBeInTheDocument();
    expect(stat('Ostatnio Zarejestrowano').getByTitle('Ekrany')).toBeInTheDocument();
    expect(stat('Zarobki (Szacunek)').getByText('$100.00')).toBeInTheDocument();
    act(() => appStore.getState().setTotalSecondsToday((t) => t + 36));
    expect(stat('Zarobki (Szacunek)').getByText('$101.00')).toBeInTheDocument();
  });

  it('store the rate and the currency as typed', async () => {
    const { user } = show({ totalSecondsToday: 7200, hourlyRate: 100 });
    const currency = stat('Zarobki (Szacunek)').getByRole('textbox', { name: 'Waluta' });
    await user.clear(currency);
    expect(appStore.getState().currency).toBe('');
    expect(stat('Zarobki (Szacunek)').getByText('200.00')).toBeInTheDocument();
    await user.type(currency, 'chfx');
    expect(appStore.getState().currency).toBe('CHFX');
    await user.type(currency, 'y');
    expect(appStore.getState().currency).toBe('CHFX');
    await user.clear(currency);
    await user.type(currency, 'eur');
    expect(stat('Zarobki (Szacunek)').getByText('€200.00')).toBeInTheDocument();

    const rate = stat('Zarobki (Szacunek)').getByRole('spinbutton', { name: 'Stawka godzinowa' });
    await user.clear(rate);
    expect(appStore.getState().hourlyRate).toBe(0);
    expect(stat('Zarobki (Szacunek)').getByText('€0.00')).toBeInTheDocument();
    expect(rate).toHaveValue(null);
    await user.type(rate, '-12.5');
    expect(appStore.getState().hourlyRate).toBe(-12.5);
    expect(stat('Zarobki (Szacunek)').getByText('€-25.00')).toBeInTheDocument();
    act(() => appStore.getState().setHourlyRate(80));
    expect(rate).toHaveValue(80);
  });
});

describe('the timeline list', () => {
  const day = newestFirst(
    entry({ id: 'a', category: 'development' }),
    entry({ id: 'b', category: 'development', application: 'Chrome' }),
    entry({ id: 'c', category: 'design' }),
  );

  it('groups neighbours into clusters, newest first, and lists them one by one with the switch off', async () => {
    const { user } = show({ entries: day });
    expect(cards()).toEqual(['c', 'cluster_a']);
    const toggle = screen.getByRole('checkbox', { name: 'Work Clusters' });
    expect(toggle).toBeChecked();
    expect(toggle.nextElementSibling).toHaveClass('toggle-track', 'is-active');
    await user.click(screen.getByText('Work Clusters'));
    expect(cards()).toEqual(['c', 'b', 'a']);
    expect(toggle.nextElementSibling).not.toHaveClass('is-active');
  });

  it('with the billable filter joins entries split by a non-billable one', () => {
    const entries = newestFirst(
      entry({ id: 'a', projectId: 'p' }),
      entry({ id: 'b', projectId: 'q', isBillable: false }),
      entry({ id: 'c', projectId: 'p' }),
    );
    show({ entries }, true);
    expect(cards()).toEqual(['cluster_a']);
    // The figures still count every entry.
    expect(
      stat('Czas Prywatny / Zignorowany').getByText('1 Interwałów Non-Billable'),
    ).toBeInTheDocument();
  });

  it('alternates sides and puts the live card last, below the oldest item', () => {
    show({ entries: day, activeEvent: event() });
    const rows = screen.getAllByTestId('timeline-row');
    expect(rows).toHaveLength(3);
    expect(rows[0].lastElementChild).toHaveClass('md:ml-auto');
    expect(rows[1].lastElementChild).toHaveClass('md:mr-auto');
    expect(within(rows[2]).getByTestId('live-card')).toBeInTheDocument();
  });

  it('shows the heading, the legend and no mass-billing bar', () => {
    show({ entries: day });
    expect(screen.getByRole('heading', { name: 'Dzienna Oś Czasu' })).toBeInTheDocument();
    expect(screen.getByText('Twoje dzisiejsze aktywności.')).toBeInTheDocument();
    expect(screen.getByText('Zweryfikowane')).toBeInTheDocument();
    expect(screen.getByText('Do przeglądu')).toBeInTheDocument();
    expect(screen.queryByTestId('mass-billing')).toBeNull();
  });
});

describe('cluster card', () => {
  const tasks = [{ id: 'k1', projectId: 'p', title: 'Makieta', status: 'in_progress' as const }];
  const tags = [{ id: 'g1', name: 'ui', color: '#8b5cf6' }];
  const members = (): TimeEntry[] =>
    newestFirst(
      entry({
        id: 'a',
        projectId: 'p',
        application: 'Figma',
        windowTitle: 'Ekrany',
        durationMinutes: 50,
        startTime: new Date(2025, 2, 7, 9, 0).toISOString(),
        userVerified: true,
      }),
      entry({
        id: 'b',
        projectId: 'p',
        application: 'Code',
        windowTitle: 'app.tsx',
        durationMinutes: 20,
        taskId: 'gone',
        tags: ['g1'],
      }),
      entry({
        id: 'c',
        projectId: 'p',
        application: 'Figma',
        windowTitle: 'Ikony',
        durationMinutes: 5,
        endTime: new Date(2025, 2, 7, 10, 30).toISOString(),
        taskId: 'k1',
      }),
    );

  it('sums its members and lists them oldest first on demand', async () => {
    const { user } = show({
      entries: members(),
      projects: [project({ id: 'p', client: 'ACME' })],
      tasks,
      tags,
    });
    const card = within(screen.getByTestId('cluster-card'));
    expect(card.getByText('09:00 - 10:30')).toBeInTheDocument();
    expect(card.getByText('1h 15m')).toBeInTheDocument();
    expect(card.getByText('Work Cluster (Sesja Tematyczna)')).toBeInTheDocument();
    expect(card.getByTestId('project-badge')).toHaveTextContent('ACME');
    expect(
      card.getAllByText(/^(Figma|Code)$/).filter((el) => el.classList.contains('duration-badge')),
    ).toHaveLength(2);
    const summary = card.getByText('Pokaż 3 składowych');
    expect(screen.getByTestId('cluster-card').querySelector('details')).not.toHaveAttribute('open');
    await user.click(summary);
    const lines = card.getAllByTestId('cluster-member');
    expect(lines.map((l) => l.querySelector('p')!.textContent)).toEqual([
      'Figma - Ekrany (50m)',
      'Code - app.tsx (20m)',
      'Figma - Ikony (5m)',
    ]);
    expect(within(lines[1]).getByText(/^Zad:/)).toHaveTextContent('Zad: #ui');
    expect(within(lines[2]).getByText(/^Zad:/)).toHaveTextContent('Zad: Makieta');
    // Not every member is verified: an amber marker.
    const marker = screen.getByTestId('cluster-card').closest('[data-testid="timeline-row"]')!;
    expect(marker.querySelector('[data-testid="marker"]')).toHaveClass('bg-amber-500');
  });

  it('deletes a member; a cluster left with one member becomes an entry card', async () => {
    const { user } = show({ entries: members().slice(1), totalSecondsToday: 10_000 });
    await user.click(screen.getByText('Pokaż 2 składowych'));
    const [first] = screen.getAllByRole('button', { name: /^Usuń składową: / });
    await user.click(first);
    expect(appStore.getState().entries.map((e) => e.id)).toEqual(['b']);
    expect(appStore.getState().totalSecondsToday).toBe(10_000 - 50 * 60);
    expect(cards()).toEqual(['b']);
  });
});

describe('live card', () => {
  it('shows the event, its project match and its advancing duration', () => {
    show({
      activeEvent: event({ projectId: 'p_int', durationSeconds: 3599 }),
      projects: [project({ id: 'p_int', client: '' })],
    });
    const card = within(screen.getByTestId('live-card'));
    expect(card.getByText('AI Regex Match:')).toBeInTheDocument();
    expect(card.getByText('W TRAKCIE REJESTROWANIA...')).toBeInTheDocument();
    expect(card.getByTestId('live-duration')).toHaveTextContent('59m 59s');
    expect(card.getByRole('heading', { name: 'Figma' })).toBeInTheDocument();
    expect(card.getByTitle('Ekrany')).toHaveTextContent('[Plik] Ekrany');
    expect(
      card.getByText('Agent analizuje nazwę okna, aby rozpoznać projekt...'),
    ).toBeInTheDocument();
    act(() =>
      appStore
        .getState()
        .setActiveEvent((e) => e && { ...e, durationSeconds: e.durationSeconds + 1 }),
    );
    expect(card.getByTestId('live-duration')).toHaveTextContent('1h 0m 0s');
  });

  it('offers a rule for the event application', async () => {
    const alertSpy = vi.spyOn(window, 'alert').mockImplementation(() => {});
    const { user } = show({ activeEvent: event({ application: 'Steam' }) });
    await user.selectOptions(
      within(screen.getByTestId('live-card')).getByRole('combobox'),
      'track_all',
    );
    expect(appStore.getState().rules.map((r) => [r.appName, r.action])).toEqual([
      ['Steam', 'track_all'],
    ]);
    expect(alertSpy).toHaveBeenCalledWith('Dodano regułę dla: Steam');
    alertSpy.mockRestore();
  });

  it('names the client of a matched project, and shows no pill without a project', () => {
    show({
      activeEvent: event({ projectId: 'p' }),
      projects: [project({ id: 'p', client: 'ACME' })],
    });
    expect(screen.getByText('AI Regex Match: ACME')).toBeInTheDocument();
    act(() => appStore.getState().setActiveEvent(event()));
    expect(screen.queryByText(/AI Regex Match/)).toBeNull();
  });
});
