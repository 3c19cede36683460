// Where the sound folder lives. A build may point it at another file host
// (VITE_SOUND_BASE_URL); by default the program serves the files itself, so an
// empty base makes addresses that start at its own origin.
export function soundBaseAddress(configured = import.meta.env.VITE_SOUND_BASE_URL): string {
  return (configured ?? '').trim().replace(/\/+$/, '');
}
