import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it } from 'vitest';
import { appStore } from '../store/app-store';
import { buildProject } from '../testing/builders';
import { resetAppStore } from '../testing/store-reset';
import { DeepWorkDialog } from './DeepWorkDialog';

const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

const shop = buildProject({ id: 'p_1', name: 'Sklep', client: 'ACME' });
const blog = buildProject({ id: 'p_2', name: 'Blog', client: '' });

function open() {
  act(() => appStore.getState().setIsPomodoroModalOpen(true));
  return screen.getByRole('dialog');
}

const taskField = () => screen.getByPlaceholderText('np. Szkicowanie UI na tablecie...');
const tagField = () => screen.getByPlaceholderText('Dodaj tag...');
const startButton = () => screen.getByRole('button', { name: /ROZPOCZNIJ POMODORO/ });
const chips = () => screen.queryAllByTestId('deep-work-tag-chip').map((c) => c.textContent);

beforeEach(() => {
  resetAppStore({ projects: [shop, blog] });
});

describe('DeepWorkDialog', () => {
  it('shows itself by the store flag, with its texts, and focuses the task field', async () => {
    render(<DeepWorkDialog />);
    expect(screen.queryByRole('dialog')).toBeNull();
    const dialog = open();
    expect(within(dialog).getByRole('heading', { name: 'Deep Work' })).toBeInTheDocument();
    expect(
      within(dialog).getByText('Zadeklaruj zadanie i tagi. Śledzenie w tle zostanie wyłączone.'),
    ).toBeInTheDocument();
    expect(screen.getByText('Tagi (Wpisz i wciśnij Enter)')).toBeInTheDocument();
    const options = within(screen.getByLabelText('Projekt')).getAllByRole('option');
    expect(options.map((o) => o.textContent)).toEqual([
      'Wybierz projekt...',
      'Sklep (ACME)',
      'Blog ',
    ]);
    await waitFor(() => expect(taskField()).toHaveFocus());
    expect(taskField()).toHaveAttribute('list', 'project-tasks');
  });

  it('keeps the start button disabled while the task text is blank', async () => {
    const user = userEvent.setup();
    render(<DeepWorkDialog />);
    open();
    expect(startButton()).toBeDisabled();
    await user.type(taskField(), '   ');
    expect(startButton()).toBeDisabled();
    await user.type(taskField(), 'x');
    expect(startButton()).toBeEnabled();
  });

  it('makes tags in lower case once and chooses each once', async () => {
    const user = userEvent.setup();
    render(<DeepWorkDialog />);
    open();
    await user.type(tagField(), '  Design {Enter}');
    await user.type(tagField(), 'DESIGN{Enter}');
    await user.type(tagField(), 'UX{Enter}');
    await user.type(tagField(), '   {Enter}');
    expect(chips()).toEqual(['design', 'ux']);
    const tags = appStore.getState().tags;
    expect(tags.map((t) => [t.name, t.color])).toEqual([
      ['design', '#8b5cf6'],
      ['ux', '#8b5cf6'],
    ]);
    tags.forEach((t) => expect(t.id).toMatch(UUID_V4));
    expect(tagField()).toHaveValue('   ');

    await user.click(within(screen.getAllByTestId('deep-work-tag-chip')[0]).getByRole('button'));
    expect(chips()).toEqual(['ux']);
    expect(appStore.getState().tags).toHaveLength(2);
  });

  it("starts with the project's existing task, the chosen tags, and clears its fields", async () => {
    const user = userEvent.setup();
    appStore.setState({
      tasks: [{ id: 't-1', projectId: 'p_1', title: 'Szkic UI', status: 'in_progress' }],
    });
    render(<DeepWorkDialog />);
    open();
    await user.selectOptions(screen.getByLabelText('Projekt'), 'p_1');
    const suggestions = document.querySelectorAll('#project-tasks option');
    expect([...suggestions].map((o) => o.getAttribute('value'))).toEqual(['Szkic UI']);
    await user.type(taskField(), '  szkic ui ');
    await user.type(tagField(), 'figma{Enter}');
    await user.click(startButton());

    const s = appStore.getState();
    expect(s.tasks).toHaveLength(1);
    expect(s).toMatchObject({
      pomodoroState: 'work',
      pomodoroTask: 'szkic ui',
      pomodoroProjectId: 'p_1',
      pomodoroTaskId: 't-1',
      pomodoroTags: [s.tags[0].id],
      pomodoroTimeLeft: 1500,
      isPomodoroModalOpen: false,
      isTracking: true,
    });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());

    act(() => appStore.getState().togglePomodoro());
    open();
    expect(taskField()).toHaveValue('');
    expect(screen.getByLabelText('Projekt')).toHaveValue('');
    expect(chips()).toEqual([]);
  });

  it.each([
    ['with a project: a new task is made', 'p_2', 1],
    ['without a project: no task', '', 0],
  ])('%s', async (_label, projectId, taskCount) => {
    const user = userEvent.setup();
    render(<DeepWorkDialog />);
    open();
    if (projectId) await user.selectOptions(screen.getByLabelText('Projekt'), projectId);
    await user.type(taskField(), ' Wpis na blog ');
    await user.click(startButton());
    const s = appStore.getState();
    expect(s.tasks).toHaveLength(taskCount);
    if (taskCount) {
      expect(s.tasks[0]).toMatchObject({ projectId, title: 'Wpis na blog', status: 'in_progress' });
      expect(s.tasks[0].id).toMatch(UUID_V4);
      expect(s.pomodoroTaskId).toBe(s.tasks[0].id);
    } else {
      expect(s.pomodoroTaskId).toBeUndefined();
      expect(s.pomodoroProjectId).toBeUndefined();
    }
    expect(s.pomodoroTask).toBe('Wpis na blog');
    expect(s.pomodoroTags).toEqual([]);
  });

  it.each([
    ['the close button', () => screen.getByRole('button', { name: 'Zamknij' })],
    ['the backdrop', () => screen.getByTestId('deep-work-backdrop')],
  ])('closes with %s and keeps what was typed', async (_label, target) => {
    const user = userEvent.setup();
    render(<DeepWorkDialog />);
    open();
    await user.selectOptions(screen.getByLabelText('Projekt'), 'p_1');
    await user.type(taskField(), 'Makieta');
    await user.type(tagField(), 'ui{Enter}pilne');
    await user.click(target());
    expect(appStore.getState().isPomodoroModalOpen).toBe(false);
    expect(appStore.getState().pomodoroState).toBe('idle');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());

    open();
    expect(taskField()).toHaveValue('Makieta');
    expect(screen.getByLabelText('Projekt')).toHaveValue('p_1');
    expect(chips()).toEqual(['ui']);
    expect(tagField()).toHaveValue('pilne');
  });
});
