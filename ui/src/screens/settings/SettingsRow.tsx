import type { ComponentChildren, ComponentType } from 'preact';
import { useId } from 'preact/hooks';
import type { LucideProps } from 'lucide-preact';

export interface SettingsRowProps {
  icon: ComponentType<LucideProps>;
  title: string;
  description?: string;
  children?: ComponentChildren;
}

export function SettingsRow({ icon: Icon, title, description, children }: SettingsRowProps) {
  const titleId = useId();
  return (
    <div
      role="group"
      aria-labelledby={titleId}
      class="flex items-center justify-between gap-4 border-b border-dark-800/50 py-4 last:border-b-0"
    >
      <div class="flex min-w-0 items-center gap-3">
        <div class="flex h-9 w-9 shrink-0 items-center justify-center rounded-xl bg-dark-800">
          <Icon size={16} class="text-dark-300" />
        </div>
        <div class="min-w-0">
          <p id={titleId} class="text-sm font-medium text-white">
            {title}
          </p>
          {description !== undefined && <p class="mt-0.5 text-xs text-dark-400">{description}</p>}
        </div>
      </div>
      <div class="flex shrink-0 items-center gap-2">{children}</div>
    </div>
  );
}

// Shared look of the selects and text boxes inside rows; each caller adds its width.
export const ROW_FIELD_CLASS = 'input-field !rounded-lg !py-2 !text-sm';
