import type { AppStore, IncomingRequest, Peer, RequesterInfo, Session, SessionId } from '../state/appStore';
import type { SignalingMessage } from '../signaling/messages';

export const FALLBACK_PEER_NAME = 'Remote PC';
export const FALLBACK_PLATFORM = 'Unknown';

type StoreActions = Pick<
  AppStore,
  | 'setConnectionStatus'
  | 'setServerConnected'
  | 'setCurrentSession'
  | 'setIncomingRequest'
  | 'addChatMessage'
  | 'addRecentPeer'
>;

type Notifier = (title: string, message?: string) => unknown;

/** What handling a message may touch: the store, the toast shortcuts, navigation, the clock. */
export interface MessageHandlerDeps {
  store: () => StoreActions;
  notifySuccess: Notifier;
  notifyInfo: Notifier;
  notifyWarning: Notifier;
  notifyError: Notifier;
  navigate: (path: string) => void;
  now: () => number;
}

/** A member as text, or undefined when it is missing, empty or not a string. */
export function textMember(record: unknown, key: string): string | undefined {
  if (typeof record !== 'object' || record === null) return undefined;
  const value: unknown = (record as Record<string, unknown>)[key];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

function sessionIdMember(message: SignalingMessage): SessionId {
  const value = message.sessionId;
  return typeof value === 'string' || typeof value === 'number' ? value : '';
}

function requesterInfo(value: unknown): RequesterInfo | undefined {
  if (typeof value !== 'object' || value === null) return undefined;
  const info: RequesterInfo = {};
  const hostname = textMember(value, 'hostname');
  const platform = textMember(value, 'platform');
  const ip = textMember(value, 'ip');
  if (hostname !== undefined) info.hostname = hostname;
  if (platform !== undefined) info.platform = platform;
  if (ip !== undefined) info.ip = ip;
  return info;
}

export function sessionFrom(message: SignalingMessage, startedAt: number): Session {
  return {
    sessionId: sessionIdMember(message),
    peerId: textMember(message, 'peerId') ?? '',
    peerName: textMember(message.peerInfo, 'hostname') ?? FALLBACK_PEER_NAME,
    peerPlatform: textMember(message.peerInfo, 'platform') ?? FALLBACK_PLATFORM,
    startedAt,
    latencyMs: 15,
    bandwidthMbps: 2.4,
    fps: 60,
  };
}

export function recentPeerFrom(message: SignalingMessage): Peer {
  return {
    id: textMember(message, 'peerId') ?? '',
    name: textMember(message.peerInfo, 'hostname') ?? FALLBACK_PEER_NAME,
    platform: textMember(message.peerInfo, 'platform') ?? FALLBACK_PLATFORM,
    lastSeen: '방금',
    online: true,
    favorite: false,
  };
}

export function incomingRequestFrom(message: SignalingMessage): IncomingRequest {
  const request: IncomingRequest = {
    sessionId: sessionIdMember(message),
    fromId: textMember(message, 'fromId') ?? '',
  };
  const fromInfo = requesterInfo(message.fromInfo);
  if (fromInfo !== undefined) request.fromInfo = fromInfo;
  return request;
}

/** The peer as toasts name it: its host name, else its ID. */
function toastPeerName(message: SignalingMessage): string {
  return textMember(message.peerInfo, 'hostname') ?? textMember(message, 'peerId') ?? '';
}

/** Turns one server message into store changes, a toast and maybe a change of screen. */
export function handleSignalingMessage(message: SignalingMessage, deps: MessageHandlerDeps): void {
  const store = deps.store();
  switch (message.type) {
    case 'register_ok':
      store.setServerConnected(true);
      deps.notifySuccess('서버 연결됨', `ID ${textMember(message, 'id') ?? ''} 로 등록되었습니다`);
      return;
    case 'incoming_connection':
      store.setIncomingRequest(incomingRequestFrom(message));
      return;
    case 'connect_pending':
      store.setConnectionStatus('connecting');
      deps.notifyInfo('연결 요청 중', `${textMember(message, 'toId') ?? ''}에 연결 요청을 보냈습니다`);
      return;
    case 'connect_accepted':
      store.setConnectionStatus('connected');
      store.setCurrentSession(sessionFrom(message, deps.now()));
      store.addRecentPeer(recentPeerFrom(message));
      deps.notifySuccess('연결 성공', `${toastPeerName(message)}에 연결되었습니다`);
      deps.navigate('/viewer');
      return;
    case 'connect_established':
      store.setConnectionStatus('connected');
      store.setCurrentSession(sessionFrom(message, deps.now()));
      deps.notifyInfo('원격 접속 활성', `${toastPeerName(message)}이(가) 접속 중입니다`);
      return;
    case 'connect_rejected':
      store.setConnectionStatus('disconnected');
      deps.notifyWarning('연결 거절됨', '상대방이 연결을 거절했습니다');
      return;
    case 'connect_timeout':
      store.setConnectionStatus('disconnected');
      deps.notifyWarning('연결 시간 초과', '상대방이 응답하지 않습니다');
      return;
    case 'connect_error':
      store.setConnectionStatus('disconnected');
      deps.notifyError('연결 실패', textMember(message, 'error'));
      return;
    case 'peer_disconnected':
      store.setConnectionStatus('disconnected');
      store.setCurrentSession(null);
      deps.notifyInfo('연결 종료', '상대방이 연결을 종료했습니다');
      deps.navigate('/');
      return;
    case 'chat_message':
      store.addChatMessage({ sender: 'remote', text: textMember(message, 'text') ?? '' });
      return;
    case 'error':
      deps.notifyError('서버 오류', textMember(message, 'message'));
      return;
    default:
      return;
  }
}
