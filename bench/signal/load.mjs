// Load run: many clients on loopback register, pair up and chat; reports
// messages relayed per second and relay latency percentiles for each server,
// and each figure as a ratio to the Node `ws` baseline measured in the same run.
//
//   node bench/signal/load.mjs [--server build/server/quorvane-signal]
//        [--clients 1000,5000] [--seconds 5] [--threads 1,2]
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import readline from 'node:readline';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '../..');
const require = createRequire(path.join(root, 'ui/package.json'));
const WebSocket = require('ws');

function option(name, fallback) {
  const i = process.argv.indexOf(`--${name}`);
  return i > 0 ? process.argv[i + 1] : fallback;
}
const serverPath = option('server', path.join(root, process.env.QUORVANE_BUILD_DIR ?? 'build', 'server/quorvane-signal'));
const clientCounts = option('clients', '1000,5000').split(',').map(Number);
const seconds = Number(option('seconds', '5'));
const threadCounts = option('threads', '1,2').split(',').map(Number);

function startServer(command, args) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    child.on('error', reject);
    readline.createInterface({ input: child.stdout }).once('line', (line) => {
      const port = Number(/:(\d+)$/.exec(line)?.[1]);
      port ? resolve({ child, port }) : reject(new Error(`unexpected first line: ${line}`));
    });
  });
}

function open(port, id) {
  return new Promise((resolve, reject) => {
    const ws = new WebSocket(`ws://127.0.0.1:${port}/`);
    ws.once('open', () => {
      // Register is not answered; the answer to a probe shows it was handled.
      ws.send(JSON.stringify({ type: 'register', id, hostname: 'bench', platform: 'bench' }));
      ws.once('message', () => resolve(ws));
      ws.send(JSON.stringify({ type: 'probe' }));
    });
    ws.once('error', reject);
  });
}

async function openAll(port, count) {
  const clients = [];
  for (let i = 0; i < count; i += 200) {
    const batch = [];
    for (let j = i; j < Math.min(count, i + 200); ++j) batch.push(open(port, String(100000000 + j)));
    clients.push(...(await Promise.all(batch)));
  }
  return clients;
}

function nextMessage(ws, type) {
  return new Promise((resolve) => {
    const onMessage = (data) => {
      const m = JSON.parse(data);
      if (m.type === type) { ws.off('message', onMessage); resolve(m); }
    };
    ws.on('message', onMessage);
  });
}

async function pairAll(clients) {
  const pairs = [];
  for (let i = 0; i + 1 < clients.length; i += 2) pairs.push([clients[i], clients[i + 1], 100000000 + i]);
  await Promise.all(pairs.map(async ([a, b, n]) => {
    const incoming = nextMessage(b, 'incoming_connection');
    const accepted = nextMessage(a, 'connect_accepted');
    a.send(JSON.stringify({ type: 'connect_request', fromId: String(n), toId: String(n + 1) }));
    const m = await incoming;
    b.send(JSON.stringify({ type: 'connect_response', sessionId: m.sessionId, accepted: true }));
    await accepted;
  }));
  return pairs;
}

// Each pair keeps one chat line in flight, bouncing it back and forth.
async function chat(pairs) {
  const latencies = [];
  let relayed = 0;
  let measuring = true;
  const started = process.hrtime.bigint();
  const sendLine = (ws, targetId) =>
    ws.send(JSON.stringify({ type: 'chat_message', targetId, text: String(process.hrtime.bigint()),
      timestamp: '2026-01-01T00:00:00.000Z' }));
  for (const [a, b, n] of pairs) {
    for (const self of [a, b]) {
      self.on('message', (data) => {
        const m = JSON.parse(data);
        if (m.type !== 'chat_message' || !measuring) return;
        latencies.push(Number(process.hrtime.bigint() - BigInt(m.text)) / 1e6);
        ++relayed;
        sendLine(self, m.fromId);
      });
    }
    sendLine(a, String(n + 1));
  }
  await new Promise((r) => setTimeout(r, seconds * 1000));
  measuring = false;
  const elapsed = Number(process.hrtime.bigint() - started) / 1e9;
  latencies.sort((x, y) => x - y);
  const at = (q) => latencies[Math.min(latencies.length - 1, Math.floor(q * latencies.length))] ?? NaN;
  return { perSecond: relayed / elapsed, p50: at(0.5), p99: at(0.99) };
}

async function measure(name, command, args, clients) {
  const { child, port } = await startServer(command, args);
  console.error(`${name}: ${clients} clients`);
  try {
    const sockets = await openAll(port, clients);
    const pairs = await pairAll(sockets);
    const result = await chat(pairs);
    for (const ws of sockets) ws.terminate();
    return { name, clients, ...result };
  } finally {
    child.kill('SIGTERM');
  }
}

const rows = [];
for (const clients of clientCounts) {
  const baseline = await measure('node ws relay', process.execPath, [path.join(here, 'minimal_relay.mjs'), '0'], clients);
  rows.push({ ...baseline, baseline });
  for (const threads of threadCounts) {
    const r = await measure(`quorvane-signal --threads ${threads}`, serverPath,
      ['--listen', '127.0.0.1:0', '--threads', String(threads), '--max-connections', '20000',
       '--max-messages-per-second', '1000000'], clients);
    rows.push({ ...r, baseline });
  }
}

const fmt = (x, digits = 1) => x.toFixed(digits);
console.log(`\n${seconds} s of chat per row; one chat line in flight per pair; ratios against the node ws relay of the same client count\n`);
console.log('server                         clients   msgs/s   x base   p50 ms   p99 ms  p99/base');
for (const r of rows) {
  console.log(`${r.name.padEnd(30)} ${String(r.clients).padStart(7)} ${fmt(r.perSecond, 0).padStart(8)} ${fmt(r.perSecond / r.baseline.perSecond, 2).padStart(8)} ` +
    `${fmt(r.p50, 2).padStart(8)} ${fmt(r.p99, 2).padStart(8)} ${fmt(r.p99 / r.baseline.p99, 2).padStart(9)}`);
}
process.exit(0);
