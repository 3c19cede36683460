import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { resolve } from 'node:path';
import { soundLoops } from './tools/sounds/vite-plugin';

// The host's web view is Chromium 102, so the bundle must not use newer syntax.
export default defineConfig({
  root: resolve(__dirname, 'page'),
  base: './',
  plugins: [react(), soundLoops()],
  publicDir: resolve(__dirname, 'page/public'),
  build: {
    target: 'chrome102',
    cssTarget: 'chrome102',
    outDir: resolve(__dirname, 'dist'),
    emptyOutDir: true,
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 8000,
    rollupOptions: {
      input: {
        index: resolve(__dirname, 'page/index.html'),
        // Static catalogue pages, styled by the same built stylesheet.
        'design-system': resolve(__dirname, 'page/design-system.html'),
        'design-system_update': resolve(__dirname, 'page/design-system_update.html'),
      },
    },
  },
  server: { port: 3000, strictPort: true },
});
