import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

export default defineConfig({
  plugins: [react()],
  test: {
    environment: 'jsdom',
    globals: true,
    env: { TZ: 'Europe/Warsaw' },
    include: ['page/**/*.test.{ts,tsx}', 'tools/**/*.test.ts'],
    setupFiles: ['page/testing/setup-tests.ts'],
    // Rendering tests in jsdom can be slow on a loaded two-core machine.
    testTimeout: 20_000,
    benchmark: { include: ['bench/**/*.bench.ts'] },
  },
});
