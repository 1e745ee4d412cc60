import { createContext } from 'preact';
import { useContext, useEffect, useRef } from 'preact/hooks';
import { useAppStore, type SessionId } from '../state/appStore';
import type { MessageHandler, OutgoingMessage, SignalingMessage } from './messages';
import { signalingClient, type SignalingClient } from './signalingClient';

/** Lets tests mount views against a client built from fakes; the page uses the default. */
export const SignalingClientContext = createContext<SignalingClient>(signalingClient);

export interface SignalingBinding {
  send: (message: OutgoingMessage | SignalingMessage) => void;
  requestConnection: (toId: string) => void;
  respondToConnection: (sessionId: SessionId, accepted: boolean) => void;
  sendChatMessage: (targetId: string, text: string) => void;
  sendFileChunk: (targetId: string, transferId: unknown, seq: unknown, data: unknown, total: unknown) => void;
  disconnectSession: (sessionId: SessionId) => void;
  /** As of the view's last render; a change of the socket does not re-render the view. */
  isConnected: boolean;
}

export function withoutWhitespace(id: string): string {
  return id.replace(/\s/g, '');
}

export function createSignalingBinding(client: SignalingClient, myId: string): SignalingBinding {
  return {
    send: (message) => client.send(message),
    requestConnection: (toId) =>
      client.send({ type: 'connect_request', fromId: withoutWhitespace(myId), toId: withoutWhitespace(toId) }),
    respondToConnection: (sessionId, accepted) => client.send({ type: 'connect_response', sessionId, accepted }),
    sendChatMessage: (targetId, text) =>
      client.send({
        type: 'chat_message',
        targetId: withoutWhitespace(targetId),
        text,
        timestamp: new Date().toISOString(),
      }),
    sendFileChunk: (targetId, transferId, seq, data, total) =>
      client.send({ type: 'file_chunk', targetId: withoutWhitespace(targetId), transferId, seq, data, total }),
    disconnectSession: (sessionId) => client.send({ type: 'disconnect', sessionId }),
    isConnected: client.isConnected,
  };
}

/**
 * Connects the shared client under the own ID while the view is mounted. A handler
 * given at mount is subscribed until unmount, always forwarding to the latest one.
 */
export function useSignaling(handler?: MessageHandler): SignalingBinding {
  const client = useContext(SignalingClientContext);
  const myId = useAppStore((state) => state.myId);
  const handlerRef = useRef(handler);
  handlerRef.current = handler;

  useEffect(() => {
    if (myId !== '') {
      client.connect(withoutWhitespace(myId));
    }
  }, [client, myId]);

  const subscribesRef = useRef(handler !== undefined);
  useEffect(() => {
    if (!subscribesRef.current) {
      return undefined;
    }
    return client.subscribe((message) => handlerRef.current?.(message));
  }, [client]);

  return createSignalingBinding(client, myId);
}
