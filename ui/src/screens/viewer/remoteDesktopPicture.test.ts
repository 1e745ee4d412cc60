import { describe, expect, it } from 'vitest';
import { drawWindowFrame } from './drawWindowFrame';
import { drawRemoteDesktop, EDITOR_LINES, EXPLORER_ROWS, TERMINAL_LINES } from './remoteDesktopPicture';

/** Records text and filled rectangles with the style in force; jsdom has no 2D context of its own. */
function recordingContext() {
  const calls: Array<{ op: string; args: unknown[]; fillStyle: unknown; font: string; textAlign: string }> = [];
  const state = { fillStyle: '' as unknown, font: '', textAlign: 'start', shadowColor: '', shadowBlur: 0, shadowOffsetX: 0, shadowOffsetY: 0, strokeStyle: '', lineWidth: 1 };
  const record =
    (op: string) =>
    (...args: unknown[]) => {
      calls.push({ op, args, fillStyle: state.fillStyle, font: state.font, textAlign: state.textAlign });
      return op === 'createLinearGradient' ? { addColorStop: () => undefined } : undefined;
    };
  const ctx = new Proxy(state, {
    get: (target, key: string) => (key in target ? target[key as keyof typeof target] : record(key)),
    set: (target, key: string, value) => {
      (target as Record<string, unknown>)[key] = value;
      return true;
    },
  });
  return { ctx: ctx as unknown as CanvasRenderingContext2D, calls };
}

function fakeCanvas(ctx: CanvasRenderingContext2D | null) {
  return { width: 300, height: 150, getContext: () => ctx } as unknown as HTMLCanvasElement;
}

describe('drawWindowFrame', () => {
  it('draws the frame, then the title centred in the title bar, then the body', () => {
    const { ctx, calls } = recordingContext();
    const order: string[] = [];
    drawWindowFrame(ctx, 100, 50, 400, 300, 'Terminal', () => order.push('body'));
    const title = calls.find((call) => call.op === 'fillText');
    expect(title).toMatchObject({ args: ['Terminal', 300, 70], fillStyle: '#94a3b8', font: '12px system-ui', textAlign: 'center' });
    expect(calls.find((call) => call.op === 'fillRect')).toMatchObject({ args: [100, 81, 400, 1], fillStyle: '#334155' });
    expect(order).toEqual(['body']);
    expect(ctx.shadowBlur).toBe(0);
  });

  it('draws the three title-bar dots in red, yellow and green', () => {
    const { ctx, calls } = recordingContext();
    drawWindowFrame(ctx, 0, 0, 200, 100, 't', () => undefined);
    const dots = calls.filter((call) => call.op === 'arc').map((call) => call.args.slice(0, 3));
    expect(dots).toEqual([
      [16, 16, 5],
      [36, 16, 5],
      [56, 16, 5],
    ]);
    const fills = calls.filter((call) => call.op === 'fill').map((call) => call.fillStyle);
    expect(fills.slice(2)).toEqual(['#ef4444', '#eab308', '#22c55e']);
  });
});

describe('drawRemoteDesktop', () => {
  it('sizes the bitmap to 1920 by 1080 even without a drawing context', () => {
    const canvas = fakeCanvas(null);
    drawRemoteDesktop(canvas);
    expect([canvas.width, canvas.height]).toEqual([1920, 1080]);
  });

  it('puts every text on the baseline and colour of its role', () => {
    const { ctx, calls } = recordingContext();
    drawRemoteDesktop(fakeCanvas(ctx), () => 0.5);
    const texts = calls.filter((call) => call.op === 'fillText');
    const at = (text: string) => texts.find((call) => call.args[0] === text);
    expect(at('오후 3:42')).toMatchObject({ args: ['오후 3:42', 1908, 1064], textAlign: 'right', fillStyle: '#94a3b8' });
    expect(at('16')).toMatchObject({ args: ['16', 350, 116 + 22 * 15], fillStyle: '#585b70', textAlign: 'right' });
    expect(at(EDITOR_LINES[3].text)).toMatchObject({ args: [EDITOR_LINES[3].text, 362, 116 + 22 * 3], fillStyle: '#89b4fa' });
    expect(at('[INFO] Server started on :21116')).toMatchObject({ args: ['[INFO] Server started on :21116', 816, 536 + 20 * 6], fillStyle: '#94a3b8' });
    expect(at('█')).toMatchObject({ args: ['█', 816, 536 + 20 * 8], fillStyle: '#cdd6f4' });
    expect(at(`${EXPLORER_ROWS[0].icon}  Documents`)).toMatchObject({ args: [`${EXPLORER_ROWS[0].icon}  Documents`, 1124, 140] });
    expect(at('45.1 KB')).toMatchObject({ args: ['45.1 KB', 1580, 140 + 32 * 4], textAlign: 'right', fillStyle: '#585b70' });
    expect(at('2024-01-19')).toMatchObject({ args: ['2024-01-19', 1688, 140 + 32 * 4] });
    expect(EDITOR_LINES).toHaveLength(16);
    expect(TERMINAL_LINES).toHaveLength(9);
  });

  it('draws a hundred stars from the given random source', () => {
    const { ctx, calls } = recordingContext();
    let draws = 0;
    drawRemoteDesktop(fakeCanvas(ctx), () => {
      draws++;
      return 0.999;
    });
    const stars = calls.filter((call) => call.op === 'arc' && call.args[2] !== 5);
    expect(stars).toHaveLength(100);
    expect(draws).toBe(400);
    for (const star of stars) {
      const [x, y, radius] = star.args as number[];
      expect(x).toBeLessThan(1920);
      expect(y).toBeLessThan(800);
      expect(radius).toBeLessThan(1.5);
    }
  });
});
