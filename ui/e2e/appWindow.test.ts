import { createServer } from 'node:net';
import { afterEach, describe, expect, it } from 'vitest';
import { WebSocketServer } from 'ws';
import { runInAppWindow } from './support/appWindow';

// Inside the application window the page always signals to this fixed loopback port.
const SIGNALING_PORT = 21116;
const LOOPBACK_HOSTS = ['127.0.0.1', '::1'];

const listening: WebSocketServer[] = [];
afterEach(async () => {
  await Promise.all(listening.splice(0).map((server) => new Promise((done) => server.close(done))));
});

async function listenOnSignalingPort(onRegister: (frame: Record<string, unknown>) => void): Promise<void> {
  for (const host of LOOPBACK_HOSTS) {
    const server = new WebSocketServer({ host, port: SIGNALING_PORT });
    await new Promise<void>((done, fail) => {
      server.once('listening', done);
      server.once('error', (error) => fail(new Error(`cannot listen on ${host}:${SIGNALING_PORT}: ${error.message}`)));
    });
    server.on('connection', (socket) =>
      socket.on('message', (data) => onRegister(JSON.parse(String(data)) as Record<string, unknown>)),
    );
    listening.push(server);
  }
}

async function assertSignalingPortFree(): Promise<void> {
  const probe = createServer();
  await new Promise<void>((done, fail) => {
    probe.once('error', () => fail(new Error(`port ${SIGNALING_PORT} is taken; the no-server case needs it free`)));
    probe.listen(SIGNALING_PORT, '127.0.0.1', () => probe.close(() => done()));
  });
}

const WAIT_FOR_REGISTRATION_TOAST = `
  const deadline = Date.now() + 20000;
  while (Date.now() < deadline) {
    const toast = [...document.querySelectorAll('[data-testid=toast]')].find((card) => card.textContent.includes('서버 연결됨'));
    if (toast) {
      return { toast: toast.textContent, href: location.href, secure: window.isSecureContext, randomUUID: typeof crypto.randomUUID };
    }
    await new Promise((tick) => setTimeout(tick, 100));
  }
  throw new Error('no registration toast');
`;

const COLLECT_RECONNECT_LINES = `
  const lines = [];
  const log = console.log.bind(console);
  console.log = (...values) => { lines.push(values.map(String).join(' ')); log(...values); };
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline && !lines.some((line) => line.includes('(attempt 3)'))) {
    await new Promise((tick) => setTimeout(tick, 100));
  }
  return { reconnects: lines.filter((line) => line.startsWith('[WS] Reconnecting')), toasts: document.querySelectorAll('[data-testid=toast]').length };
`;

describe('the page in the application window', () => {
  it('registers with a server on the signaling port and shows the registration toast', async () => {
    const frames: Array<Record<string, unknown>> = [];
    await listenOnSignalingPort((frame) => frames.push(frame));
    const outcome = await runInAppWindow(WAIT_FOR_REGISTRATION_TOAST);
    expect(outcome).toEqual({
      result: {
        toast: expect.stringMatching(/^서버 연결됨ID \d{9} 로 등록되었습니다$/),
        href: 'quorvane://localhost/',
        secure: true,
        randomUUID: 'function',
      },
    });
    expect(frames).toEqual([{ type: 'register', id: expect.stringMatching(/^\d{9}$/), hostname: 'Linux PC', platform: expect.any(String) }]);
    const shownId = /ID (\d{9})/.exec((outcome as { result: { toast: string } }).result.toast)?.[1];
    expect(frames[0].id).toBe(shownId);
  });

  it('retries after 1000, 2000 and 4000 ms when nothing listens on the signaling port', async () => {
    await assertSignalingPortFree();
    const outcome = (await runInAppWindow(COLLECT_RECONNECT_LINES)) as { result: { reconnects: string[]; toasts: number } };
    const expected = [
      '[WS] Reconnecting in 1000ms (attempt 1)',
      '[WS] Reconnecting in 2000ms (attempt 2)',
      '[WS] Reconnecting in 4000ms (attempt 3)',
    ];
    // The first attempt may be logged before the script is in place to see it.
    expect(expected.slice(-outcome.result.reconnects.length)).toEqual(outcome.result.reconnects);
    expect(outcome.result.reconnects.length).toBeGreaterThanOrEqual(2);
    expect(outcome.result.toasts).toBe(0);
  });
});
