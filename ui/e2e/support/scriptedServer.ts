import type { WebSocket } from 'ws';
import type { KnownIncomingMessage, OutgoingType } from '../../src/signaling/messages';

type Frame = { type: string } & Record<string, unknown>;

/** One page connection as the test sees it: what the page sent, and a way to answer. */
export class ScriptedConnection {
  readonly received: Frame[] = [];
  private waiters: Array<{ type: string; resolve: (frame: Frame) => void }> = [];

  constructor(readonly socket: WebSocket) {
    socket.on('message', (data) => {
      const frame = JSON.parse(String(data)) as Frame;
      this.received.push(frame);
      this.waiters = this.waiters.filter((waiter) => {
        if (waiter.type !== frame.type) return true;
        waiter.resolve(frame);
        return false;
      });
    });
  }

  /** The first frame of this type the page sent, now or later. */
  nextOfType(type: OutgoingType): Promise<Frame> {
    const seen = this.received.find((frame) => frame.type === type);
    if (seen !== undefined) return Promise.resolve(seen);
    return new Promise((resolve) => this.waiters.push({ type, resolve }));
  }

  receivedOfType(type: OutgoingType): Frame[] {
    return this.received.filter((frame) => frame.type === type);
  }

  /** Sends a message of the protocol; anything else goes through `sendRaw`. */
  send(message: KnownIncomingMessage): void {
    this.sendRaw(message);
  }

  sendRaw(message: unknown): void {
    this.socket.send(JSON.stringify(message));
  }
}

/** Collects the page connections of a page server's `/ws` endpoint in arrival order. */
export class ScriptedServer {
  readonly connections: ScriptedConnection[] = [];
  private waiting: Array<(connection: ScriptedConnection) => void> = [];

  readonly onSocket = (socket: WebSocket): void => {
    const connection = new ScriptedConnection(socket);
    this.connections.push(connection);
    const waiter = this.waiting.shift();
    waiter?.(connection);
  };

  /** The connection with this index (0 for the first), once the page has opened it. */
  connection(index = 0): Promise<ScriptedConnection> {
    const existing = this.connections[index];
    if (existing !== undefined) return Promise.resolve(existing);
    return new Promise((resolve) => {
      const check = (connection: ScriptedConnection) => {
        if (this.connections.indexOf(connection) === index) resolve(connection);
        else this.waiting.push(check);
      };
      this.waiting.push(check);
    });
  }
}
