import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeWebSocket } from '../test/fakeWebSocket';
import type { SignalingMessage } from './messages';
import {
  SignalingClient,
  parseSignalingMessage,
  registrationHostname,
  signalingServerUrl,
  type SignalingEnvironment,
} from './signalingClient';

interface Harness {
  client: SignalingClient;
  console: { log: ReturnType<typeof vi.fn>; warn: ReturnType<typeof vi.fn>; error: ReturnType<typeof vi.fn> };
  env: SignalingEnvironment;
}

function makeClient(overrides: Partial<SignalingEnvironment> = {}): Harness {
  const console = { log: vi.fn(), warn: vi.fn(), error: vi.fn() };
  const env: SignalingEnvironment = {
    WebSocket: FakeWebSocket,
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    console,
    location: { hostname: 'localhost', host: 'localhost' },
    userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15',
    platform: 'Linux x86_64',
    now: () => 1234,
    ...overrides,
  };
  return { client: new SignalingClient(env), console, env };
}

function socket(index: number): FakeWebSocket {
  const found = FakeWebSocket.instances[index];
  if (found === undefined) throw new Error(`no socket #${index}`);
  return found;
}

function reconnectLines(harness: Harness): string[] {
  return harness.console.log.mock.calls
    .map((call) => String(call[0]))
    .filter((line) => line.startsWith('[WS] Reconnecting'));
}

beforeEach(() => {
  FakeWebSocket.reset();
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe('signalingServerUrl', () => {
  it.each([
    [{ hostname: 'localhost', host: 'localhost' }, 'ws://localhost:21116'],
    [{ hostname: 'localhost', host: 'localhost:1420' }, 'ws://localhost:21116'],
    [{ hostname: '127.0.0.1', host: '127.0.0.1:8080' }, 'ws://127.0.0.1:8080/ws'],
    [{ hostname: 'desk.example', host: 'desk.example' }, 'ws://desk.example/ws'],
    [{ hostname: 'LOCALHOST.', host: 'LOCALHOST.' }, 'ws://LOCALHOST./ws'],
  ])('for %j is %s', (location, url) => {
    expect(signalingServerUrl(location)).toBe(url);
  });
});

describe('registrationHostname', () => {
  it.each([
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64)', 'Windows PC'],
    ['Mozilla/5.0 (X11; Linux x86_64)', 'Linux PC'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7)', 'Linux PC'],
    ['windows lower case', 'Linux PC'],
  ])('for %s is %s', (userAgent, hostname) => {
    expect(registrationHostname(userAgent)).toBe(hostname);
  });
});

describe('parseSignalingMessage', () => {
  it.each(['not json', 'null', '42', '"text"', '{}', '{"type":7}', '[]'])('rejects %s', (text) => {
    expect(() => parseSignalingMessage(text)).toThrow();
  });

  it('accepts an object with a string type and keeps its members', () => {
    expect(parseSignalingMessage('{"type":"x","a":1}')).toEqual({ type: 'x', a: 1 });
  });
});

describe('opening', () => {
  it('opens one socket to the address chosen from the location', () => {
    const { client } = makeClient({ location: { hostname: '10.0.0.5', host: '10.0.0.5:8080' } });
    client.connect('123456789');
    expect(FakeWebSocket.instances.map((s) => s.url)).toEqual(['ws://10.0.0.5:8080/ws']);
  });

  it('registers on open and then delivers a locally made register_ok', () => {
    const harness = makeClient();
    const received: SignalingMessage[] = [];
    harness.client.subscribe((message) => received.push(message));
    harness.client.connect('123456789');
    expect(harness.client.isConnected).toBe(false);
    socket(0).serverOpen();
    expect(harness.client.isConnected).toBe(true);
    expect(socket(0).sent).toEqual(['{"type":"register","id":"123456789","hostname":"Linux PC","platform":"Linux x86_64"}']);
    expect(received).toEqual([{ type: 'register_ok', id: '123456789', serverTime: 1234 }]);
    expect(harness.console.log).toHaveBeenCalledWith('[WS] Connected to signaling server');
  });

  it('shares one socket, one register and one register_ok between two connect calls', () => {
    const { client } = makeClient();
    const handler = vi.fn();
    client.subscribe(handler);
    client.connect('123456789');
    client.connect('123456789');
    socket(0).serverOpen();
    client.connect('123456789');
    expect(FakeWebSocket.instances).toHaveLength(1);
    expect(socket(0).sentMessages().filter((m) => m.type === 'register')).toHaveLength(1);
    expect(handler).toHaveBeenCalledTimes(1);
  });

  it('registers again on every reopened socket', () => {
    const { client } = makeClient();
    const handler = vi.fn();
    client.subscribe(handler);
    client.connect('123456789');
    socket(0).serverOpen();
    socket(0).serverClose();
    vi.advanceTimersByTime(1000);
    socket(1).serverOpen();
    expect(socket(1).sentMessages()[0]).toMatchObject({ type: 'register', id: '123456789' });
    expect(handler.mock.calls.map((call) => (call[0] as SignalingMessage).type)).toEqual(['register_ok', 'register_ok']);
  });
});

describe('reconnecting', () => {
  it('waits 1000, 2000, 4000, 8000, 16000 and then 16000 ms with the server down', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    const delays = [1000, 2000, 4000, 8000, 16000, 16000, 16000];
    for (let attempt = 0; attempt < delays.length; attempt += 1) {
      socket(attempt).serverError();
      socket(attempt).serverClose(1006, '');
      vi.advanceTimersByTime(delays[attempt] - 1);
      expect(FakeWebSocket.instances).toHaveLength(attempt + 1);
      vi.advanceTimersByTime(1);
      expect(FakeWebSocket.instances).toHaveLength(attempt + 2);
    }
    expect(reconnectLines(harness)).toEqual(
      delays.map((delay, index) => `[WS] Reconnecting in ${delay}ms (attempt ${index + 1})`),
    );
    expect(harness.console.error).toHaveBeenCalledWith('[WS] Error:', expect.any(Event));
    expect(harness.console.log).toHaveBeenCalledWith('[WS] Disconnected:', 1006, '');
  });

  it('starts again at 1000 ms after a successful open and a later drop', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    socket(0).serverClose();
    vi.advanceTimersByTime(1000);
    socket(1).serverClose();
    vi.advanceTimersByTime(2000);
    socket(2).serverOpen();
    socket(2).serverClose(1001, 'going away');
    expect(reconnectLines(harness)).toEqual([
      '[WS] Reconnecting in 1000ms (attempt 1)',
      '[WS] Reconnecting in 2000ms (attempt 2)',
      '[WS] Reconnecting in 1000ms (attempt 1)',
    ]);
    expect(harness.client.isConnected).toBe(false);
  });

  it('keeps at most one timer and one socket', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    socket(0).serverClose();
    harness.client.scheduleReconnect();
    harness.client.scheduleReconnect();
    expect(vi.getTimerCount()).toBe(1);
    harness.client.connect('123456789');
    expect(FakeWebSocket.instances).toHaveLength(2);
    vi.advanceTimersByTime(1000);
    // The timer finds the socket that connect opened and only counts the attempt.
    expect(FakeWebSocket.instances).toHaveLength(2);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('retries by the delay table when creating the socket throws', () => {
    const failure = new SyntaxError('bad address');
    const harness = makeClient({
      WebSocket: class {
        constructor() {
          throw failure;
        }
      } as unknown as SignalingEnvironment['WebSocket'],
    });
    harness.client.connect('123456789');
    vi.advanceTimersByTime(1000);
    expect(harness.console.error.mock.calls).toEqual([
      ['[WS] Connection failed:', failure],
      ['[WS] Connection failed:', failure],
    ]);
    expect(reconnectLines(harness)).toEqual([
      '[WS] Reconnecting in 1000ms (attempt 1)',
      '[WS] Reconnecting in 2000ms (attempt 2)',
    ]);
  });
});

describe('disconnect', () => {
  it('closes with 1000 "Client disconnect" and never reconnects', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    socket(0).serverOpen();
    harness.client.disconnect();
    expect(socket(0).closedWith).toEqual({ code: 1000, reason: 'Client disconnect' });
    socket(0).completeClose();
    expect(harness.console.log).toHaveBeenCalledWith('[WS] Disconnected:', 1000, 'Client disconnect');
    expect(harness.client.isConnected).toBe(false);
    vi.advanceTimersByTime(120_000);
    expect(FakeWebSocket.instances).toHaveLength(1);
    expect(reconnectLines(harness)).toEqual([]);
  });

  it('cancels a pending reconnect timer', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    socket(0).serverClose();
    harness.client.disconnect();
    vi.advanceTimersByTime(120_000);
    expect(FakeWebSocket.instances).toHaveLength(1);
  });

  it('is undone by a later connect', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    harness.client.disconnect();
    harness.client.connect('123456789');
    expect(FakeWebSocket.instances).toHaveLength(2);
    socket(1).serverClose();
    expect(reconnectLines(harness)).toEqual(['[WS] Reconnecting in 1000ms (attempt 1)']);
  });

  it('lets a late close of the replaced socket leave the new one alone', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    socket(0).serverOpen();
    harness.client.disconnect();
    harness.client.connect('123456789');
    socket(1).serverOpen();
    socket(0).completeClose();
    expect(harness.console.log).toHaveBeenCalledWith('[WS] Disconnected:', 1000, 'Client disconnect');
    expect(harness.client.isConnected).toBe(true);
    expect(reconnectLines(harness)).toEqual([]);
  });
});

describe('sending', () => {
  it('drops a message while connecting, with a warning, and does not send it later', () => {
    const harness = makeClient();
    harness.client.connect('123456789');
    harness.client.send({ type: 'disconnect', sessionId: 's' });
    socket(0).serverOpen();
    expect(harness.console.warn).toHaveBeenCalledWith('[WS] Cannot send - not connected');
    expect(socket(0).sentMessages().map((m) => m.type)).toEqual(['register']);
  });

  it('warns without a socket at all', () => {
    const harness = makeClient();
    harness.client.send({ type: 'disconnect', sessionId: 's' });
    expect(harness.console.warn).toHaveBeenCalledWith('[WS] Cannot send - not connected');
  });

  it('sends one text frame of JSON while open', () => {
    const { client } = makeClient();
    client.connect('1');
    socket(0).serverOpen();
    client.send({ type: 'connect_response', sessionId: 7, accepted: false });
    expect(socket(0).sent.at(-1)).toBe('{"type":"connect_response","sessionId":7,"accepted":false}');
  });
});

describe('receiving', () => {
  function openClient() {
    const harness = makeClient();
    harness.client.connect('123456789');
    socket(0).serverOpen();
    return harness;
  }

  it('logs the type and hands every message to the handlers in subscription order', () => {
    const harness = openClient();
    const order: string[] = [];
    harness.client.subscribe((m) => order.push(`a:${m.type}`));
    harness.client.subscribe((m) => order.push(`b:${m.type}`));
    socket(0).serverSend({ type: 'something_new', x: 1 });
    expect(order).toEqual(['a:something_new', 'b:something_new']);
    expect(harness.console.log).toHaveBeenCalledWith('[WS] Received:', 'something_new');
  });

  it.each(['{not json', 'null', '"just text"'])('drops the frame %s with a parse error and stays open', (frame) => {
    const harness = openClient();
    const handler = vi.fn();
    harness.client.subscribe(handler);
    socket(0).serverSend(frame);
    expect(handler).not.toHaveBeenCalled();
    expect(harness.console.error).toHaveBeenCalledWith('[WS] Failed to parse message:', expect.any(Error));
    expect(harness.client.isConnected).toBe(true);
  });

  it('keeps calling the other handlers when one throws', () => {
    const harness = openClient();
    const failure = new Error('boom');
    const after = vi.fn();
    harness.client.subscribe(() => {
      throw failure;
    });
    harness.client.subscribe(after);
    socket(0).serverSend({ type: 'error', message: 'x' });
    expect(harness.console.error).toHaveBeenCalledWith('[WS] Handler error:', failure);
    expect(after).toHaveBeenCalledWith({ type: 'error', message: 'x' });
  });

  it('keeps one entry for a handler added twice and stops calling it after unsubscribe', () => {
    const harness = openClient();
    const handler = vi.fn();
    harness.client.subscribe(handler);
    const unsubscribe = harness.client.subscribe(handler);
    socket(0).serverSend({ type: 'a' });
    unsubscribe();
    socket(0).serverSend({ type: 'b' });
    expect(handler).toHaveBeenCalledTimes(1);
  });
});
