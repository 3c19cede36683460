// Runs every e2e/*.test.mjs with node's test runner, one file at a time
// (each launches its own browser).
import { readdirSync, existsSync } from 'node:fs';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { join } from 'node:path';

const dir = fileURLToPath(new URL('.', import.meta.url));
if (!existsSync(join(dir, '..', 'dist', 'index.html'))) {
  console.error('e2e: dist/ is missing; build the page first (npx vite build)');
  process.exit(1);
}
const files = readdirSync(dir)
  .filter((f) => f.endsWith('.test.mjs'))
  .sort()
  .map((f) => join(dir, f));
const result = spawnSync(
  process.execPath,
  ['--test', '--test-concurrency=2', '--test-reporter=spec', ...files],
  { stdio: 'inherit', env: { TZ: 'Europe/Warsaw', ...process.env } },
);
process.exit(result.status ?? 1);
