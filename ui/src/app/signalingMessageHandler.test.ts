import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createAppStore, type AppState } from '../state/appStore';
import type { SignalingMessage } from '../signaling/messages';
import { handleSignalingMessage, type MessageHandlerDeps } from './signalingMessageHandler';

const NOW = 1_700_000_000_000;

interface Outcome {
  toasts: Array<[kind: string, title: string, message: string | undefined]>;
  paths: string[];
  state: AppState;
  initial: AppState;
}

function handle(message: SignalingMessage, prepare?: (store: ReturnType<typeof createAppStore>) => void): Outcome {
  const store = createAppStore();
  prepare?.(store);
  const initial = store.getState();
  const toasts: Outcome['toasts'] = [];
  const paths: string[] = [];
  const toast = (kind: string) => (title: string, message?: string) => {
    toasts.push([kind, title, message]);
  };
  const deps: MessageHandlerDeps = {
    store: store.getState,
    notifySuccess: toast('success'),
    notifyInfo: toast('info'),
    notifyWarning: toast('warning'),
    notifyError: toast('error'),
    navigate: (path) => paths.push(path),
    now: () => NOW,
  };
  handleSignalingMessage(message, deps);
  return { toasts, paths, state: store.getState(), initial };
}

const SESSION_DEFAULTS = { startedAt: NOW, latencyMs: 15, bandwidthMbps: 2.4, fps: 60 };
const RUNNING_SESSION = {
  sessionId: 'old',
  peerId: '111222333',
  peerName: 'Old',
  peerPlatform: 'Linux',
  ...SESSION_DEFAULTS,
};

describe('toasts and navigation per message', () => {
  it.each<[string, SignalingMessage, Outcome['toasts'], string[]]>([
    ['register_ok', { type: 'register_ok', id: '123456789', serverTime: 1 }, [['success', '서버 연결됨', 'ID 123456789 로 등록되었습니다']], []],
    ['incoming_connection', { type: 'incoming_connection', sessionId: 's', fromId: '1' }, [], []],
    ['connect_pending', { type: 'connect_pending', toId: '987654321' }, [['info', '연결 요청 중', '987654321에 연결 요청을 보냈습니다']], []],
    [
      'connect_accepted with a host name',
      { type: 'connect_accepted', sessionId: 's', peerId: '987654321', peerInfo: { hostname: 'Desk', platform: 'Linux' } },
      [['success', '연결 성공', 'Desk에 연결되었습니다']],
      ['/viewer'],
    ],
    [
      'connect_accepted without peerInfo',
      { type: 'connect_accepted', sessionId: 's', peerId: '987654321' },
      [['success', '연결 성공', '987654321에 연결되었습니다']],
      ['/viewer'],
    ],
    [
      'connect_established with an empty host name',
      { type: 'connect_established', sessionId: 's', peerId: '987654321', peerInfo: { hostname: '' } },
      [['info', '원격 접속 활성', '987654321이(가) 접속 중입니다']],
      [],
    ],
    ['connect_rejected', { type: 'connect_rejected' }, [['warning', '연결 거절됨', '상대방이 연결을 거절했습니다']], []],
    ['connect_timeout', { type: 'connect_timeout' }, [['warning', '연결 시간 초과', '상대방이 응답하지 않습니다']], []],
    ['connect_error', { type: 'connect_error', error: 'peer offline' }, [['error', '연결 실패', 'peer offline']], []],
    ['connect_error without error', { type: 'connect_error' }, [['error', '연결 실패', undefined]], []],
    ['peer_disconnected', { type: 'peer_disconnected' }, [['info', '연결 종료', '상대방이 연결을 종료했습니다']], ['/']],
    ['chat_message', { type: 'chat_message', text: 'hi' }, [], []],
    ['error', { type: 'error', message: 'rate limited' }, [['error', '서버 오류', 'rate limited']], []],
    ['error without message', { type: 'error' }, [['error', '서버 오류', undefined]], []],
    ['an unknown type', { type: 'server_hello', id: 'x' }, [], []],
  ])('%s', (_name, message, toasts, paths) => {
    const outcome = handle(message);
    expect(outcome.toasts).toEqual(toasts);
    expect(outcome.paths).toEqual(paths);
  });

  it('shows texts from the server as they are, without reading markup', () => {
    const outcome = handle({ type: 'connect_error', error: '<img src=x onerror=alert(1)>' });
    expect(outcome.toasts).toEqual([['error', '연결 실패', '<img src=x onerror=alert(1)>']]);
  });
});

describe('store changes per message', () => {
  it.each<[string, SignalingMessage, Partial<AppState>]>([
    ['register_ok', { type: 'register_ok', id: '1' }, { serverConnected: true }],
    ['connect_pending', { type: 'connect_pending', toId: '1' }, { connectionStatus: 'connecting' }],
    [
      'connect_accepted without peerInfo',
      { type: 'connect_accepted', sessionId: 's1', peerId: '987654321' },
      {
        connectionStatus: 'connected',
        currentSession: { sessionId: 's1', peerId: '987654321', peerName: 'Remote PC', peerPlatform: 'Unknown', ...SESSION_DEFAULTS },
        recentPeers: [{ id: '987654321', name: 'Remote PC', platform: 'Unknown', lastSeen: '방금', online: true, favorite: false }],
      },
    ],
    [
      'connect_accepted with peerInfo',
      { type: 'connect_accepted', sessionId: 9, peerId: '987654321', peerInfo: { hostname: 'Desk', platform: 'Linux' } },
      {
        connectionStatus: 'connected',
        currentSession: { sessionId: 9, peerId: '987654321', peerName: 'Desk', peerPlatform: 'Linux', ...SESSION_DEFAULTS },
        recentPeers: [{ id: '987654321', name: 'Desk', platform: 'Linux', lastSeen: '방금', online: true, favorite: false }],
      },
    ],
    [
      'connect_established',
      { type: 'connect_established', sessionId: 's2', peerId: '5', peerInfo: { platform: 'macOS' } },
      {
        connectionStatus: 'connected',
        currentSession: { sessionId: 's2', peerId: '5', peerName: 'Remote PC', peerPlatform: 'macOS', ...SESSION_DEFAULTS },
      },
    ],
    ['connect_rejected', { type: 'connect_rejected' }, { connectionStatus: 'disconnected', currentSession: RUNNING_SESSION }],
    ['connect_timeout', { type: 'connect_timeout' }, { connectionStatus: 'disconnected', currentSession: RUNNING_SESSION }],
    ['connect_error', { type: 'connect_error', error: 'x' }, { connectionStatus: 'disconnected', currentSession: RUNNING_SESSION }],
    ['peer_disconnected', { type: 'peer_disconnected' }, { connectionStatus: 'disconnected', currentSession: null }],
    [
      'incoming_connection',
      { type: 'incoming_connection', sessionId: 'in', fromId: '123456789', fromInfo: { hostname: 'H', platform: 'P', ip: '10.0.0.2' } },
      { incomingRequest: { sessionId: 'in', fromId: '123456789', fromInfo: { hostname: 'H', platform: 'P', ip: '10.0.0.2' } } },
    ],
    [
      'incoming_connection without fromInfo',
      { type: 'incoming_connection', sessionId: 'in', fromId: '1' },
      { incomingRequest: { sessionId: 'in', fromId: '1' } },
    ],
    ['error', { type: 'error', message: 'm' }, {}],
    ['an unknown type', { type: 'whatever' }, {}],
  ])('%s', (_name, message, changes) => {
    const outcome = handle(message, (store) => {
      store.getState().setConnectionStatus('connecting');
      store.getState().setCurrentSession(RUNNING_SESSION);
    });
    const { currentSession: _ignored, ...rest } = outcome.initial;
    const expected = { ...rest, currentSession: RUNNING_SESSION, ...changes };
    const actual = outcome.state;
    for (const key of Object.keys(expected) as Array<keyof AppState>) {
      if (typeof expected[key] === 'function') continue;
      expect(actual[key], key).toEqual(expected[key]);
    }
  });

  it.each([
    [{ type: 'chat_message', text: 'hello' }, 'hello'],
    [{ type: 'chat_message' }, ''],
    [{ type: 'chat_message', text: 42 }, ''],
  ])('chat_message %j adds a message from "remote" with the text %j', (message, text) => {
    vi.useFakeTimers({ now: NOW, toFake: ['Date'] });
    const outcome = handle(message);
    vi.useRealTimers();
    expect(outcome.state.chatMessages).toEqual([
      { sender: 'remote', text, id: expect.any(String), timestamp: new Date(NOW).toISOString() },
    ]);
  });

  it('ignores members that are not text instead of storing them', () => {
    const outcome = handle({
      type: 'connect_accepted',
      sessionId: { nested: true },
      peerId: 5,
      peerInfo: { hostname: ['x'], platform: null },
    });
    expect(outcome.state.currentSession).toMatchObject({ sessionId: '', peerId: '', peerName: 'Remote PC', peerPlatform: 'Unknown' });
    expect(outcome.toasts).toEqual([['success', '연결 성공', '에 연결되었습니다']]);
  });

  it('handles each message whatever the current status is', () => {
    const outcome = handle({ type: 'connect_pending', toId: '1' }, (store) => store.getState().setConnectionStatus('connected'));
    expect(outcome.state.connectionStatus).toBe('connecting');
  });
});

describe('recent peers', () => {
  beforeEach(() => vi.useRealTimers());

  it('moves a peer that connects again to the front', () => {
    const outcome = handle({ type: 'connect_accepted', sessionId: 's', peerId: 'b' }, (store) => {
      store.getState().addRecentPeer({ id: 'b', name: 'old', platform: 'x', lastSeen: '', online: false, favorite: true });
      store.getState().addRecentPeer({ id: 'a', name: 'a', platform: 'x', lastSeen: '', online: false, favorite: false });
    });
    expect(outcome.state.recentPeers.map((p) => [p.id, p.name])).toEqual([
      ['b', 'Remote PC'],
      ['a', 'a'],
    ]);
  });
});
