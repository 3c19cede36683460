import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AssistantEngine, LoadReport } from './assistant-types';
import { createEngine } from './llm-adapter';
import { useLocalAssistant } from './use-local-assistant';

vi.mock('./llm-adapter', () => ({ createEngine: vi.fn() }));
const factory = vi.mocked(createEngine);

interface Start {
  report(r: LoadReport): void;
  succeed(engine: AssistantEngine): void;
  fail(error: unknown): void;
}

/** The next engine start, held until the test decides how it ends. */
function scriptedStart(): Start {
  const start = {} as Start;
  factory.mockImplementationOnce(
    (_model, onProgress) =>
      new Promise((resolve, reject) => {
        start.report = onProgress;
        start.succeed = resolve;
        start.fail = reject;
      }),
  );
  return start;
}

const engineSaying = (...replies: (string | null | undefined | Error)[]) => {
  const chat = vi.fn<AssistantEngine['chat']>();
  for (const r of replies) {
    if (r instanceof Error) chat.mockRejectedValueOnce(r);
    else chat.mockResolvedValueOnce(r);
  }
  return { chat };
};

let consoleError: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  factory.mockReset();
  consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => consoleError.mockRestore());

const SUMMARY_PROMPT = `Jesteś asystentem produktywności (Second Brain).
Na podstawie poniższej historii czasu pracy użytkownika (z wczoraj / ostatnich godzin), napisz krótkie, zwięzłe podsumowanie w 3 zdaniach mówiące o tym na czym skończył, i zaproponuj mu jedno konkretne zadanie na początek dzisiejszego dnia by wrócił do stanu 'Flow'.

Historia wpisów:
[09:00] Code - a.ts (30 min)
[08:00] Figma - b (10 min)

Nie używaj nagłówków, pisz bezpośrednio do użytkownika (np. "Ostatnio pracowałeś nad...").`;

const SESSION_PROMPT = `Jesteś asystentem freelancera, który analizuje logi aplikacji. 
Na podstawie logów, zgadnij do jakiego "ID Projektu" należy przypisać ten blok czasu.

Dostępne projekty (ID: Nazwa):
p1: Sklep
p2: Blog

Zarejestrowana aktywność w tym czasie:
Code - cart.ts

Odpowiedz TYLKO i WŁĄCZNIE używając ID Projektu (np. "p1"). Nie podawaj żadnego innego tekstu, wyjaśnień ani kropki na końcu.`;

describe('useLocalAssistant', () => {
  it('starts one engine for two quick calls, reports progress, and starts nothing once ready', async () => {
    const { result } = renderHook(() => useLocalAssistant());
    expect(result.current).toMatchObject({
      engine: null,
      loading: false,
      progress: 0,
      progressText: '',
      isSupported: false,
    });
    const start = scriptedStart();
    let first!: Promise<AssistantEngine | null>;
    let second!: Promise<AssistantEngine | null>;
    act(() => {
      first = result.current.initEngine();
      second = result.current.initEngine();
    });
    expect(await second).toBeNull();
    await act(async () => {});
    expect(factory).toHaveBeenCalledTimes(1);
    expect(factory.mock.calls[0]![0]).toBe('Llama-3.2-1B-Instruct-q4f32_1-MLC');
    expect(result.current.loading).toBe(true);
    expect(result.current.progressText).toBe('Inicjalizacja WebGPU...');

    act(() => start.report({ progress: 0.375, text: 'Pobieranie wag [12/40]' }));
    expect(result.current.progress).toBe(37.5);
    expect(result.current.progressText).toBe('Pobieranie wag [12/40]');

    const engine = engineSaying();
    await act(async () => start.succeed(engine));
    expect(await first).toBe(engine);
    expect(result.current).toMatchObject({
      engine,
      loading: false,
      progressText: 'Model załadowany!',
    });
    let again: AssistantEngine | null = engine;
    await act(async () => {
      again = await result.current.initEngine();
    });
    expect(again).toBeNull();
    expect(factory).toHaveBeenCalledTimes(1);
    expect(result.current.progressText).toBe('Model załadowany!');
  });

  it('tells a failed start in the progress text, keeps the progress, and allows a new start', async () => {
    const { result } = renderHook(() => useLocalAssistant());
    const start = scriptedStart();
    let answer!: Promise<AssistantEngine | null>;
    act(() => {
      answer = result.current.initEngine();
    });
    await act(async () => {});
    act(() => start.report({ progress: 0.5, text: 'x' }));
    const error = new Error('brak WebGPU');
    await act(async () => start.fail(error));
    expect(await answer).toBeNull();
    expect(result.current).toMatchObject({
      engine: null,
      loading: false,
      progress: 50,
      progressText: 'Błąd ładowania WebLLM: Error: brak WebGPU',
    });
    expect(consoleError).toHaveBeenCalledWith(error);

    // A later start begins afresh; progress waits for its first report.
    scriptedStart();
    act(() => void result.current.initEngine());
    await act(async () => {});
    expect(factory).toHaveBeenCalledTimes(2);
    expect(result.current).toMatchObject({
      loading: true,
      progress: 50,
      progressText: 'Inicjalizacja WebGPU...',
    });
  });

  it('never throws, even when the factory throws at once', async () => {
    factory.mockImplementationOnce(() => {
      throw 'no runtime';
    });
    const { result } = renderHook(() => useLocalAssistant());
    await act(async () => {
      await expect(result.current.initEngine()).resolves.toBeNull();
    });
    expect(result.current.progressText).toBe('Błąd ładowania WebLLM: no runtime');
  });

  it('sends the summary prompt at 0.7 to an engine given before its own is set', async () => {
    const { result } = renderHook(() => useLocalAssistant());
    const engine = engineSaying(' Ostatnio pracowałeś nad a.ts.\n');
    const history = '[09:00] Code - a.ts (30 min)\n[08:00] Figma - b (10 min)';
    await expect(result.current.generateWorkSummary(history, engine)).resolves.toBe(
      'Ostatnio pracowałeś nad a.ts.',
    );
    expect(engine.chat).toHaveBeenCalledWith([{ role: 'user', content: SUMMARY_PROMPT }], 0.7);
    expect(result.current.engine).toBeNull();
    await expect(result.current.generateWorkSummary(history)).resolves.toBeNull();
  });

  it('asks for a project at 0.1 with its own engine only', async () => {
    const { result } = renderHook(() => useLocalAssistant());
    await expect(result.current.analyzeSession('a', 'b')).resolves.toBeNull();
    const start = scriptedStart();
    act(() => void result.current.initEngine());
    await act(async () => {});
    const engine = engineSaying('p1\n');
    await act(async () => start.succeed(engine));
    await expect(
      result.current.analyzeSession('Code - cart.ts', 'p1: Sklep\np2: Blog'),
    ).resolves.toBe('p1');
    expect(engine.chat).toHaveBeenCalledWith([{ role: 'user', content: SESSION_PROMPT }], 0.1);
  });

  it.each([
    [' Tekst \n', 'Tekst'],
    ['\tA\nB\t', 'A\nB'],
    [' \n\t ', null],
    ['', null],
    [null, null],
    [undefined, null],
    [new Error('context window exceeded'), null],
  ])('turns the reply %j into %j', async (reply, expected) => {
    const { result } = renderHook(() => useLocalAssistant());
    await expect(result.current.generateWorkSummary('h', engineSaying(reply))).resolves.toBe(
      expected,
    );
    expect(consoleError).toHaveBeenCalledTimes(reply instanceof Error ? 1 : 0);
  });

  it('sees WebGPU where the navigator offers it', () => {
    Object.defineProperty(navigator, 'gpu', { value: {}, configurable: true });
    try {
      expect(renderHook(() => useLocalAssistant()).result.current.isSupported).toBe(true);
    } finally {
      delete (navigator as { gpu?: unknown }).gpu;
    }
  });
});
