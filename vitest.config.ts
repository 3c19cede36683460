import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

export default defineConfig({
  plugins: [react()],
  test: {
    environment: 'jsdom',
    globals: true,
    env: { TZ: 'Europe/Warsaw' },
    include: ['page/**/*.test.{ts,tsx}'],
    setupFiles: ['page/testing/setup-tests.ts'],
    benchmark: { include: ['bench/**/*.bench.ts'] },
  },
});
