import { render } from '@testing-library/preact';
import type { ComponentChildren } from 'preact';
import { Router } from 'wouter-preact';
import { memoryLocation } from 'wouter-preact/memory-location';
import { SignalingClient } from '../signaling/signalingClient';
import { SignalingClientContext } from '../signaling/useSignaling';
import { useAppStore } from '../state/appStore';
import { FakeWebSocket } from '../test/fakeWebSocket';

const pristineState = useAppStore.getState();

/** Puts the page's store back to how a fresh page starts (actions stay bound to it). */
export function resetAppStore(): void {
  useAppStore.setState(pristineState, true);
}

function quietConsole() {
  return { log: () => undefined, warn: () => undefined, error: () => undefined };
}

/** A real signaling client whose socket is the test's fake, served from a non-localhost host. */
export function createTestClient(): SignalingClient {
  return new SignalingClient({
    WebSocket: FakeWebSocket,
    setTimeout: (callback, ms) => globalThis.setTimeout(callback, ms),
    clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
    console: quietConsole(),
    location: { hostname: '127.0.0.1', host: '127.0.0.1:9' },
    userAgent: 'test',
    platform: 'Linux x86_64',
    now: () => 0,
  });
}

export interface RenderedScreen {
  /** Paths navigated to, starting with the initial one. */
  history: string[];
  /** Messages the client put on the wire, other than its own registration. */
  sentMessages(): Array<Record<string, unknown>>;
}

/**
 * Renders a view inside a memory router and a client whose fake socket is already open,
 * so every send reaches the wire and can be read back.
 */
export function renderScreen(view: ComponentChildren, path = '/'): RenderedScreen & ReturnType<typeof render> {
  FakeWebSocket.reset();
  const client = createTestClient();
  const location = memoryLocation({ path, record: true });
  const rendered = render(
    <SignalingClientContext.Provider value={client}>
      <Router hook={location.hook}>{view}</Router>
    </SignalingClientContext.Provider>,
  );
  FakeWebSocket.latest()?.serverOpen();
  return {
    ...rendered,
    history: location.history,
    sentMessages: () =>
      FakeWebSocket.instances.flatMap((socket) => socket.sentMessages()).filter((message) => message.type !== 'register'),
  };
}
