import { fillRoundedRect, uniformRadii } from './roundedRect';

export const WINDOW_TITLE_BAR_HEIGHT = 32;

const FRAME_COLOR = '#1e293b';
const SEPARATOR_COLOR = '#334155';
const TITLE_COLOR = '#94a3b8';
const BUTTON_DOTS = [
  { dx: 16, color: '#ef4444' },
  { dx: 36, color: '#eab308' },
  { dx: 56, color: '#22c55e' },
] as const;

// Paints a desktop window's frame and title bar, then lets drawBody paint from y + 32 down.
export function drawWindowFrame(
  ctx: CanvasRenderingContext2D,
  x: number,
  y: number,
  width: number,
  height: number,
  title: string,
  drawBody: () => void,
): void {
  ctx.shadowColor = 'rgba(0,0,0,0.5)';
  ctx.shadowBlur = 20;
  ctx.shadowOffsetX = 0;
  ctx.shadowOffsetY = 4;
  fillRoundedRect(ctx, x, y, width, height, uniformRadii(8), FRAME_COLOR);

  ctx.shadowColor = 'transparent';
  ctx.shadowBlur = 0;
  ctx.shadowOffsetY = 0;

  fillRoundedRect(ctx, x, y, width, WINDOW_TITLE_BAR_HEIGHT, { topLeft: 8, topRight: 8, bottomRight: 0, bottomLeft: 0 }, FRAME_COLOR);

  ctx.fillStyle = SEPARATOR_COLOR;
  ctx.fillRect(x, y + WINDOW_TITLE_BAR_HEIGHT - 1, width, 1);

  for (const dot of BUTTON_DOTS) {
    ctx.beginPath();
    ctx.arc(x + dot.dx, y + 16, 5, 0, Math.PI * 2);
    ctx.fillStyle = dot.color;
    ctx.fill();
  }

  ctx.fillStyle = TITLE_COLOR;
  ctx.font = '12px system-ui';
  ctx.textAlign = 'center';
  ctx.fillText(title, x + width / 2, y + 20);

  drawBody();
}
