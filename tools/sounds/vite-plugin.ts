// Adds the generated sound loops to the page build (and to the development
// server), so they are shipped with the page and served by the host.
import type { Plugin } from 'vite';
import { soundLoopFiles, type SoundFile } from './loops';

export function soundLoops(): Plugin {
  let files: SoundFile[] | undefined;
  const all = () => (files ??= soundLoopFiles());
  return {
    name: 'ostrev-sound-loops',
    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const path = (req.url ?? '').split('?')[0]!.replace(/^\/+/, '');
        const file = all().find((f) => f.path === path);
        if (!file) return next();
        res.setHeader('content-type', 'audio/wav');
        res.end(Buffer.from(file.bytes));
      });
    },
    generateBundle() {
      for (const file of all()) {
        this.emitFile({ type: 'asset', fileName: file.path, source: file.bytes });
      }
    },
  };
}
