// A stand-in for the desktop host's injected object, for unit tests and for
// Playwright (installed as an init script before the page loads).
import type { OstrevShell } from '../shell/host';

export interface FakeCall {
  command: string;
  args: Record<string, unknown>;
}

export type FakeHandler = (args: Record<string, unknown>) => unknown | Promise<unknown>;

export interface FakeShell extends OstrevShell {
  calls: FakeCall[];
  handlers: Record<string, FakeHandler>;
  emit(event: string, payload?: unknown): void;
  documents: string;
  folderChoice: string | null;
}

export function createFakeShell(handlers: Record<string, FakeHandler> = {}): FakeShell {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const fake: FakeShell = {
    calls: [],
    handlers,
    documents: '/home/user/Documents/',
    folderChoice: null,
    async invoke(command, args = {}) {
      fake.calls.push({ command, args });
      const handler = fake.handlers[command];
      if (!handler) throw `command ${command} not found`;
      return handler(args);
    },
    async listen(event, handler) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event)!.add(handler);
      return () => listeners.get(event)?.delete(handler);
    },
    async pickFolder() {
      return fake.folderChoice;
    },
    async documentsFolder() {
      return fake.documents;
    },
    async createFolder() {
      throw 'forbidden path';
    },
    emit(event, payload = null) {
      listeners.get(event)?.forEach((h) => h(payload));
    },
  };
  return fake;
}

export function installFakeShell(handlers: Record<string, FakeHandler> = {}): FakeShell {
  const fake = createFakeShell(handlers);
  window.__OSTREV_SHELL__ = fake;
  return fake;
}

export function removeFakeShell(): void {
  delete window.__OSTREV_SHELL__;
}
