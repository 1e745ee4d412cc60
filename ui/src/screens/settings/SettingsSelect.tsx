import { ChevronDown } from 'lucide-preact';
import { ROW_FIELD_CLASS } from './SettingsRow';

export interface SettingsSelectProps<V extends string> {
  label: string;
  value: V;
  options: readonly { value: V; label: string }[];
  onChange: (value: V) => void;
}

// The web view draws native selects in the light desktop theme; drawing our own
// keeps the field dark and its text legible, with a chevron in place of the native arrow.
export function SettingsSelect<V extends string>({ label, value, options, onChange }: SettingsSelectProps<V>) {
  return (
    <div class="relative">
      <select
        aria-label={label}
        class={`${ROW_FIELD_CLASS} !w-32 cursor-pointer appearance-none pr-8 [color-scheme:dark]`}
        value={value}
        onChange={(event) => onChange(event.currentTarget.value as V)}
      >
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
      <ChevronDown size={14} class="pointer-events-none absolute right-3 top-1/2 -translate-y-1/2 text-dark-400" />
    </div>
  );
}
