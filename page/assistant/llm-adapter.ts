// The one module that touches the in-page language-model runtime. It is loaded
// only when the assistant is summoned (a lazy chunk), so the runtime adds
// nothing to the page's start.
import { CreateMLCEngine, type InitProgressReport } from '@mlc-ai/web-llm';
import type { AssistantEngine, ChatMessage, LoadReport } from './assistant-types';

interface GpuNavigator {
  gpu?: { requestAdapter(): Promise<unknown> };
}

/**
 * The runtime downloads its compiled model library and runs it before it looks
 * for a graphics adapter; without WebGPU that is a download of code for
 * nothing (and, on a stalled network, a wait without end), so the adapter is
 * checked first.
 */
async function assertWebGpu(): Promise<void> {
  const gpu = (navigator as unknown as GpuNavigator).gpu;
  if (!gpu) throw new Error('WebGPU jest niedostępne w tym oknie');
  const adapter = await gpu.requestAdapter().catch(() => null);
  if (!adapter) throw new Error('WebGPU nie znalazło karty graficznej');
}

export async function createEngine(
  modelId: string,
  onProgress: (report: LoadReport) => void,
): Promise<AssistantEngine> {
  await assertWebGpu();
  // The model record and library address come from the runtime's own built-in
  // list, which is fixed by its exact version in the lock file.
  const engine = await CreateMLCEngine(modelId, {
    initProgressCallback: (r: InitProgressReport) =>
      onProgress({ progress: r.progress, text: r.text }),
  });
  return {
    async chat(messages: ChatMessage[], temperature: number) {
      const reply = await engine.chat.completions.create({ messages, temperature });
      return reply.choices[0]?.message?.content ?? null;
    },
  };
}
