// The only module that touches the object the desktop host injects. Everything
// else in the page reaches the host through these functions.

/** Bounds of the places a read keeps, both included; a bound left out is open. */
export interface PlaceRange {
  from?: number;
  to?: number;
}

export interface OstrevShell {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Promise<() => void>;
  pickFolder(): Promise<string | null>;
  documentsFolder(): Promise<string>;
  createFolder(path: string): Promise<void>;
  /** The stored document, synchronously; only the desktop program has it. */
  readStore?(holdBack?: string): unknown;
  /** The parts whose names start with `prefix` (placed within `places`), after the fact. */
  readStoreParts?(prefix: string, places?: PlaceRange): Promise<unknown>;
  /** The same read as the answer's UTF-8 bytes. */
  readStorePartsBytes?(prefix: string, places?: PlaceRange): Promise<ArrayBuffer>;
}

declare global {
  interface Window {
    __OSTREV_SHELL__?: OstrevShell;
  }
}

function shell(): OstrevShell | undefined {
  return typeof window === 'undefined' ? undefined : window.__OSTREV_SHELL__;
}

/** True when the page runs inside the desktop host. */
export function isInsideHost(): boolean {
  return shell() !== undefined;
}

const NO_HOST = 'Ostrev desktop host is not available';

/** Rejections are always plain strings, as the host sends them. */
function asText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) return reason.message;
  return String(reason);
}

function inHostWords<T>(answer: Promise<T>): Promise<T> {
  return answer.catch((reason: unknown) => {
    throw asText(reason);
  });
}

/**
 * The host's store of the page's document, or null in a plain browser (and
 * under a stand-in shell without one): the page then keeps local storage.
 */
export function hostDocumentStore(): {
  read(holdBack?: string): unknown;
  readParts?(prefix: string, places?: PlaceRange): Promise<unknown>;
  readPartsBytes?(prefix: string, places?: PlaceRange): Promise<ArrayBuffer>;
  write(change: object): Promise<void>;
} | null {
  const s = shell();
  if (!s || typeof s.readStore !== 'function') return null;
  const readStore = s.readStore.bind(s);
  const readStoreParts = typeof s.readStoreParts === 'function' ? s.readStoreParts.bind(s) : null;
  const readBytes =
    typeof s.readStorePartsBytes === 'function' ? s.readStorePartsBytes.bind(s) : null;
  return {
    read: (holdBack) => {
      try {
        return holdBack === undefined ? readStore() : readStore(holdBack);
      } catch (reason) {
        throw asText(reason);
      }
    },
    ...(readStoreParts && {
      readParts: (prefix: string, places?: PlaceRange) =>
        inHostWords(readStoreParts(prefix, places)),
    }),
    ...(readBytes && {
      readPartsBytes: (prefix: string, places?: PlaceRange) =>
        inHostWords(readBytes(prefix, places)),
    }),
    write: async (change) => {
      await callHost('store_write', change as Record<string, unknown>);
    },
  };
}

export async function callHost<T = unknown>(
  command: string,
  args: Record<string, unknown> = {},
): Promise<T> {
  const s = shell();
  if (!s) throw NO_HOST;
  try {
    return (await s.invoke(command, args)) as T;
  } catch (reason) {
    throw asText(reason);
  }
}

export async function subscribeHostEvent(
  event: string,
  handler: (payload: unknown) => void,
): Promise<() => void> {
  const s = shell();
  if (!s) return () => {};
  return s.listen(event, handler);
}

export async function pickFolder(): Promise<string | null> {
  const s = shell();
  if (!s) throw NO_HOST;
  try {
    return await s.pickFolder();
  } catch (reason) {
    throw asText(reason);
  }
}

export async function getDocumentsFolder(): Promise<string> {
  const s = shell();
  if (!s) throw NO_HOST;
  try {
    return await s.documentsFolder();
  } catch (reason) {
    throw asText(reason);
  }
}

export async function createFolder(path: string): Promise<void> {
  const s = shell();
  if (!s) throw NO_HOST;
  try {
    await s.createFolder(path);
  } catch (reason) {
    throw asText(reason);
  }
}
