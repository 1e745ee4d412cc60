import { Minus, Monitor, Square, X } from 'lucide-preact';
import { createWindowDragHandlers } from './windowDrag';

const dragHandlers = createWindowDragHandlers();

const WINDOW_BUTTON = 'btn-ghost !p-1.5 !rounded-lg hover:!bg-dark-800';

// The three window buttons are drawn but do nothing: the window is managed by the shell.
export function TitleBar() {
  return (
    <div
      data-drag-region
      class="flex h-10 shrink-0 items-center justify-between border-b border-dark-800/50 bg-dark-950 px-4"
      onMouseDown={dragHandlers.onMouseDown}
      onDblClick={dragHandlers.onDblClick}
    >
      <div data-drag-region class="flex items-center gap-2.5">
        <div class="flex h-6 w-6 items-center justify-center rounded-lg bg-gradient-to-br from-primary-500 to-primary-700">
          <Monitor size={14} class="text-white" />
        </div>
        <span data-drag-region class="text-sm font-semibold text-dark-200">
          Quorvane Lite
        </span>
        <span class="rounded bg-primary-600/20 px-1.5 py-0.5 text-[10px] font-medium text-primary-400">v0.1.0</span>
      </div>
      <div class="flex items-center gap-1">
        <button type="button" class={WINDOW_BUTTON} aria-label="최소화">
          <Minus size={14} />
        </button>
        <button type="button" class={WINDOW_BUTTON} aria-label="최대화">
          <Square size={12} />
        </button>
        <button type="button" class={`${WINDOW_BUTTON} hover:!bg-red-600/80 hover:!text-white`} aria-label="닫기">
          <X size={14} />
        </button>
      </div>
    </div>
  );
}
