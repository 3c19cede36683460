import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { appStore } from '../../store/app-store';
import type { TimeEntry } from '../../store/records';
import type { AppFields } from '../../store/store-types';
import { buildReport } from '../../testing/builders';
import { resetAppStore, storedDocument } from '../../testing/store-reset';
import { entry, project } from './fixtures';
import { TimelineView } from './timeline-view';

// Rendering the whole view in jsdom is slow on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

const projects = [
  project({ id: 'p_web', name: 'Strona', client: 'ACME', phases: ['Analiza', 'Wdrożenie'] }),
  project({ id: 'p_int', name: 'Wewnętrzny', client: '' }),
  project({ id: 'p_flat', name: 'Bez etapów', client: 'Beta' }),
];

function setup(entries: TimeEntry[], fields: Partial<AppFields> = {}) {
  resetAppStore({ entries, projects, ...fields });
  const user = userEvent.setup();
  // The list starts with clusters on; one entry never groups.
  render(<TimelineView showOnlyBillable={false} />);
  const card = screen.getByTestId('entry-card');
  return { user, card, q: within(card) };
}

const live = (id: string) => appStore.getState().entries.find((e) => e.id === id)!;
const archived = (id: string) =>
  appStore.getState().syncedReports[0].entries.find((e) => e.id === id)!;

let alertSpy: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  alertSpy = vi.spyOn(window, 'alert').mockImplementation(() => {});
});
afterEach(() => alertSpy.mockRestore());

describe('entry card content', () => {
  it('shows the range, duration, application, title and the project badge', () => {
    const e = entry({
      id: 'a',
      startTime: new Date(2025, 2, 7, 9, 5).toISOString(),
      endTime: new Date(2025, 2, 7, 10, 40).toISOString(),
      durationMinutes: 95,
      application: 'Figma',
      windowTitle: 'Ekrany logowania',
      projectId: 'p_web',
    });
    const { q, card } = setup([e]);
    expect(q.getByText('09:05 - 10:40')).toBeInTheDocument();
    expect(q.getByText('1h 35m')).toBeInTheDocument();
    expect(q.getByRole('heading', { name: 'Figma' })).toBeInTheDocument();
    expect(q.getByTitle('Ekrany logowania')).toHaveTextContent('Ekrany logowania');
    expect(q.getByTestId('project-badge')).toHaveTextContent('ACME');
    expect(card).toHaveClass('timeline-card');
    expect(card).not.toHaveClass('is-private');
    expect(card).not.toHaveClass('is-verified');
    expect(q.getByRole('button', { name: 'Zaakceptuj' })).toBeInTheDocument();
    const marker = card.parentElement!.parentElement!.querySelector('[data-testid="marker"]');
    expect(marker).toHaveTextContent('fg');
  });

  it('hides a private entry behind its two texts but keeps the footer', () => {
    const { q, card } = setup([entry({ id: 'a', category: 'untracked', projectId: 'p_web' })]);
    expect(card).toHaveClass('is-private');
    expect(q.queryByTestId('project-badge')).toBeNull();
    expect(q.getByText('Czas Niekodowany (Prywatny)')).toBeInTheDocument();
    expect(q.getByText('Reguły Ostrev zablokowały zczytywanie szczegółów.')).toBeInTheDocument();
    expect(q.queryByText('main.ts')).toBeNull();
    expect(q.queryByRole('switch')).toBeNull();
    expect(q.getByRole('button', { name: 'Zaakceptuj' })).toBeInTheDocument();
    expect(q.getByRole('combobox', { name: 'Dodaj regułę do tej aplikacji' })).toBeInTheDocument();
    expect(q.getByRole('button', { name: /^Usuń wpis: / })).toBeInTheDocument();
  });

  it('labels a break and offers neither the switch nor the selects', () => {
    const { q } = setup([entry({ id: 'a', category: 'break', isBillable: false })]);
    expect(q.getByText('Czas Przerwy')).toBeInTheDocument();
    expect(q.queryByRole('switch')).toBeNull();
    expect(q.queryByRole('combobox', { name: 'Projekt' })).toBeNull();
    expect(q.getByRole('button', { name: /^Usuń wpis: / })).toBeInTheDocument();
  });

  it('shows a verified entry with its mark instead of the accept button', () => {
    const { q, card } = setup([entry({ id: 'a', userVerified: true })]);
    expect(card).toHaveClass('is-verified');
    expect(q.getByText('Zweryfikowane')).toBeInTheDocument();
    expect(q.queryByRole('button', { name: 'Zaakceptuj' })).toBeNull();
  });

  it('names the task, or an unknown one, and the known tags', () => {
    setup([entry({ id: 'a', taskId: 'gone', tags: ['g1', 'nope'] })], {
      tags: [{ id: 'g1', name: 'ui', color: '#8b5cf6' }],
    });
    expect(screen.getByText('Zadanie: Nieznane zadanie')).toBeInTheDocument();
    expect(screen.getByText('#ui')).toBeInTheDocument();
    expect(screen.queryByText('#nope')).toBeNull();
  });

  it('lists the projects and shows no phase select for a project without phases', () => {
    const { q } = setup([entry({ id: 'a', projectId: 'p_flat' })]);
    const select = q.getByRole('combobox', { name: 'Projekt' });
    expect(
      within(select)
        .getAllByRole('option')
        .map((o) => o.textContent),
    ).toEqual(['-- Bez projektu --', 'Strona (ACME)', 'Wewnętrzny', 'Bez etapów (Beta)']);
    expect(select).toHaveValue('p_flat');
    expect(q.queryByRole('combobox', { name: 'Etap procesu' })).toBeNull();
  });
});

describe('entry card actions change the store', () => {
  it('billable switch: a missing flag shows on, then false, then true — here and in the archived day', async () => {
    const odd = { ...entry({ id: 'a' }), isBillable: undefined } as unknown as TimeEntry;
    const { user, q } = setup([odd], {
      syncedReports: [buildReport({ entries: [entry({ id: 'a', isBillable: true })] })],
    });
    const sw = q.getByRole('switch', { name: 'Billable' });
    expect(sw).toHaveAttribute('aria-checked', 'true');
    expect(sw.querySelector('.toggle-track')).toHaveClass('is-active');
    await user.click(sw);
    expect(live('a').isBillable).toBe(false);
    expect(archived('a').isBillable).toBe(false);
    await user.click(q.getByText('Billable'));
    expect(live('a').isBillable).toBe(true);
    expect(archived('a').isBillable).toBe(true);
    expect(storedDocument()!.state.entries![0].isBillable).toBe(true);
  });

  it('project select stores the chosen id, or the empty text for none, everywhere', async () => {
    const { user, q } = setup([entry({ id: 'a', projectId: 'p_web' })], {
      syncedReports: [buildReport({ entries: [entry({ id: 'a', projectId: 'p_web' })] })],
    });
    await user.selectOptions(q.getByRole('combobox', { name: 'Projekt' }), 'p_int');
    expect(live('a').projectId).toBe('p_int');
    expect(archived('a').projectId).toBe('p_int');
    await user.selectOptions(q.getByRole('combobox', { name: 'Projekt' }), '');
    expect(live('a').projectId).toBe('');
    expect(archived('a').projectId).toBe('');
    expect(q.queryByTestId('project-badge')).toBeNull();
  });

  it('changing the project drops the phase chosen for the old one', async () => {
    const { user, q } = setup([entry({ id: 'a', projectId: 'p_web', phaseIdx: 1 })], {
      syncedReports: [
        buildReport({ entries: [entry({ id: 'a', projectId: 'p_web', phaseIdx: 1 })] }),
      ],
    });
    await user.selectOptions(q.getByRole('combobox', { name: 'Projekt' }), 'p_int');
    expect('phaseIdx' in live('a')).toBe(false);
    expect('phaseIdx' in archived('a')).toBe(false);
    expect(storedDocument()!.state.entries![0]).not.toHaveProperty('phaseIdx');
  });

  it('phase select starts on its placeholder and stores the index as a number everywhere', async () => {
    const { user, q } = setup([entry({ id: 'a', projectId: 'p_web' })], {
      syncedReports: [buildReport({ entries: [entry({ id: 'a', projectId: 'p_web' })] })],
    });
    const select = q.getByRole('combobox', { name: 'Etap procesu' });
    expect(select).toHaveValue('');
    expect(
      within(select)
        .getAllByRole('option')
        .map((o) => o.textContent),
    ).toEqual(['Wybierz etap procesu...', '1. Analiza', '2. Wdrożenie']);
    await user.selectOptions(select, '0');
    expect(live('a').phaseIdx).toBe(0);
    expect(archived('a').phaseIdx).toBe(0);
    await user.selectOptions(select, '1');
    expect(live('a').phaseIdx).toBe(1);
    expect(select).toHaveValue('1');
  });

  it('"Zaakceptuj" verifies the live entry only', async () => {
    const { user, q } = setup([entry({ id: 'a' })], {
      syncedReports: [buildReport({ entries: [entry({ id: 'a' })] })],
    });
    await user.click(q.getByRole('button', { name: 'Zaakceptuj' }));
    expect(live('a').userVerified).toBe(true);
    expect(archived('a').userVerified).toBe(false);
    expect(screen.getByTestId('entry-card')).toHaveClass('is-verified');
  });

  it('the rule select adds a rule per choice, alerts, and returns to its placeholder', async () => {
    const { user, q } = setup([entry({ id: 'a', application: 'Spotify' })]);
    const select = q.getByRole('combobox', { name: 'Dodaj regułę do tej aplikacji' });
    await user.selectOptions(select, 'ignore_entirely');
    await user.selectOptions(select, 'ignore_entirely');
    await user.selectOptions(select, 'track_all');
    expect(
      appStore.getState().rules.map((r) => [r.appName, r.action, r.category, r.priority]),
    ).toEqual([
      ['Spotify', 'ignore_entirely', 'untracked', 50],
      ['Spotify', 'ignore_entirely', 'untracked', 50],
      ['Spotify', 'track_all', 'untracked', 50],
    ]);
    expect(alertSpy).toHaveBeenCalledTimes(3);
    expect(alertSpy).toHaveBeenLastCalledWith('Dodano regułę dla: Spotify');
    expect(select).toHaveValue('');
    expect(screen.getByTestId('entry-card')).toBeInTheDocument();
  });

  it('delete removes the live entry at once and lowers today, not below 0', async () => {
    const { user, q } = setup([entry({ id: 'a', durationMinutes: 30 })], {
      totalSecondsToday: 600,
      syncedReports: [buildReport({ entries: [entry({ id: 'a' })] })],
    });
    await user.click(q.getByRole('button', { name: /^Usuń wpis: / }));
    expect(appStore.getState().entries).toEqual([]);
    expect(appStore.getState().totalSecondsToday).toBe(0);
    expect(archived('a')).toBeDefined();
    expect(screen.queryByTestId('entry-card')).toBeNull();
  });
});
