import { GROUP_FILTERS } from './sampleDevices';

export function GroupFilterChips({ selected, onSelect }: { selected: string; onSelect: (group: string) => void }) {
  return (
    <>
      {GROUP_FILTERS.map((group) => {
        const current = group === selected;
        const stateClass = current
          ? 'border-primary-500/30 bg-primary-600/20 text-primary-400'
          : 'border-dark-700 bg-dark-800 text-dark-400 hover:text-dark-200';
        return (
          <button
            key={group}
            type="button"
            aria-pressed={current}
            onClick={() => onSelect(group)}
            class={`rounded-full border px-4 py-1.5 text-xs font-medium transition-colors ${stateClass}`}
          >
            {group}
          </button>
        );
      })}
    </>
  );
}
