import { afterEach, describe, expect, it, vi } from 'vitest';
import { CreateMLCEngine } from '@mlc-ai/web-llm';
import { createEngine } from './llm-adapter';

vi.mock('@mlc-ai/web-llm', () => ({ CreateMLCEngine: vi.fn() }));
const runtime = vi.mocked(CreateMLCEngine);

const withGpu = (adapter: unknown) =>
  Object.defineProperty(navigator, 'gpu', {
    value: { requestAdapter: async () => adapter },
    configurable: true,
  });

afterEach(() => {
  delete (navigator as { gpu?: unknown }).gpu;
  runtime.mockReset();
});

describe('createEngine', () => {
  it.each([
    ['no WebGPU', () => {}, 'WebGPU jest niedostępne w tym oknie'],
    ['no graphics adapter', () => withGpu(null), 'WebGPU nie znalazło karty graficznej'],
  ])('fails at once with %s, before the runtime downloads anything', async (_, setUp, message) => {
    setUp();
    await expect(createEngine('m', () => {})).rejects.toThrow(message);
    expect(runtime).not.toHaveBeenCalled();
  });

  it('passes progress through and answers with the first choice’s text', async () => {
    withGpu({});
    const create = vi.fn().mockResolvedValue({ choices: [{ message: { content: 'Tekst' } }] });
    runtime.mockImplementation(async (_id, config) => {
      config?.initProgressCallback?.({ progress: 0.25, text: 'wagi', timeElapsed: 1 });
      return { chat: { completions: { create } } } as never;
    });
    const reports: unknown[] = [];
    const engine = await createEngine('Llama-3.2-1B-Instruct-q4f32_1-MLC', (r) => reports.push(r));
    expect(runtime.mock.calls[0]![0]).toBe('Llama-3.2-1B-Instruct-q4f32_1-MLC');
    expect(reports).toEqual([{ progress: 0.25, text: 'wagi' }]);
    const messages = [{ role: 'user' as const, content: 'Pytanie' }];
    await expect(engine.chat(messages, 0.7)).resolves.toBe('Tekst');
    expect(create).toHaveBeenCalledWith({ messages, temperature: 0.7 });
    create.mockResolvedValue({ choices: [] });
    await expect(engine.chat(messages, 0.1)).resolves.toBeNull();
  });
});
