import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { isAbsolute, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

export const REPO_ROOT = resolve(fileURLToPath(new URL('../../..', import.meta.url)));

/** `<build>/server/quorvane-signal`, the build directory taken from QUORVANE_BUILD_DIR (default `build`). */
export function signalServerBinary(): string {
  const buildDir = process.env.QUORVANE_BUILD_DIR ?? 'build';
  const root = isAbsolute(buildDir) ? buildDir : resolve(REPO_ROOT, buildDir);
  return resolve(root, 'server', 'quorvane-signal');
}

export interface SignalServer {
  /** "http://127.0.0.1:PORT": serves the interface and, on /ws, the signaling socket. */
  origin: string;
  stop(): Promise<void>;
}

const READY_LINE = /^listening on (http:\/\/127\.0\.0\.1:\d+)/;

function exited(child: ChildProcess): Promise<void> {
  return new Promise((done) => {
    if (child.exitCode !== null || child.signalCode !== null) done();
    else child.once('exit', () => done());
  });
}

/**
 * Starts the real signaling server on a free loopback port and resolves once it says where.
 * A missing binary is an error, never a reason to skip: the build always makes it first.
 */
export async function startSignalServer(): Promise<SignalServer> {
  const binary = signalServerBinary();
  if (!existsSync(binary)) {
    throw new Error(`signaling server not built: ${binary} is missing`);
  }
  const child = spawn(binary, ['--listen', '127.0.0.1:0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: child.stdout! });

  const origin = await new Promise<string>((done, fail) => {
    const onExit = (code: number | null) => fail(new Error(`signaling server exited early with status ${code}`));
    child.once('error', fail);
    child.once('exit', onExit);
    lines.on('line', (line) => {
      const ready = READY_LINE.exec(line);
      if (ready) {
        child.off('exit', onExit);
        done(ready[1]);
      }
    });
  });

  return {
    origin,
    stop: async () => {
      lines.close();
      child.kill('SIGTERM');
      await exited(child);
    },
  };
}
