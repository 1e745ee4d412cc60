import type { MessageHandler, OutgoingMessage, SignalingMessage } from './messages';

/** The reconnect delays in milliseconds; the last one repeats without end. */
export const RECONNECT_DELAYS_MS: readonly number[] = [1000, 2000, 4000, 8000, 16000];

const SOCKET_CONNECTING = 0;
const SOCKET_OPEN = 1;
const NORMAL_CLOSURE = 1000;

/** The part of a browser WebSocket the client uses. */
export interface SocketLike {
  readonly readyState: number;
  onopen: ((event: Event) => void) | null;
  onmessage: ((event: MessageEvent) => void) | null;
  onclose: ((event: CloseEvent) => void) | null;
  onerror: ((event: Event) => void) | null;
  send(data: string): void;
  close(code?: number, reason?: string): void;
}

export type SocketFactory = new (url: string) => SocketLike;

export interface LocationLike {
  hostname: string;
  host: string;
}

export interface ConsoleLike {
  log(...values: unknown[]): void;
  warn(...values: unknown[]): void;
  error(...values: unknown[]): void;
}

/** Everything the client takes from its surroundings, so tests can hand in fakes. */
export interface SignalingEnvironment {
  WebSocket: SocketFactory;
  setTimeout: (callback: () => void, ms: number) => unknown;
  clearTimeout: (handle: unknown) => void;
  console: ConsoleLike;
  location: LocationLike;
  userAgent: string;
  platform: string;
  now: () => number;
}

/**
 * Inside the application window the page is served from host `localhost` and the
 * server listens on its fixed port; served from any other host, the server is the
 * `/ws` path of that same host and port.
 */
export function signalingServerUrl(location: LocationLike): string {
  if (location.hostname !== 'localhost') {
    return `ws://${location.host}/ws`;
  }
  return 'ws://localhost:21116';
}

export function registrationHostname(userAgent: string): string {
  return userAgent.includes('Windows') ? 'Windows PC' : 'Linux PC';
}

function isSignalingMessage(value: unknown): value is SignalingMessage {
  return typeof value === 'object' && value !== null && typeof (value as { type?: unknown }).type === 'string';
}

/** Parses one frame; throws for anything that is not a JSON object with a string `type`. */
export function parseSignalingMessage(text: string): SignalingMessage {
  const value: unknown = JSON.parse(text);
  if (!isSignalingMessage(value)) {
    throw new TypeError('message is not an object with a string "type"');
  }
  return value;
}

export class SignalingClient {
  private ws: SocketLike | null = null;
  private readonly handlers = new Set<MessageHandler>();
  private reconnectAttempt = 0;
  private reconnectTimer: unknown = null;
  private isIntentionallyClosed = false;
  private deviceId = '';
  private _isConnected = false;

  readonly serverUrl: string;

  constructor(private readonly env: SignalingEnvironment) {
    this.serverUrl = signalingServerUrl(env.location);
  }

  get isConnected(): boolean {
    return this._isConnected;
  }

  connect(deviceId: string): void {
    this.deviceId = deviceId;
    this.isIntentionallyClosed = false;
    this.doConnect();
  }

  disconnect(): void {
    this.isIntentionallyClosed = true;
    if (this.reconnectTimer !== null) {
      this.env.clearTimeout(this.reconnectTimer);
      this.reconnectTimer = null;
    }
    if (this.ws !== null) {
      this.ws.close(NORMAL_CLOSURE, 'Client disconnect');
      this.ws = null;
    }
    this._isConnected = false;
  }

  /** Sends now or never: a message for a socket that is not open is dropped. */
  send(message: OutgoingMessage | SignalingMessage): void {
    if (this.ws === null || this.ws.readyState !== SOCKET_OPEN) {
      this.env.console.warn('[WS] Cannot send - not connected');
      return;
    }
    this.ws.send(JSON.stringify(message));
  }

  subscribe(handler: MessageHandler): () => void {
    this.handlers.add(handler);
    return () => {
      this.handlers.delete(handler);
    };
  }

  notifyHandlers(message: SignalingMessage): void {
    for (const handler of [...this.handlers]) {
      try {
        handler(message);
      } catch (error) {
        this.env.console.error('[WS] Handler error:', error);
      }
    }
  }

  doConnect(): void {
    if (this.ws !== null && (this.ws.readyState === SOCKET_CONNECTING || this.ws.readyState === SOCKET_OPEN)) {
      return;
    }
    let socket: SocketLike;
    try {
      socket = new this.env.WebSocket(this.serverUrl);
    } catch (error) {
      this.env.console.error('[WS] Connection failed:', error);
      this.scheduleReconnect();
      return;
    }
    this.ws = socket;
    socket.onopen = () => this.handleOpen(socket);
    socket.onmessage = (event) => this.handleMessage(socket, event);
    socket.onclose = (event) => this.handleClose(socket, event);
    socket.onerror = (event) => this.handleError(socket, event);
  }

  scheduleReconnect(): void {
    if (this.reconnectTimer !== null) {
      return;
    }
    const delay = RECONNECT_DELAYS_MS[Math.min(this.reconnectAttempt, RECONNECT_DELAYS_MS.length - 1)];
    this.env.console.log(`[WS] Reconnecting in ${delay}ms (attempt ${this.reconnectAttempt + 1})`);
    this.reconnectTimer = this.env.setTimeout(() => {
      this.reconnectTimer = null;
      this.reconnectAttempt += 1;
      this.doConnect();
    }, delay);
  }

  // Events of a socket that has since been replaced must not touch the state of the current one.
  private isCurrent(socket: SocketLike): boolean {
    return socket === this.ws;
  }

  private handleOpen(socket: SocketLike): void {
    if (!this.isCurrent(socket)) return;
    this.env.console.log('[WS] Connected to signaling server');
    this._isConnected = true;
    this.reconnectAttempt = 0;
    this.send({
      type: 'register',
      id: this.deviceId,
      hostname: registrationHostname(this.env.userAgent),
      platform: this.env.platform,
    });
    // The server need not confirm; the page treats a sent registration as done.
    this.notifyHandlers({ type: 'register_ok', id: this.deviceId, serverTime: this.env.now() });
  }

  private handleMessage(socket: SocketLike, event: MessageEvent): void {
    if (!this.isCurrent(socket)) return;
    let message: SignalingMessage;
    try {
      message = parseSignalingMessage(String(event.data));
    } catch (error) {
      this.env.console.error('[WS] Failed to parse message:', error);
      return;
    }
    this.env.console.log('[WS] Received:', message.type);
    this.notifyHandlers(message);
  }

  private handleClose(socket: SocketLike, event: CloseEvent): void {
    this.env.console.log('[WS] Disconnected:', event.code, event.reason);
    if (this.ws !== null && !this.isCurrent(socket)) return;
    this._isConnected = false;
    if (!this.isIntentionallyClosed) {
      this.scheduleReconnect();
    }
  }

  private handleError(socket: SocketLike, event: Event): void {
    this.env.console.error('[WS] Error:', event);
    if (this.ws !== null && !this.isCurrent(socket)) return;
    this._isConnected = false;
  }
}

export function browserSignalingEnvironment(): SignalingEnvironment {
  return {
    WebSocket: globalThis.WebSocket,
    setTimeout: (callback, ms) => globalThis.setTimeout(callback, ms),
    clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
    console: globalThis.console,
    location: globalThis.location,
    userAgent: globalThis.navigator.userAgent,
    platform: globalThis.navigator.platform,
    now: () => Date.now(),
  };
}

/** The page's one client; its server address is fixed when this module is first evaluated. */
export const signalingClient = new SignalingClient(browserSignalingEnvironment());
