import type { RequesterInfo, SessionId } from '../state/appStore';

export interface PeerInfo {
  hostname?: string;
  platform?: string;
}

/** Messages this page sends, keyed by `type`; members in the order they are written. */
export interface OutgoingMessageMap {
  register: { id: string; hostname: string; platform: string };
  connect_request: { fromId: string; toId: string };
  connect_response: { sessionId: SessionId; accepted: boolean };
  chat_message: { targetId: string; text: string; timestamp: string };
  file_chunk: { targetId: string; transferId: unknown; seq: unknown; data: unknown; total: unknown };
  disconnect: { sessionId: SessionId };
}

/**
 * Messages the server sends, keyed by `type`. Every member is optional because
 * the server may leave any of them out; the controller supplies fallbacks.
 */
export interface IncomingMessageMap {
  register_ok: { id?: string; serverTime?: number };
  incoming_connection: { sessionId?: SessionId; fromId?: string; fromInfo?: RequesterInfo };
  connect_pending: { toId?: string };
  connect_accepted: { sessionId?: SessionId; peerId?: string; peerInfo?: PeerInfo };
  connect_established: { sessionId?: SessionId; peerId?: string; peerInfo?: PeerInfo };
  connect_rejected: Record<never, never>;
  connect_timeout: Record<never, never>;
  connect_error: { error?: string };
  peer_disconnected: Record<never, never>;
  chat_message: { text?: string };
  error: { message?: string };
}

export type OutgoingType = keyof OutgoingMessageMap;
export type IncomingType = keyof IncomingMessageMap;

export type OutgoingMessageOf<K extends OutgoingType> = { type: K } & OutgoingMessageMap[K];
export type IncomingMessageOf<K extends IncomingType> = { type: K } & IncomingMessageMap[K];

export type OutgoingMessage = { [K in OutgoingType]: OutgoingMessageOf<K> }[OutgoingType];
export type KnownIncomingMessage = { [K in IncomingType]: IncomingMessageOf<K> }[IncomingType];

/**
 * Any object with a string `type`, as parsed off the wire. Its other members are
 * unknown until a handler narrows it by `type`.
 */
export interface SignalingMessage {
  type: string;
  [member: string]: unknown;
}

export type MessageHandler = (message: SignalingMessage) => void;
