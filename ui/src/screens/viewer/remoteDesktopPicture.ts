import { drawWindowFrame } from './drawWindowFrame';
import { fillRoundedRect, uniformRadii } from './roundedRect';

export const PICTURE_WIDTH = 1920;
export const PICTURE_HEIGHT = 1080;

interface ColoredLine {
  text: string;
  color?: string;
}

const KEYWORD = '#cba6f7';
const TYPE = '#89b4fa';
const FIELD = '#f5c2e7';
const SIGNATURE = '#a6e3a1';
const VALUE = '#fab387';
const PLAIN = '#cdd6f4';

export const EDITOR_TITLE = 'capture_engine.cpp — 코드 편집기';

export const EDITOR_LINES: readonly ColoredLine[] = [
  { text: '#include <cstdint>', color: KEYWORD },
  { text: '#include "frame_queue.h"', color: KEYWORD },
  { text: '' },
  { text: 'struct CaptureEngine {', color: TYPE },
  { text: '    std::uint32_t width;', color: FIELD },
  { text: '    std::uint32_t height;', color: FIELD },
  { text: '    std::uint32_t frame_rate;', color: FIELD },
  { text: '    FrameQueue::Sender frames;', color: FIELD },
  { text: '};', color: TYPE },
  { text: '' },
  { text: 'namespace capture {', color: TYPE },
  { text: 'CaptureEngine make_engine(FrameQueue::Sender frames) {', color: SIGNATURE },
  { text: '    log_info("capture engine initialised");', color: VALUE },
  { text: '    return CaptureEngine{', color: PLAIN },
  { text: '        .width = 1920,', color: VALUE },
  { text: '        .height = 1080,', color: VALUE },
];

const BUILD_OK = '#a6e3a1';
const PROGRESS = '#89b4fa';
const LOG = '#94a3b8';

export const TERMINAL_LINES: readonly ColoredLine[] = [
  { text: '$ cmake --build build --config Release', color: BUILD_OK },
  { text: '   Compiling quorvane-lite v0.1.0', color: PROGRESS },
  { text: '   Compiling quorvane-capture v0.1.0', color: PROGRESS },
  { text: '   Compiling quorvane-codec v0.1.0', color: PROGRESS },
  { text: '    Finished release build in 41.7s', color: BUILD_OK },
  { text: '$ ./build/quorvane-lite', color: BUILD_OK },
  { text: '[INFO] Server started on :21116', color: LOG },
  { text: '[INFO] Listening for connections...', color: LOG },
  { text: '█', color: PLAIN },
];

export interface ExplorerRow {
  icon: string;
  name: string;
  size: string;
  date: string;
}

export const EXPLORER_ROWS: readonly ExplorerRow[] = [
  { icon: '📁', name: 'Documents', size: '', date: '2024-01-15' },
  { icon: '📁', name: 'Downloads', size: '', date: '2024-01-20' },
  { icon: '📝', name: 'meeting-notes.txt', size: '2.4 KB', date: '2024-01-18' },
  { icon: '📄', name: 'capture_engine.cpp', size: '15.2 KB', date: '2024-01-20' },
  { icon: '🖼️', name: 'screenshot.png', size: '45.1 KB', date: '2024-01-19' },
];
export const HIGHLIGHTED_EXPLORER_ROW = 3;

const POINTER: readonly [number, number][] = [
  [600, 300],
  [600, 318],
  [607, 313],
  [612, 322],
  [615, 320],
  [610, 312],
  [618, 312],
];

export type RandomSource = () => number;

function drawSky(ctx: CanvasRenderingContext2D): void {
  const sky = ctx.createLinearGradient(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
  sky.addColorStop(0, '#0c1929');
  sky.addColorStop(0.5, '#1a1a3e');
  sky.addColorStop(1, '#0d2137');
  ctx.fillStyle = sky;
  ctx.fillRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT);
}

function drawStars(ctx: CanvasRenderingContext2D, random: RandomSource): void {
  for (let i = 0; i < 100; i++) {
    const opacity = 0.1 + random() * 0.3;
    const x = random() * PICTURE_WIDTH;
    const y = random() * 800;
    const radius = random() * 1.5;
    ctx.fillStyle = `rgba(255,255,255,${opacity})`;
    ctx.beginPath();
    ctx.arc(x, y, radius, 0, Math.PI * 2);
    ctx.fill();
  }
}

function drawTaskBar(ctx: CanvasRenderingContext2D): void {
  ctx.fillStyle = '#0f172a';
  ctx.fillRect(0, 1040, PICTURE_WIDTH, 40);
  ctx.fillStyle = '#1e293b';
  ctx.fillRect(0, 1040, PICTURE_WIDTH, 1);
  for (const centreX of [60, 110, 160, 210, 260]) {
    fillRoundedRect(ctx, centreX - 16, 1048, 32, 24, uniformRadii(4), '#334155');
  }
  fillRoundedRect(ctx, 8, 1048, 36, 24, uniformRadii(4), '#3b82f6');

  ctx.fillStyle = '#94a3b8';
  ctx.font = '12px system-ui';
  ctx.textAlign = 'right';
  ctx.fillText('오후 3:42', 1908, 1064);
}

function drawEditor(ctx: CanvasRenderingContext2D): void {
  drawWindowFrame(ctx, 120, 60, 900, 600, EDITOR_TITLE, () => {
    ctx.fillStyle = '#1e1e2e';
    ctx.fillRect(120, 92, 900, 568);
    ctx.fillStyle = '#181825';
    ctx.fillRect(120, 92, 200, 568);
    ctx.font = "13px 'Cascadia Code', monospace";
    EDITOR_LINES.forEach((line, i) => {
      const baseline = 116 + 22 * i;
      ctx.fillStyle = '#585b70';
      ctx.textAlign = 'right';
      ctx.fillText(String(i + 1), 350, baseline);
      ctx.fillStyle = line.color ?? PLAIN;
      ctx.textAlign = 'left';
      ctx.fillText(line.text, 362, baseline);
    });
  });
}

function drawTerminal(ctx: CanvasRenderingContext2D): void {
  drawWindowFrame(ctx, 800, 480, 700, 340, 'Terminal', () => {
    ctx.fillStyle = '#0f0f1a';
    ctx.fillRect(800, 512, 700, 308);
    ctx.font = "12px 'Cascadia Code', monospace";
    ctx.textAlign = 'left';
    TERMINAL_LINES.forEach((line, i) => {
      ctx.fillStyle = line.color ?? PLAIN;
      ctx.fillText(line.text, 816, 536 + 20 * i);
    });
  });
}

function drawExplorer(ctx: CanvasRenderingContext2D): void {
  drawWindowFrame(ctx, 1100, 80, 600, 350, '파일 탐색기', () => {
    ctx.fillStyle = '#1a1b2e';
    ctx.fillRect(1100, 112, 600, 318);
    ctx.font = '12px system-ui';
    EXPLORER_ROWS.forEach((row, i) => {
      const baseline = 140 + 32 * i;
      if (i === HIGHLIGHTED_EXPLORER_ROW) {
        ctx.fillStyle = 'rgba(59,130,246,0.15)';
        ctx.fillRect(1108, baseline - 16, 584, 28);
      }
      ctx.fillStyle = '#cdd6f4';
      ctx.textAlign = 'left';
      ctx.fillText(`${row.icon}  ${row.name}`, 1124, baseline);
      ctx.fillStyle = '#585b70';
      ctx.textAlign = 'right';
      ctx.fillText(row.size, 1580, baseline);
      ctx.fillText(row.date, 1688, baseline);
    });
  });
}

function drawPointer(ctx: CanvasRenderingContext2D): void {
  ctx.beginPath();
  ctx.moveTo(POINTER[0][0], POINTER[0][1]);
  for (const [x, y] of POINTER.slice(1)) ctx.lineTo(x, y);
  ctx.closePath();
  ctx.fillStyle = '#ffffff';
  ctx.fill();
  ctx.strokeStyle = '#000000';
  ctx.lineWidth = 1;
  ctx.stroke();
}

// The stand-in for the peer's screen: no remote picture is transferred, so the viewer shows this desktop.
export function drawRemoteDesktop(canvas: HTMLCanvasElement, random: RandomSource = Math.random): void {
  canvas.width = PICTURE_WIDTH;
  canvas.height = PICTURE_HEIGHT;
  const ctx = canvas.getContext('2d');
  if (!ctx) return;
  drawSky(ctx);
  drawStars(ctx, random);
  drawTaskBar(ctx);
  drawEditor(ctx);
  drawTerminal(ctx);
  drawExplorer(ctx);
  drawPointer(ctx);
}
