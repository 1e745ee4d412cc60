import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createAppStore, DEFAULT_SETTINGS, SAMPLE_PEERS, type Peer, type Session } from './appStore';

type Store = ReturnType<typeof createAppStore>;

function peer(id: string, name = `peer ${id}`): Peer {
  return { id, name, platform: 'Linux', lastSeen: '방금', online: true, favorite: false };
}

const SESSION: Session = {
  sessionId: 's-1',
  peerId: '123456789',
  peerName: 'Remote PC',
  peerPlatform: 'Unknown',
  startedAt: 1,
  latencyMs: 15,
  bandwidthMbps: 2.4,
  fps: 60,
};

let store: Store;
beforeEach(() => {
  store = createAppStore();
});

describe('a new store', () => {
  it('starts with an own ID, a password, the sample peers and the default settings', () => {
    const state = store.getState();
    expect(state.myId).toMatch(/^\d{3} \d{3} \d{3}$/);
    expect(state.myPassword).toMatch(/^[a-z2-9]{8}$/);
    expect(state).toMatchObject({
      remoteId: '',
      connectionStatus: 'disconnected',
      sessionQuality: 'auto',
      serverConnected: false,
      currentSession: null,
      incomingRequest: null,
      recentPeers: [],
      chatMessages: [],
      fileTransfers: [],
    });
    expect(state.peers).toEqual(SAMPLE_PEERS);
    expect(state.settings).toEqual(DEFAULT_SETTINGS);
    expect(state.settings.signalingServer).toMatch(/^ws:\/\/[^/]+\/ws$/);
  });

  it('is independent of another new store', () => {
    const other = createAppStore();
    other.getState().togglePeerFavorite('482 391 027');
    other.getState().updateSettings({ language: 'en' });
    expect(store.getState().peers[0].favorite).toBe(true);
    expect(store.getState().settings.language).toBe('ko');
    expect(other.getState().myId === store.getState().myId && other.getState().myPassword === store.getState().myPassword).toBe(false);
  });
});

describe('plain setters', () => {
  it.each([
    ['setRemoteId', 'remoteId', '123 456 789'],
    ['setConnectionStatus', 'connectionStatus', 'connecting'],
    ['setSessionQuality', 'sessionQuality', 'low'],
    ['setServerConnected', 'serverConnected', true],
    ['setCurrentSession', 'currentSession', SESSION],
    ['setIncomingRequest', 'incomingRequest', { sessionId: 'x', fromId: '1' }],
  ] as const)('%s sets %s and leaves every other field', (action, field, value) => {
    const before = store.getState();
    (before[action] as (argument: unknown) => void)(value);
    const after = store.getState();
    expect(after[field]).toEqual(value);
    for (const key of Object.keys(before) as Array<keyof typeof before>) {
      if (key !== field) expect(after[key]).toBe(before[key]);
    }
  });

  it('tells subscribers after each action', () => {
    const listener = vi.fn();
    store.subscribe(listener);
    store.getState().setRemoteId('1');
    store.getState().setConnectionStatus('connected');
    expect(listener).toHaveBeenCalledTimes(2);
  });
});

describe('refreshPassword', () => {
  it('replaces only the password, with a new valid one', () => {
    const before = store.getState();
    before.refreshPassword();
    const after = store.getState();
    expect(after.myPassword).toMatch(/^[abcdefghijkmnpqrstuvwxyz23456789]{8}$/);
    expect(after.myId).toBe(before.myId);
  });
});

describe('addChatMessage', () => {
  it('appends a copy with a new UUID and the current time, replacing given ones', () => {
    vi.useFakeTimers({ now: new Date('2026-03-04T05:06:07.089Z'), toFake: ['Date'] });
    const message = { sender: 'remote', text: 'hi', id: 'mine', timestamp: 'then' };
    store.getState().addChatMessage(message);
    vi.useRealTimers();
    const [stored] = store.getState().chatMessages;
    expect(stored).toEqual({
      sender: 'remote',
      text: 'hi',
      id: expect.stringMatching(/^[0-9a-f-]{36}$/),
      timestamp: '2026-03-04T05:06:07.089Z',
    });
    expect(stored.id).not.toBe('mine');
    expect(message).toEqual({ sender: 'remote', text: 'hi', id: 'mine', timestamp: 'then' });
  });

  it('replaces the list instead of changing it in place', () => {
    const before = store.getState().chatMessages;
    store.getState().addChatMessage({ sender: 'remote', text: 'a' });
    store.getState().addChatMessage({ sender: 'remote', text: 'b' });
    expect(before).toEqual([]);
    expect(store.getState().chatMessages.map((m) => m.text)).toEqual(['a', 'b']);
  });
});

describe('file transfers', () => {
  it('addFileTransfer sets id, progress 0 and status "pending" over the given fields', () => {
    store.getState().addFileTransfer({ name: 'a.txt', id: 'given', progress: 50, status: 'done' });
    const [transfer] = store.getState().fileTransfers;
    expect(transfer).toEqual({ name: 'a.txt', id: expect.stringMatching(/^[0-9a-f-]{36}$/), progress: 0, status: 'pending' });
  });

  it('updateFileTransfer lays changes over the matching record only, by copy', () => {
    store.getState().addFileTransfer({ name: 'a' });
    store.getState().addFileTransfer({ name: 'b' });
    const [first, second] = store.getState().fileTransfers;
    store.getState().updateFileTransfer(second.id, { progress: 40, status: 'active' });
    const after = store.getState().fileTransfers;
    expect(after[0]).toBe(first);
    expect(after[1]).toEqual({ ...second, progress: 40, status: 'active' });
    expect(second.progress).toBe(0);
  });

  it('updateFileTransfer with an unknown id leaves the content unchanged', () => {
    store.getState().addFileTransfer({ name: 'a' });
    const before = store.getState().fileTransfers;
    store.getState().updateFileTransfer('nope', { progress: 1 });
    expect(store.getState().fileTransfers).toEqual(before);
  });
});

describe('togglePeerFavorite', () => {
  it.each([
    ['482 391 027', [false, true, false, false]],
    ['356 814 290', [true, true, true, false]],
    ['482391027', [true, true, false, false]],
    ['unknown', [true, true, false, false]],
  ])('with %s gives the stars %j', (id, stars) => {
    store.getState().togglePeerFavorite(id);
    expect(store.getState().peers.map((p) => p.favorite)).toEqual(stars);
  });

  it('does not touch recentPeers or the sample table', () => {
    store.getState().addRecentPeer({ ...SAMPLE_PEERS[0] });
    store.getState().togglePeerFavorite('482 391 027');
    expect(store.getState().recentPeers[0].favorite).toBe(true);
    expect(SAMPLE_PEERS[0].favorite).toBe(true);
  });
});

describe('updateSettings', () => {
  it('changes one key and keeps every other setting', () => {
    const before = store.getState().settings;
    store.getState().updateSettings({ audioEnabled: true });
    expect(store.getState().settings).toEqual({ ...DEFAULT_SETTINGS, audioEnabled: true });
    expect(before.audioEnabled).toBe(false);
  });
});

describe('addRecentPeer', () => {
  it('puts a new peer at the front', () => {
    store.getState().addRecentPeer(peer('1'));
    store.getState().addRecentPeer(peer('2'));
    expect(store.getState().recentPeers.map((p) => p.id)).toEqual(['2', '1']);
  });

  it('moves a known ID to the front with the new record and no duplicate', () => {
    ['1', '2', '3'].forEach((id) => store.getState().addRecentPeer(peer(id)));
    store.getState().addRecentPeer(peer('2', 'renamed'));
    const recent = store.getState().recentPeers;
    expect(recent.map((p) => p.id)).toEqual(['2', '3', '1']);
    expect(recent[0].name).toBe('renamed');
  });

  it('keeps at most ten, dropping the oldest', () => {
    for (let i = 1; i <= 11; i += 1) store.getState().addRecentPeer(peer(String(i)));
    expect(store.getState().recentPeers.map((p) => p.id)).toEqual(['11', '10', '9', '8', '7', '6', '5', '4', '3', '2']);
  });
});

describe('updateSessionStats', () => {
  it('leaves a missing session missing', () => {
    store.getState().updateSessionStats({ latencyMs: 99 });
    expect(store.getState().currentSession).toBeNull();
  });

  it('lays changes over a copy of the session', () => {
    store.getState().setCurrentSession(SESSION);
    store.getState().updateSessionStats({ latencyMs: 30, fps: 30 });
    expect(store.getState().currentSession).toEqual({ ...SESSION, latencyMs: 30, fps: 30 });
    expect(SESSION.latencyMs).toBe(15);
  });
});
