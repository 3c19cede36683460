import { fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import { appStore } from '../store/app-store';
import { buildProject } from '../testing/builders';
import { resetAppStore } from '../testing/store-reset';
import { AfkDialog } from './AfkDialog';
import { clockTime, gapText, recoverAnswer } from './recovery-model';
import { SessionRecoveryDialog } from './SessionRecoveryDialog';

const gap = {
  gapSeconds: 3 * 3600 + 61,
  startTime: '2025-03-07T06:00:00.000Z',
  endTime: '2025-03-07T09:01:01.000Z',
};

describe('the recovery texts', () => {
  it.each([
    [301, '0h 5m 1s'],
    [3600, '1h 0m 0s'],
    [90061, '25h 1m 1s'],
  ])('%i s reads %s', (seconds, text) => expect(gapText(seconds)).toBe(text));

  it('times of day have two-digit hours and minutes', () => {
    expect(clockTime('2025-03-07T06:05:00.000Z', 'pl-PL')).toMatch(/^\d\d:\d\d$/);
  });

  it.each([
    ['', '', { title: 'Offline', projectId: undefined }],
    ['discard', '', { title: 'discard', projectId: undefined }],
    ['Call', 'p_1', { title: 'Call', projectId: 'p_1' }],
  ])('reason %j with project %j', (reason, project, answer) => {
    expect(recoverAnswer(reason, project)).toEqual(answer);
  });
});

describe('SessionRecoveryDialog', () => {
  beforeEach(() =>
    resetAppStore({
      sessionRecoveryData: gap,
      isTracking: false,
      totalSecondsToday: 50,
      projects: [
        buildProject({ id: 'p_1', name: 'Sklep' }),
        buildProject({ id: 'p_2', name: 'Portal' }),
      ],
    }),
  );

  it('shows the gap, its span and the project choices', () => {
    render(<SessionRecoveryDialog />);
    expect(screen.getByText('Odzyskiwanie Sesji')).toBeInTheDocument();
    expect(
      screen.getByText('System został zablokowany, uśpiony lub zrestartowany.'),
    ).toBeInTheDocument();
    expect(screen.getByText('Wykryta dziura w czasie')).toBeInTheDocument();
    expect(screen.getByTestId('recovery-gap')).toHaveTextContent('3h 1m 1s');
    expect(screen.getByTestId('recovery-span')).toHaveTextContent(
      `${clockTime(gap.startTime)} → ${clockTime(gap.endTime)}`,
    );
    const reason = screen.getByLabelText('Nad czym pracowałeś?');
    expect(reason).toHaveAttribute('id', 'recovery-reason');
    expect(reason).toHaveAttribute('placeholder', 'np. Call z klientem, Szkicowanie w notatniku');
    expect(reason).toHaveValue('');
    const options = [...screen.getByLabelText('Projekt').querySelectorAll('option')];
    expect(options.map((o) => [o.value, o.textContent])).toEqual([
      ['', 'Brak (Ogólne)'],
      ['p_1', 'Sklep'],
      ['p_2', 'Portal'],
    ]);
  });

  it('"Odrzuć ten czas" records nothing, even with a reason typed, and resumes tracking', () => {
    render(<SessionRecoveryDialog />);
    fireEvent.change(screen.getByLabelText('Nad czym pracowałeś?'), { target: { value: 'Call' } });
    fireEvent.click(screen.getByText('Odrzuć ten czas'));
    const s = appStore.getState();
    expect(s.entries).toEqual([]);
    expect(s.sessionRecoveryData).toBeNull();
    expect(s.isTracking).toBe(true);
    expect(s.totalSecondsToday).toBe(50);
  });

  it.each([
    ['', '', { windowTitle: 'Offline' }],
    ['discard', '', { windowTitle: 'discard' }],
    ['Call z klientem', 'p_2', { windowTitle: 'Call z klientem', projectId: 'p_2' }],
  ])('"Odzyskaj i dodaj" with %j and project %j', (typed, project, expected) => {
    render(<SessionRecoveryDialog />);
    fireEvent.change(screen.getByLabelText('Nad czym pracowałeś?'), { target: { value: typed } });
    fireEvent.change(screen.getByLabelText('Projekt'), { target: { value: project } });
    fireEvent.click(screen.getByText('Odzyskaj i dodaj'));
    const s = appStore.getState();
    expect(s.entries).toHaveLength(1);
    expect(s.entries[0]).toMatchObject({
      application: 'Odzyskana sesja',
      category: 'untracked',
      isBillable: false,
      userVerified: true,
      durationMinutes: 181,
      ...expected,
    });
    if (!project) expect(s.entries[0]).not.toHaveProperty('projectId');
    expect(s.totalSecondsToday).toBe(50 + gap.gapSeconds);
    expect(s.isTracking).toBe(true);
    expect(s.sessionRecoveryData).toBeNull();
  });
});

describe('AfkDialog', () => {
  beforeEach(() =>
    resetAppStore({ afkModalOpen: true, afkDurationSeconds: 630, isTracking: false }),
  );

  it('tells the minutes away, rounded', () => {
    render(<AfkDialog />);
    expect(screen.getByText('Wykryto bezczynność (AFK)')).toBeInTheDocument();
    expect(screen.getByText('Smart Idle')).toBeInTheDocument();
    expect(
      screen.getByText('Byłeś z dala od urządzenia (brak ruchu myszy) przez 11 minut.'),
    ).toBeInTheDocument();
    expect(screen.queryByText('Analiza kontekstowa Agenta:')).toBeNull();
  });

  it('shows the suggestion panel and the manual choices with their texts', () => {
    appStore.setState({
      smartIdlePrediction: {
        evidence: 'Brak okna',
        reason: 'Kawa',
        isWork: false,
        billable: false,
      },
    });
    render(<AfkDialog />);
    for (const text of [
      'Analiza kontekstowa Agenta:',
      'Brak okna',
      'Sugerowane: Kawa (Przerwa)',
      'Lub wybierz ręcznie',
      'Albo wpisz własne',
    ]) {
      expect(screen.getByText(text, { exact: true })).toBeInTheDocument();
    }
    const presets = ['Przerwa regeneracyjna', 'Spotkanie', 'Lunch'];
    const buttons = screen.getAllByRole('button').map((b) => b.textContent);
    expect(buttons.filter((t) => presets.includes(t ?? ''))).toEqual(presets);
    expect(screen.getByRole('textbox')).toHaveAttribute('name', 'reason');
  });

  it.each<[string, () => void, string, boolean]>([
    ['a preset', () => fireEvent.click(screen.getByText('Spotkanie')), 'Spotkanie', false],
    [
      'a typed reason',
      () => {
        fireEvent.change(screen.getByPlaceholderText('np. Burza mózgów przy tablicy...'), {
          target: { value: 'Tablica' },
        });
        fireEvent.click(screen.getByText('Zapisz i wznów'));
      },
      'Tablica',
      true,
    ],
    [
      'ignoring',
      () => fireEvent.click(screen.getByText('Po prostu zignoruj')),
      'Zignorowany czas AFK',
      false,
    ],
    [
      'the suggestion',
      () => fireEvent.click(screen.getByText('Zaakceptuj tę sugestię')),
      'Szkic',
      true,
    ],
  ])('%s', (_name, act, title, billable) => {
    appStore.setState({
      smartIdlePrediction: { evidence: 'Notatki', reason: 'Szkic', isWork: true, billable: true },
    });
    render(<AfkDialog />);
    expect(screen.getByText('Sugerowane: Szkic (Praca)')).toBeInTheDocument();
    act();
    const s = appStore.getState();
    expect(s.entries[0]).toMatchObject({
      application: 'AFK',
      windowTitle: title,
      isBillable: billable,
    });
    expect(s).toMatchObject({ afkModalOpen: false, isTracking: true, totalSecondsToday: 630 });
  });
});
