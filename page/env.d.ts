// Build-time settings the page reads (Vite replaces them when it builds).
interface ImportMetaEnv {
  /** Base address of the ambient sound folder; empty means the program's own origin. */
  readonly VITE_SOUND_BASE_URL?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
