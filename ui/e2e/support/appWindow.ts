import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { isAbsolute, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const REPO_ROOT = resolve(fileURLToPath(new URL('../../..', import.meta.url)));

/** `<build>/tests/host/quorvane_window_harness`, the build directory from QUORVANE_BUILD_DIR (default `build`). */
export function windowHarnessBinary(): string {
  const buildDir = process.env.QUORVANE_BUILD_DIR ?? 'build';
  const root = isAbsolute(buildDir) ? buildDir : resolve(REPO_ROOT, buildDir);
  return resolve(root, 'tests', 'host', 'quorvane_window_harness');
}

export type WindowOutcome = { result: unknown } | { error: string };

/**
 * Opens the real application window, runs `script` (the body of an async function)
 * in its page once loaded, and resolves with what the script returned or threw.
 * Without a display of our own the window goes to a virtual one.
 */
export async function runInAppWindow(script: string, extraArgs: string[] = []): Promise<WindowOutcome> {
  const binary = windowHarnessBinary();
  if (!existsSync(binary)) {
    throw new Error(`window harness not built: ${binary} is missing`);
  }
  const dir = await mkdtemp(join(tmpdir(), 'quorvane-window-'));
  const scriptPath = join(dir, 'page.js');
  await writeFile(scriptPath, script);
  const [command, args] =
    process.env.DISPLAY === undefined || process.env.DISPLAY === ''
      ? ['xvfb-run', ['-a', binary, ...extraArgs, scriptPath]]
      : [binary, [...extraArgs, scriptPath]];
  try {
    const stdout = await new Promise<string>((done, fail) => {
      const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'] });
      let output = '';
      child.stdout.setEncoding('utf8');
      child.stdout.on('data', (chunk: string) => {
        output += chunk;
      });
      child.on('error', fail);
      child.on('exit', (code) =>
        code === 0 ? done(output) : fail(new Error(`window harness ended with ${code}: ${output}`)),
      );
    });
    const line = stdout
      .split('\n')
      .map((text) => text.trim())
      .find((text) => text.startsWith('{"result"') || text.startsWith('{"error"'));
    if (line === undefined) throw new Error(`window harness printed no outcome: ${stdout}`);
    return JSON.parse(line) as WindowOutcome;
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}
