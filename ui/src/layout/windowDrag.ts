// The window shell exposes one message handler; a plain browser has none and every call is a no-op.
export interface WindowBridge {
  postMessage(message: { cmd: string; payload: Record<string, never> }): unknown;
}

export const DRAG_REGION_ATTRIBUTE = 'data-drag-region';
export const START_DRAGGING = 'plugin:window|start_dragging';
export const TOGGLE_MAXIMIZE = 'plugin:window|toggle_maximize';

interface ShellWindow {
  webkit?: { messageHandlers?: { quorvane?: WindowBridge } };
}

export function findWindowBridge(win: unknown = globalThis): WindowBridge | undefined {
  return (win as ShellWindow).webkit?.messageHandlers?.quorvane;
}

// Only the marked element itself counts: a press on a child (logo tile, badge, button) bubbles up
// through a marked ancestor but must not move the window.
function targetIsDragRegion(event: MouseEvent): boolean {
  const target = event.target as Element | null;
  return typeof target?.hasAttribute === 'function' && target.hasAttribute(DRAG_REGION_ATTRIBUTE);
}

// The shell answers with a promise and refuses, for instance, a move once the button is already up;
// a window that does not move needs no message, but the refusal must not surface as an unhandled rejection.
function post(bridge: WindowBridge | undefined, cmd: string): void {
  const reply = bridge?.postMessage({ cmd, payload: {} });
  if (reply instanceof Promise) reply.catch(() => undefined);
}

export function createWindowDragHandlers(bridge: () => WindowBridge | undefined = () => findWindowBridge()) {
  return {
    onMouseDown(event: MouseEvent) {
      if (event.button !== 0 || !targetIsDragRegion(event)) return;
      post(bridge(), START_DRAGGING);
    },
    onDblClick(event: MouseEvent) {
      if (!targetIsDragRegion(event)) return;
      post(bridge(), TOGGLE_MAXIMIZE);
    },
  };
}
