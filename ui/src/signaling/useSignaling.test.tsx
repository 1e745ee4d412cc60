import { act, render } from '@testing-library/preact';
import type { ComponentChildren } from 'preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../state/appStore';
import { FakeWebSocket } from '../test/fakeWebSocket';
import type { MessageHandler } from './messages';
import { SignalingClient } from './signalingClient';
import { SignalingClientContext, useSignaling, type SignalingBinding } from './useSignaling';

let client: SignalingClient;
let binding: SignalingBinding | null = null;

function Probe({ handler }: { handler?: MessageHandler }) {
  binding = useSignaling(handler);
  return null;
}

function withClient(children: ComponentChildren) {
  return <SignalingClientContext.Provider value={client}>{children}</SignalingClientContext.Provider>;
}

function openSocket(): FakeWebSocket {
  const socket = FakeWebSocket.latest();
  if (socket === undefined) throw new Error('no socket');
  act(() => socket.serverOpen());
  return socket;
}

beforeEach(() => {
  FakeWebSocket.reset();
  vi.useFakeTimers({ now: new Date('2026-01-02T03:04:05.678Z'), toFake: ['Date'] });
  useAppStore.setState({ myId: '123 456 789' });
  client = new SignalingClient({
    WebSocket: FakeWebSocket,
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    console: { log: vi.fn(), warn: vi.fn(), error: vi.fn() },
    location: { hostname: 'localhost', host: 'localhost' },
    userAgent: 'Linux',
    platform: 'Linux x86_64',
    now: () => 0,
  });
});
afterEach(() => {
  binding = null;
  vi.useRealTimers();
});

describe('useSignaling', () => {
  it('connects under the own ID without blanks, one socket for two views', () => {
    render(withClient(<><Probe handler={() => {}} /><Probe /></>));
    expect(FakeWebSocket.instances).toHaveLength(1);
    const socket = openSocket();
    expect(socket.sentMessages()).toEqual([
      { type: 'register', id: '123456789', hostname: 'Linux PC', platform: 'Linux x86_64' },
    ]);
  });

  it('keeps the socket when the view is unmounted', () => {
    const view = render(withClient(<Probe />));
    const socket = openSocket();
    view.unmount();
    expect(socket.closedWith).toBeNull();
    expect(client.isConnected).toBe(true);
  });

  it('does not connect while the own ID is empty', () => {
    useAppStore.setState({ myId: '' });
    render(withClient(<Probe />));
    expect(FakeWebSocket.instances).toHaveLength(0);
  });

  it('forwards to the handler of the latest render and stops at unmount', () => {
    const first = vi.fn();
    const second = vi.fn();
    const view = render(withClient(<Probe handler={first} />));
    const socket = openSocket();
    view.rerender(withClient(<Probe handler={second} />));
    act(() => socket.serverSend({ type: 'connect_rejected' }));
    expect(first.mock.calls.map((call) => call[0].type)).toEqual(['register_ok']);
    expect(second).toHaveBeenCalledWith({ type: 'connect_rejected' });
    view.unmount();
    act(() => socket.serverSend({ type: 'connect_timeout' }));
    expect(second).toHaveBeenCalledTimes(1);
  });

  it('subscribes nothing when mounted without a handler, even if one comes later', () => {
    const late = vi.fn();
    const view = render(withClient(<Probe />));
    const socket = openSocket();
    view.rerender(withClient(<Probe handler={late} />));
    act(() => socket.serverSend({ type: 'connect_rejected' }));
    expect(late).not.toHaveBeenCalled();
  });

  it.each([
    [
      'requestConnection',
      (b: SignalingBinding) => b.requestConnection(' 987 654 321 '),
      { type: 'connect_request', fromId: '123456789', toId: '987654321' },
    ],
    [
      'respondToConnection',
      (b: SignalingBinding) => b.respondToConnection('s 1', true),
      { type: 'connect_response', sessionId: 's 1', accepted: true },
    ],
    [
      'sendChatMessage',
      (b: SignalingBinding) => b.sendChatMessage('987 654 321', '  안녕 '),
      { type: 'chat_message', targetId: '987654321', text: '  안녕 ', timestamp: '2026-01-02T03:04:05.678Z' },
    ],
    [
      'sendFileChunk',
      (b: SignalingBinding) => b.sendFileChunk('987 654\t321', 't', 2, 'AAAA', 9),
      { type: 'file_chunk', targetId: '987654321', transferId: 't', seq: 2, data: 'AAAA', total: 9 },
    ],
    [
      'disconnectSession',
      (b: SignalingBinding) => b.disconnectSession(42),
      { type: 'disconnect', sessionId: 42 },
    ],
    [
      'send',
      (b: SignalingBinding) => b.send({ type: 'anything', x: [1] }),
      { type: 'anything', x: [1] },
    ],
  ])('%s sends the message %#', (_name, call, expected) => {
    render(withClient(<Probe />));
    const socket = openSocket();
    call(binding!);
    expect(socket.sentMessages().at(-1)).toEqual(expected);
    expect(Object.keys(socket.sentMessages().at(-1)!)).toEqual(Object.keys(expected));
  });

  it('reports isConnected as of the last render', () => {
    const view = render(withClient(<Probe />));
    expect(binding!.isConnected).toBe(false);
    openSocket();
    view.rerender(withClient(<Probe />));
    expect(binding!.isConnected).toBe(true);
  });
});
