import { ChevronDown, Gauge } from 'lucide-preact';
import { useState } from 'preact/hooks';
import { useAppStore } from '../../state/appStore';
import { QUALITY_OPTIONS, qualityLabel } from './qualityOptions';

// Choosing only records the wish in the store; nothing else reads it yet.
export function QualityMenu() {
  const sessionQuality = useAppStore((state) => state.sessionQuality);
  const setSessionQuality = useAppStore((state) => state.setSessionQuality);
  const [open, setOpen] = useState(false);

  return (
    <div class="relative">
      <button
        type="button"
        data-testid="quality-button"
        aria-expanded={open}
        class="btn-ghost flex items-center gap-1.5 !px-3 !py-1.5 !rounded-lg text-xs"
        onClick={() => setOpen((isOpen) => !isOpen)}
      >
        <Gauge size={14} />
        <span>{qualityLabel(sessionQuality)}</span>
        <ChevronDown size={14} />
      </button>
      {open && (
        <div role="menu" class="absolute right-0 top-full z-20 mt-1 w-56 rounded-xl border border-dark-700 bg-dark-800 p-1.5 shadow-2xl animate-slide-down">
          {QUALITY_OPTIONS.map((option) => {
            const current = option.value === sessionQuality;
            return (
              <button
                key={option.value}
                type="button"
                role="menuitemradio"
                aria-checked={current}
                class={`flex w-full flex-col items-start rounded-lg px-3 py-2 text-left text-sm transition-colors ${
                  current ? 'bg-primary-600/20 text-primary-400' : 'text-dark-300 hover:bg-dark-700'
                }`}
                onClick={() => {
                  setSessionQuality(option.value);
                  setOpen(false);
                }}
              >
                <span class="font-medium">{option.label}</span>
                <span class="text-[10px] text-dark-400">{option.desc}</span>
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
