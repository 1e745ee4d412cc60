import { act, fireEvent, render, screen, within } from '@testing-library/preact';
import { Router } from 'wouter-preact';
import { memoryLocation } from 'wouter-preact/memory-location';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../state/appStore';
import { useNotificationStore } from '../state/notificationStore';
import { SignalingClient } from '../signaling/signalingClient';
import { SignalingClientContext } from '../signaling/useSignaling';
import { FakeWebSocket } from '../test/fakeWebSocket';
import { ConnectionController } from './ConnectionController';

const initialAppState = useAppStore.getState();
let client: SignalingClient;
let warn: ReturnType<typeof vi.fn>;

function mount(path: string) {
  const location = memoryLocation({ path, record: true });
  const view = render(
    <SignalingClientContext.Provider value={client}>
      <Router hook={location.hook}>
        <ConnectionController />
      </Router>
    </SignalingClientContext.Provider>,
  );
  return { ...view, location };
}

function socket(): FakeWebSocket {
  const latest = FakeWebSocket.latest();
  if (latest === undefined) throw new Error('no socket');
  return latest;
}

function serverSends(message: unknown) {
  act(() => socket().serverSend(message));
}

function toasts(): Array<[string, string, string]> {
  return useNotificationStore.getState().notifications.map((n) => [n.type, n.title, n.message ?? '']);
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
  FakeWebSocket.reset();
  useAppStore.setState({ ...initialAppState, myId: '123 456 789' }, true);
  useNotificationStore.setState({ notifications: [] });
  warn = vi.fn();
  client = new SignalingClient({
    WebSocket: FakeWebSocket,
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    console: { log: vi.fn(), warn, error: vi.fn() },
    location: { hostname: 'localhost', host: 'localhost' },
    userAgent: 'X11; Linux',
    platform: 'Linux x86_64',
    now: () => 5,
  });
});
afterEach(() => vi.useRealTimers());

describe('ConnectionController', () => {
  it('registers once for all views and shows the registration toast with the own ID without blanks', () => {
    mount('/');
    expect(FakeWebSocket.instances).toHaveLength(1);
    act(() => socket().serverOpen());
    expect(socket().sentMessages().filter((m) => m.type === 'register')).toHaveLength(1);
    expect(useAppStore.getState().serverConnected).toBe(true);
    expect(toasts()).toEqual([['success', '서버 연결됨', 'ID 123456789 로 등록되었습니다']]);
    expect(within(screen.getByTestId('toast-layer')).getByText('서버 연결됨')).toBeInTheDocument();
  });

  it('shows the registration toast again after a reconnect', () => {
    mount('/');
    act(() => socket().serverOpen());
    act(() => socket().serverClose());
    act(() => {
      vi.advanceTimersByTime(1000);
    });
    act(() => socket().serverOpen());
    expect(toasts().map((t) => t[1])).toEqual(['서버 연결됨', '서버 연결됨']);
  });

  it('opens the viewer on connect_accepted, pushing a history entry', () => {
    const { location } = mount('/');
    act(() => socket().serverOpen());
    serverSends({ type: 'connect_accepted', sessionId: 's', peerId: '987654321' });
    expect(location.history).toEqual(['/', '/viewer']);
    expect(useAppStore.getState().connectionStatus).toBe('connected');
    expect(useAppStore.getState().currentSession?.peerName).toBe('Remote PC');
  });

  it('stays on the current screen on connect_established', () => {
    const { location } = mount('/files');
    act(() => socket().serverOpen());
    serverSends({ type: 'connect_established', sessionId: 's', peerId: '987654321' });
    expect(location.history).toEqual(['/files']);
    expect(useAppStore.getState().currentSession?.sessionId).toBe('s');
  });

  it('goes home and clears the session on peer_disconnected from the chat screen', () => {
    const { location } = mount('/chat');
    act(() => socket().serverOpen());
    serverSends({ type: 'connect_established', sessionId: 's', peerId: '987654321' });
    serverSends({ type: 'peer_disconnected' });
    expect(location.history).toEqual(['/chat', '/']);
    expect(useAppStore.getState().currentSession).toBeNull();
    expect(useAppStore.getState().connectionStatus).toBe('disconnected');
  });

  it('shows no screen on an unknown path but still the toasts and the dialog', () => {
    const { container } = mount('/no-such-screen');
    expect(container).toBeEmptyDOMElement();
    act(() => socket().serverOpen());
    serverSends({ type: 'incoming_connection', sessionId: 'in', fromId: '555666777' });
    expect(within(screen.getByTestId('toast-layer')).getByText('서버 연결됨')).toBeInTheDocument();
    expect(screen.getByRole('dialog')).toHaveTextContent('ID: 555 666 777');
  });

  it('answers an accepted request with one connect_response, clears it and confirms with a toast', () => {
    mount('/');
    act(() => socket().serverOpen());
    serverSends({ type: 'incoming_connection', sessionId: 'in-1', fromId: '555666777', fromInfo: { hostname: 'Lab' } });
    fireEvent.click(screen.getByRole('button', { name: '수락' }));
    expect(socket().sentMessages().filter((m) => m.type === 'connect_response')).toEqual([
      { type: 'connect_response', sessionId: 'in-1', accepted: true },
    ]);
    expect(useAppStore.getState().incomingRequest).toBeNull();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(toasts().at(-1)).toEqual(['success', '연결 수락됨', '원격 접속이 시작됩니다']);
    expect(useAppStore.getState().connectionStatus).toBe('disconnected');
  });

  it('rejects an unanswered request after 30 seconds with exactly one connect_response', () => {
    mount('/');
    act(() => socket().serverOpen());
    serverSends({ type: 'incoming_connection', sessionId: 'in-2', fromId: '1' });
    const tick = (seconds: number) => {
      for (let second = 0; second < seconds; second += 1) {
        act(() => {
          vi.advanceTimersByTime(1000);
        });
      }
    };
    tick(29);
    expect(socket().sentMessages().filter((m) => m.type === 'connect_response')).toEqual([]);
    tick(1);
    expect(useAppStore.getState().incomingRequest).toBeNull();
    // The registration toast has gone by now; a rejection raises none of its own.
    expect(toasts()).toEqual([]);
    tick(30);
    expect(socket().sentMessages().filter((m) => m.type === 'connect_response')).toEqual([
      { type: 'connect_response', sessionId: 'in-2', accepted: false },
    ]);
  });

  it('still clears the request and confirms an acceptance while the socket is down', () => {
    mount('/');
    act(() => socket().serverOpen());
    serverSends({ type: 'incoming_connection', sessionId: 'in-3', fromId: '1' });
    act(() => socket().serverClose());
    fireEvent.click(screen.getByRole('button', { name: '수락' }));
    expect(warn).toHaveBeenCalledWith('[WS] Cannot send - not connected');
    expect(useAppStore.getState().incomingRequest).toBeNull();
    expect(toasts().at(-1)?.[1]).toBe('연결 수락됨');
  });
});
