import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { appStore } from '../store/app-store';
import { buildEntry, buildProject } from '../testing/builders';
import { resetAppStore } from '../testing/store-reset';
import type { AssistantEngine, LoadReport } from './assistant-types';
import { createEngine } from './llm-adapter';
import { MemoryView } from './MemoryView';

vi.mock('./llm-adapter', () => ({ createEngine: vi.fn() }));
const factory = vi.mocked(createEngine);

const shop = buildProject({ id: 'p_1', name: 'Sklep', client: 'ACME' });
const at = (hour: number) => `2025-03-07T${String(hour).padStart(2, '0')}:00:00.000Z`;
const entries = [
  buildEntry({ id: 'mail', windowTitle: 'Mail', application: 'Thunderbird', startTime: at(9) }),
  buildEntry({
    id: 'raport',
    windowTitle: 'Raport Q3',
    projectId: 'p_1',
    startTime: at(10),
    endTime: '2025-03-07T10:45:00.000Z',
  }),
  buildEntry({ id: 'figma', windowTitle: 'Figma', projectId: 'p_gone', startTime: at(8) }),
  buildEntry({ id: 'old', windowTitle: 'Stare', startTime: at(7) }),
  buildEntry({ id: 'tiny', windowTitle: 'Krótkie', durationMinutes: 4, startTime: at(11) }),
];

let consoleError: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  factory.mockReset();
  resetAppStore({ entries, projects: [shop] });
  consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => consoleError.mockRestore());

const panel = () => screen.queryByTestId('work-memory-panel');
const cards = () => screen.queryAllByTestId('memory-card');
const summon = () => screen.getByRole('button', { name: /Przywołaj Asystenta AI/ });

describe('MemoryView and WorkMemoryPanel', () => {
  it('shows the three latest pieces of work as numbered cards', () => {
    render(<MemoryView />);
    expect(screen.getAllByText('Work Memory')).toHaveLength(2);
    expect(screen.getByText('Streszczenie Twojego flow')).toHaveClass('uppercase');
    expect(screen.getByText(/^Twój "Second Brain"\. Zapamiętujemy/)).toBeInTheDocument();
    expect(screen.getByText('Second Brain (Llama 3 AI)')).toBeInTheDocument();
    expect(screen.getByText('Twój Asystent AI czeka')).toBeInTheDocument();
    expect(cards().map((c) => within(c).getByText(/^\d$/).textContent)).toEqual(['1', '2', '3']);
    const [first, , third] = cards();
    expect(first).toHaveTextContent('Zakończono o 2025-03-07T10:45:00.000Z');
    expect(within(first!).getByText('Raport Q3')).toHaveClass('font-bold');
    expect(within(first!).getByText('ACME')).toHaveClass('uppercase');
    expect(within(first!).getByTitle('Sklep')).toHaveTextContent('Sklep');
    expect(within(third!).getByText('Ogólne / Brak projektu')).toBeInTheDocument();
    expect(third!.textContent).not.toContain('ACME');
    expect(
      screen.getByRole('button', { name: /Wznów te zadania \(Odzyskaj Flow\)/ }),
    ).toHaveAttribute('title', 'Rozpocznij sesję Deep Work dla ostatniego zadania');
  });

  it('hides what is marked done, bringing the next items, until nothing is left', async () => {
    const user = userEvent.setup();
    render(<MemoryView />);
    const done = () => screen.getByRole('button', { name: 'Oznacz jako zrealizowane' });
    expect(done()).toHaveAttribute('title', 'Ukryj te zadania z pamięci');
    await user.click(done());
    expect(appStore.getState().dismissedMemoryIds).toEqual(['raport', 'mail', 'figma']);
    expect(cards().map((c) => c.textContent)).toEqual([expect.stringContaining('Stare')]);
    await user.click(done());
    expect(panel()).toBeNull();
    expect(screen.getByText('Streszczenie Twojego flow')).toBeInTheDocument();
  });

  it('resumes the newest item as a focus session with its project', async () => {
    const user = userEvent.setup();
    render(<MemoryView />);
    await user.click(screen.getByRole('button', { name: /Wznów te zadania/ }));
    expect(appStore.getState()).toMatchObject({
      pomodoroState: 'work',
      pomodoroTask: 'Wznowiono: Raport Q3',
      pomodoroProjectId: 'p_1',
      pomodoroTaskId: undefined,
      pomodoroTags: [],
      isTracking: true,
    });
  });

  it('shows the busy block with progress, then the summary as text with its line breaks', async () => {
    const user = userEvent.setup();
    let report!: (r: LoadReport) => void;
    let ready!: (e: AssistantEngine) => void;
    factory.mockImplementationOnce(
      (_m, onProgress) =>
        new Promise((resolve) => {
          report = onProgress;
          ready = resolve;
        }),
    );
    render(<MemoryView />);
    await user.click(summon());
    const busy = await screen.findByTestId('assistant-busy');
    expect(within(busy).getByText('Myślenie...')).toBeInTheDocument();
    expect(within(busy).getByText('Inicjalizacja WebGPU...')).toBeInTheDocument();
    act(() => report({ progress: 0.42, text: 'Ładowanie modelu [3/10]' }));
    expect(screen.getByTestId('assistant-progress')).toHaveStyle({ width: '42%' });
    expect(screen.getByText('Ładowanie modelu [3/10]')).toBeInTheDocument();

    const reply = 'Ostatnio pracowałeś nad <b>Raport Q3</b>.\nZacznij od wykresów.';
    const chat = vi.fn<AssistantEngine['chat']>().mockResolvedValue(`  ${reply}\n`);
    await act(async () => ready({ chat }));
    const summary = await screen.findByTestId('assistant-summary');
    expect(within(summary).getByText('Raport Asystenta AI')).toBeInTheDocument();
    const text = within(summary).getByText(/Ostatnio pracowałeś/);
    expect(text.textContent).toBe(reply);
    expect(text).toHaveClass('whitespace-pre-line');
    expect(summary.querySelector('b')).toBeNull();
    expect(summon).toThrow();

    const [messages, temperature] = chat.mock.calls[0]!;
    expect(temperature).toBe(0.7);
    const history = messages[0]!.content.split('Historia wpisów:\n')[1]!.split('\n\n')[0]!;
    // Every entry goes to the model, the short one too, latest first.
    expect(history.split('\n').map((l) => l.replace(/^\[[^\]]*\] /, ''))).toEqual([
      'Code - Krótkie (4 min)',
      'Code - Raport Q3 (30 min)',
      'Thunderbird - Mail (30 min)',
      'Code - Figma (30 min)',
      'Code - Stare (30 min)',
    ]);
  });

  it('tells a failed start in the idle block until the next attempt', async () => {
    const user = userEvent.setup();
    factory.mockRejectedValueOnce(new Error('WebGPU jest niedostępne w tym oknie'));
    render(<MemoryView />);
    await user.click(summon());
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent(
      'Błąd ładowania WebLLM: Error: WebGPU jest niedostępne w tym oknie',
    );
    expect(screen.getByTestId('assistant-idle')).toContainElement(alert);

    factory.mockImplementationOnce(() => new Promise(() => {}));
    await user.click(summon());
    expect(await screen.findByTestId('assistant-busy')).toBeInTheDocument();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(factory).toHaveBeenCalledTimes(2);
  });

  it('returns quietly to idle when the model gives no answer', async () => {
    const user = userEvent.setup();
    const chat = vi.fn<AssistantEngine['chat']>().mockResolvedValue('  \n');
    factory.mockResolvedValueOnce({ chat });
    render(<MemoryView />);
    await user.click(summon());
    await screen.findByText('Twój Asystent AI czeka');
    expect(chat).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('alert')).toBeNull();
    // The engine is kept: the next summons asks again without a new start.
    await user.click(summon());
    await screen.findByText('Twój Asystent AI czeka');
    expect(factory).toHaveBeenCalledTimes(1);
    expect(chat).toHaveBeenCalledTimes(2);
  });
});
