import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { WebSocketServer, type WebSocket } from 'ws';

export const DIST_DIR = resolve(fileURLToPath(new URL('../../dist', import.meta.url)));

const CONTENT_TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

export interface PageServerOptions {
  /** Directory to serve; `ui/dist` unless given. */
  root?: string;
  /** Called for each WebSocket connection on `/ws`; without it `/ws` is not offered. */
  onSocket?: (socket: WebSocket, request: IncomingMessage) => void;
}

export interface PageServer {
  /** "http://127.0.0.1:PORT" */
  origin: string;
  port: number;
  /** "ws://127.0.0.1:PORT/ws", the address a page served from `origin` signals to. */
  socketUrl: string;
  close(): Promise<void>;
}

/** Maps a request path into root, or null when it would leave root. */
export function resolveInside(root: string, urlPath: string): string | null {
  let decoded: string;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  const candidate = normalize(join(root, decoded));
  return candidate === root || candidate.startsWith(root + sep) ? candidate : null;
}

async function isFile(path: string): Promise<boolean> {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

async function serveStatic(root: string, request: IncomingMessage, response: ServerResponse): Promise<void> {
  const urlPath = new URL(request.url ?? '/', 'http://127.0.0.1').pathname;
  const requested = resolveInside(root, urlPath);
  // Like the application's asset table: any path without a file gets the start page.
  const file = requested !== null && (await isFile(requested)) ? requested : join(root, 'index.html');
  response.writeHead(200, {
    'content-type': CONTENT_TYPES[extname(file)] ?? 'application/octet-stream',
    'cache-control': 'no-store',
  });
  createReadStream(file).pipe(response);
}

/** Serves the built page on 127.0.0.1 with a free port, plus an optional scripted `/ws` endpoint. */
export async function startPageServer(options: PageServerOptions = {}): Promise<PageServer> {
  const root = resolve(options.root ?? DIST_DIR);
  const server: Server = createServer((request, response) => {
    serveStatic(root, request, response).catch(() => {
      response.writeHead(500).end();
    });
  });

  const sockets = new WebSocketServer({ noServer: true });
  server.on('upgrade', (request, socket, head) => {
    const path = new URL(request.url ?? '/', 'http://127.0.0.1').pathname;
    if (options.onSocket === undefined || path !== '/ws') {
      socket.destroy();
      return;
    }
    sockets.handleUpgrade(request, socket, head, (ws) => options.onSocket?.(ws, request));
  });

  await new Promise<void>((done) => server.listen(0, '127.0.0.1', done));
  const port = (server.address() as AddressInfo).port;

  return {
    origin: `http://127.0.0.1:${port}`,
    port,
    socketUrl: `ws://127.0.0.1:${port}/ws`,
    close: async () => {
      for (const client of sockets.clients) {
        client.terminate();
      }
      await new Promise<void>((done) => sockets.close(() => done()));
      server.closeAllConnections();
      await new Promise<void>((done) => server.close(() => done()));
    },
  };
}
