import { execFileSync } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const UI_DIR = resolve(fileURLToPath(new URL('../..', import.meta.url)));
const INPUTS = ['src', 'index.html', 'tailwind.config.ts', 'vite.config.ts', 'postcss.config.js'];

function newestChange(path: string): number {
  const info = statSync(path, { throwIfNoEntry: false });
  if (info === undefined) return 0;
  if (!info.isDirectory()) return info.mtimeMs;
  let newest = info.mtimeMs;
  for (const entry of readdirSync(path)) {
    newest = Math.max(newest, newestChange(join(path, entry)));
  }
  return newest;
}

/** Vitest global set-up: build `dist/` when it is missing or older than its sources. */
export default function ensureDist(): void {
  const builtAt = statSync(join(UI_DIR, 'dist', 'index.html'), { throwIfNoEntry: false })?.mtimeMs ?? 0;
  const sourcesAt = Math.max(...INPUTS.map((input) => newestChange(join(UI_DIR, input))));
  if (builtAt >= sourcesAt) return;
  execFileSync(process.execPath, [join(UI_DIR, 'node_modules', 'vite', 'bin', 'vite.js'), 'build'], {
    cwd: UI_DIR,
    stdio: 'inherit',
  });
}
