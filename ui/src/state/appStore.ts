import { create } from 'zustand';
import { createStore, type StateCreator } from 'zustand/vanilla';
import { generateDeviceId, generatePassword } from './generators';
import { randomUuid } from './uuid';

export type ConnectionStatus = 'disconnected' | 'connecting' | 'connected';
export type SessionQuality = 'auto' | 'high' | 'medium' | 'low';

/** Opaque to the interface: whatever the server sent, echoed back unchanged. */
export type SessionId = string | number;

export interface Session {
  sessionId: SessionId;
  peerId: string;
  peerName: string;
  peerPlatform: string;
  startedAt: number;
  latencyMs: number;
  bandwidthMbps: number;
  fps: number;
}

export interface RequesterInfo {
  hostname?: string;
  platform?: string;
  ip?: string;
}

export interface IncomingRequest {
  sessionId: SessionId;
  fromId: string;
  fromInfo?: RequesterInfo;
}

export interface Peer {
  id: string;
  name: string;
  platform: string;
  lastSeen: string;
  online: boolean;
  favorite: boolean;
}

export interface ChatMessage {
  id: string;
  sender: string;
  text: string;
  timestamp: string;
}

/** What a caller hands to `addChatMessage`; `id` and `timestamp` are always replaced. */
export type NewChatMessage = Omit<ChatMessage, 'id' | 'timestamp'> & Partial<Pick<ChatMessage, 'id' | 'timestamp'>>;

export interface FileTransfer {
  id: string;
  progress: number;
  status: string;
  [field: string]: unknown;
}

/** What a caller hands to `addFileTransfer`; `id`, `progress` and `status` are always replaced. */
export type NewFileTransfer = Record<string, unknown>;

export interface AppSettings {
  darkMode: boolean;
  language: string;
  autoStart: boolean;
  allowUnattended: boolean;
  unattendedPassword: string;
  displayQuality: SessionQuality;
  showRemoteCursor: boolean;
  audioEnabled: boolean;
  clipboardSync: boolean;
  recordSessions: boolean;
  signalingServer: string;
}

export interface AppState {
  myId: string;
  myPassword: string;
  remoteId: string;
  connectionStatus: ConnectionStatus;
  sessionQuality: SessionQuality;
  serverConnected: boolean;
  currentSession: Session | null;
  incomingRequest: IncomingRequest | null;
  peers: Peer[];
  recentPeers: Peer[];
  chatMessages: ChatMessage[];
  fileTransfers: FileTransfer[];
  settings: AppSettings;
}

export interface AppActions {
  setRemoteId: (id: string) => void;
  setConnectionStatus: (status: ConnectionStatus) => void;
  setSessionQuality: (quality: SessionQuality) => void;
  setServerConnected: (flag: boolean) => void;
  setCurrentSession: (session: Session | null) => void;
  setIncomingRequest: (request: IncomingRequest | null) => void;
  refreshPassword: () => void;
  addChatMessage: (message: NewChatMessage) => void;
  addFileTransfer: (transfer: NewFileTransfer) => void;
  updateFileTransfer: (id: string, changes: Partial<FileTransfer>) => void;
  togglePeerFavorite: (id: string) => void;
  updateSettings: (changes: Partial<AppSettings>) => void;
  addRecentPeer: (peer: Peer) => void;
  updateSessionStats: (changes: Partial<Session>) => void;
}

export type AppStore = AppState & AppActions;

export const RECENT_PEERS_LIMIT = 10;

export const SAMPLE_PEERS: readonly Peer[] = [
  { id: '482 391 027', name: 'Office Desktop', platform: 'Windows', lastSeen: '2분 전', online: true, favorite: true },
  { id: '719 205 843', name: 'Home Laptop', platform: 'macOS', lastSeen: '1시간 전', online: true, favorite: true },
  { id: '356 814 290', name: 'Dev Server', platform: 'Linux', lastSeen: '3시간 전', online: false, favorite: false },
  { id: '928 467 135', name: 'Test Machine', platform: 'Windows', lastSeen: '1일 전', online: false, favorite: false },
];

export const DEFAULT_SETTINGS: Readonly<AppSettings> = {
  darkMode: true,
  language: 'ko',
  autoStart: true,
  allowUnattended: false,
  unattendedPassword: '',
  displayQuality: 'auto',
  showRemoteCursor: true,
  audioEnabled: false,
  clipboardSync: true,
  recordSessions: false,
  // Nothing reads this; the client takes its address from the page's location.
  signalingServer: 'ws://signal.quorvane.local/ws',
};

/** Most recent first, each id once, at most ten entries. */
export function withRecentPeer(recent: readonly Peer[], peer: Peer): Peer[] {
  const index = recent.findIndex((entry) => entry.id === peer.id);
  const rest = index === -1 ? [...recent] : [...recent.slice(0, index), ...recent.slice(index + 1)];
  return [peer, ...rest].slice(0, RECENT_PEERS_LIMIT);
}

const initializeAppStore: StateCreator<AppStore> = (set) => ({
  myId: generateDeviceId(),
  myPassword: generatePassword(),
  remoteId: '',
  connectionStatus: 'disconnected',
  sessionQuality: 'auto',
  serverConnected: false,
  currentSession: null,
  incomingRequest: null,
  peers: SAMPLE_PEERS.map((peer) => ({ ...peer })),
  recentPeers: [],
  chatMessages: [],
  fileTransfers: [],
  settings: { ...DEFAULT_SETTINGS },

  setRemoteId: (id) => set({ remoteId: id }),
  setConnectionStatus: (status) => set({ connectionStatus: status }),
  setSessionQuality: (quality) => set({ sessionQuality: quality }),
  setServerConnected: (flag) => set({ serverConnected: flag }),
  setCurrentSession: (session) => set({ currentSession: session }),
  setIncomingRequest: (request) => set({ incomingRequest: request }),
  refreshPassword: () => set({ myPassword: generatePassword() }),
  addChatMessage: (message) =>
    set((state) => ({
      chatMessages: [
        ...state.chatMessages,
        { ...message, id: randomUuid(), timestamp: new Date().toISOString() },
      ],
    })),
  addFileTransfer: (transfer) =>
    set((state) => ({
      fileTransfers: [...state.fileTransfers, { ...transfer, id: randomUuid(), progress: 0, status: 'pending' }],
    })),
  updateFileTransfer: (id, changes) =>
    set((state) => ({
      fileTransfers: state.fileTransfers.map((transfer) =>
        transfer.id === id ? { ...transfer, ...changes } : transfer,
      ),
    })),
  togglePeerFavorite: (id) =>
    set((state) => ({
      peers: state.peers.map((peer) => (peer.id === id ? { ...peer, favorite: !peer.favorite } : peer)),
    })),
  updateSettings: (changes) => set((state) => ({ settings: { ...state.settings, ...changes } })),
  addRecentPeer: (peer) => set((state) => ({ recentPeers: withRecentPeer(state.recentPeers, peer) })),
  updateSessionStats: (changes) =>
    set((state) => ({
      currentSession: state.currentSession === null ? null : { ...state.currentSession, ...changes },
    })),
});

/** A fresh, independent store; the page uses the one `useAppStore`. */
export function createAppStore() {
  return createStore<AppStore>()(initializeAppStore);
}

export const useAppStore = create<AppStore>()(initializeAppStore);
