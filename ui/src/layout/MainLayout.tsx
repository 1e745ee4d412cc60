import type { ComponentChildren } from 'preact';

// Placeholder until the title bar and sidebar are built.
export function MainLayout({ children }: { children?: ComponentChildren }) {
  return <div class="flex h-screen w-screen flex-col">{children}</div>;
}
