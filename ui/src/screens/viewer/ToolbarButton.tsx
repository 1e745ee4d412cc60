import type { LucideIcon } from 'lucide-preact';

export interface ToolbarButtonProps {
  icon: LucideIcon;
  label: string;
  active?: boolean;
  onClick: () => void;
}

export function ToolbarButton({ icon: Icon, label, active = false, onClick }: ToolbarButtonProps) {
  return (
    <button
      type="button"
      title={label}
      aria-pressed={active}
      class={`btn-ghost group relative !p-2 !rounded-lg ${active ? 'text-primary-400' : 'text-dark-400'}`}
      onClick={onClick}
    >
      <Icon size={16} />
      <span class="tooltip -bottom-8 left-1/2 -translate-x-1/2 whitespace-nowrap">{label}</span>
    </button>
  );
}
