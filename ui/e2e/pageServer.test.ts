import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { WebSocket } from 'ws';
import { resolveInside, startPageServer, type PageServer } from './support/pageServer';

let root: string;
let server: PageServer;

beforeAll(async () => {
  root = await mkdtemp(join(tmpdir(), 'quorvane-pages-'));
  await mkdir(join(root, 'site', 'assets'), { recursive: true });
  await writeFile(join(root, 'site', 'index.html'), '<p>start</p>');
  await writeFile(join(root, 'site', 'assets', 'app.js'), 'export {};');
  await writeFile(join(root, 'secret.txt'), 'outside');
  server = await startPageServer({ root: join(root, 'site') });
});
afterAll(async () => {
  await server.close();
  await rm(root, { recursive: true, force: true });
});

describe('the test page server', () => {
  it.each([
    ['/', 'text/html; charset=utf-8', '<p>start</p>'],
    ['/assets/app.js', 'text/javascript; charset=utf-8', 'export {};'],
    ['/settings', 'text/html; charset=utf-8', '<p>start</p>'],
    ['/assets/missing.js', 'text/html; charset=utf-8', '<p>start</p>'],
    ['/%2e%2e/secret.txt', 'text/html; charset=utf-8', '<p>start</p>'],
    ['/..%2fsecret.txt', 'text/html; charset=utf-8', '<p>start</p>'],
  ])('answers %s with %s', async (path, type, body) => {
    const response = await fetch(`${server.origin}${path}`);
    expect(response.headers.get('content-type')).toBe(type);
    expect(await response.text()).toBe(body);
  });

  it.each([
    ['/a/../b', '/srv/b'],
    ['/../etc/passwd', null],
    ['/%2e%2e%2fetc', null],
    ['/%zz', null],
  ])('maps %s inside the root to %s', (path, mapped) => {
    expect(resolveInside('/srv', path)).toBe(mapped);
  });

  it('offers no socket endpoint unless a test scripts one', async () => {
    expect(server.socketUrl).toBe(`ws://127.0.0.1:${server.port}/ws`);
    const closed = await new Promise<boolean>((done) => {
      const socket = new WebSocket(server.socketUrl);
      socket.on('open', () => done(false));
      socket.on('error', () => done(true));
    });
    expect(closed).toBe(true);
  });
});
