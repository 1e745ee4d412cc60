// The baseline: the smallest relay of the same protocol written the common
// way with Node's `ws`, without input checks or limits. Only for load runs.
import { createRequire } from 'node:module';
import { randomUUID } from 'node:crypto';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../ui/package.json'));
const { WebSocketServer } = require('ws');

const port = Number(process.argv[2] ?? 0);
const wss = new WebSocketServer({ host: '127.0.0.1', port, maxPayload: 64 * 1024 });
const byId = new Map();
const pending = new Map();
const sessions = new Map();

const send = (socket, message) => socket?.send(JSON.stringify(message));

wss.on('connection', (socket, request) => {
  socket.on('message', (data) => {
    let m;
    try { m = JSON.parse(data); } catch { return send(socket, { type: 'error', message: 'bad json' }); }
    switch (m.type) {
      case 'register':
        socket.id = m.id; socket.info = { hostname: m.hostname, platform: m.platform };
        byId.set(m.id, socket);
        break;
      case 'connect_request': {
        const target = byId.get(m.toId);
        if (!target) return send(socket, { type: 'connect_error', error: 'offline' });
        const sessionId = randomUUID();
        pending.set(sessionId, { from: socket, to: target });
        send(socket, { type: 'connect_pending', toId: m.toId });
        send(target, { type: 'incoming_connection', sessionId, fromId: socket.id,
          fromInfo: { ...socket.info, ip: request.socket.remoteAddress } });
        break;
      }
      case 'connect_response': {
        const p = pending.get(m.sessionId);
        if (!p) return;
        pending.delete(m.sessionId);
        if (!m.accepted) return send(p.from, { type: 'connect_rejected', sessionId: m.sessionId });
        sessions.set(m.sessionId, p);
        send(p.from, { type: 'connect_accepted', sessionId: m.sessionId, peerId: p.to.id, peerInfo: p.to.info });
        send(p.to, { type: 'connect_established', sessionId: m.sessionId, peerId: p.from.id, peerInfo: p.from.info });
        break;
      }
      case 'chat_message':
        send(byId.get(m.targetId), { type: 'chat_message', fromId: socket.id, targetId: m.targetId,
          text: m.text, timestamp: m.timestamp });
        break;
      default:
        send(socket, { type: 'error', message: 'Unknown message type' });
    }
  });
  socket.on('close', () => { if (byId.get(socket.id) === socket) byId.delete(socket.id); });
});

wss.on('listening', () => {
  console.log(`listening on http://127.0.0.1:${wss.address().port}`);
});
