import type { LucideIcon } from 'lucide-preact';
import type { ComponentChildren } from 'preact';

interface CardHeaderProps {
  tileClass: string;
  icon: LucideIcon;
  title: string;
  subtitle: string;
  children?: ComponentChildren;
}

// children go to the header's right end
export function CardHeader({ tileClass, icon: Icon, title, subtitle, children }: CardHeaderProps) {
  return (
    <div class="mb-5 flex items-center gap-3">
      <div class={`flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-gradient-to-br shadow-lg ${tileClass}`}>
        <Icon size={20} class="text-white" />
      </div>
      <div class="min-w-0 flex-1">
        <h2 class="text-lg font-bold text-white">{title}</h2>
        <p class="text-xs text-dark-400">{subtitle}</p>
      </div>
      {children}
    </div>
  );
}
