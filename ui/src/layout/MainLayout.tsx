import type { ComponentChildren } from 'preact';
import { Sidebar } from './Sidebar';
import { TitleBar } from './TitleBar';

export function MainLayout({ children }: { children?: ComponentChildren }) {
  return (
    <div class="flex h-screen flex-col bg-dark-950">
      <TitleBar />
      <div class="flex flex-1 overflow-hidden">
        <Sidebar />
        <main class="flex-1 overflow-y-auto p-6">{children}</main>
      </div>
    </div>
  );
}
