import { Grid3x3, List } from 'lucide-preact';

export type ViewMode = 'list' | 'grid';

export function ViewModeSwitch({ mode, onChange }: { mode: ViewMode; onChange: (mode: ViewMode) => void }) {
  const buttonClass = (current: boolean) =>
    `rounded-lg p-2 transition-colors ${current ? 'bg-dark-700 text-white' : 'text-dark-400'}`;
  return (
    <div class="flex shrink-0 items-center rounded-xl bg-dark-800 p-1">
      <button
        type="button"
        class={buttonClass(mode === 'list')}
        aria-label="목록 보기"
        aria-pressed={mode === 'list'}
        onClick={() => onChange('list')}
      >
        <List size={16} />
      </button>
      <button
        type="button"
        class={buttonClass(mode === 'grid')}
        aria-label="격자 보기"
        aria-pressed={mode === 'grid'}
        onClick={() => onChange('grid')}
      >
        <Grid3x3 size={16} />
      </button>
    </div>
  );
}
