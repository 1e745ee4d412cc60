export interface ToggleSwitchProps {
  enabled: boolean;
  onChange: (enabled: boolean) => void;
  label?: string;
}

// Controlled: the switch shows whatever `enabled` it is handed next, so a fixed switch stays put.
export function ToggleSwitch({ enabled, onChange, label }: ToggleSwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={enabled}
      aria-label={label}
      onClick={() => onChange(!enabled)}
      class={`relative h-6 w-11 shrink-0 rounded-full transition-colors duration-200 ${
        enabled ? 'bg-primary-600' : 'bg-dark-600'
      }`}
    >
      <span
        class={`absolute left-0 top-0.5 h-5 w-5 rounded-full bg-white shadow-md transition-transform duration-200 ${
          enabled ? 'translate-x-[22px]' : 'translate-x-0.5'
        }`}
      />
    </button>
  );
}
