import { describe, expect, it, vi } from 'vitest';
import { createWindowDragHandlers, findWindowBridge, START_DRAGGING, TOGGLE_MAXIMIZE } from './windowDrag';

function element(marked: boolean): HTMLElement {
  const node = document.createElement('div');
  if (marked) node.setAttribute('data-drag-region', '');
  return node;
}

function mouse(type: string, target: HTMLElement, button = 0): MouseEvent {
  const event = new MouseEvent(type, { button, bubbles: true });
  Object.defineProperty(event, 'target', { value: target });
  return event;
}

describe('window dragging from the title bar', () => {
  it.each([
    { case: 'a left press on a marked element starts a move', marked: true, button: 0, expected: [START_DRAGGING] },
    { case: 'a right press on a marked element does nothing', marked: true, button: 2, expected: [] },
    { case: 'a left press on an unmarked element does nothing', marked: false, button: 0, expected: [] },
  ])('$case', ({ marked, button, expected }) => {
    const postMessage = vi.fn();
    const handlers = createWindowDragHandlers(() => ({ postMessage }));
    handlers.onMouseDown(mouse('mousedown', element(marked), button));
    expect(postMessage.mock.calls.map(([message]) => message.cmd)).toEqual(expected);
  });

  it.each([
    { marked: true, expected: [TOGGLE_MAXIMIZE] },
    { marked: false, expected: [] },
  ])('a double click toggles maximisation only on a marked element (marked: $marked)', ({ marked, expected }) => {
    const postMessage = vi.fn();
    createWindowDragHandlers(() => ({ postMessage })).onDblClick(mouse('dblclick', element(marked)));
    expect(postMessage.mock.calls.map(([message]) => message.cmd)).toEqual(expected);
  });

  it('sends the command with an empty payload', () => {
    const postMessage = vi.fn();
    createWindowDragHandlers(() => ({ postMessage })).onMouseDown(mouse('mousedown', element(true)));
    expect(postMessage).toHaveBeenCalledWith({ cmd: 'plugin:window|start_dragging', payload: {} });
  });

  it('swallows a refusal from the shell', async () => {
    const postMessage = vi.fn().mockReturnValue(Promise.reject(new Error('no mouse button is pressed on the window')));
    createWindowDragHandlers(() => ({ postMessage })).onMouseDown(mouse('mousedown', element(true)));
    // A leaked rejection would fail the run; give it the microtask turn it needs to surface.
    await Promise.resolve();
    expect(postMessage).toHaveBeenCalledTimes(1);
  });

  it('does nothing in a plain browser without the shell bridge', () => {
    expect(findWindowBridge({})).toBeUndefined();
    expect(() => createWindowDragHandlers(() => findWindowBridge({})).onMouseDown(mouse('mousedown', element(true)))).not.toThrow();
  });
});
