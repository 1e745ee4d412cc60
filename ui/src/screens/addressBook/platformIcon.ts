import type { ComponentType } from 'preact';
import { Laptop, Monitor, Server, type LucideProps } from 'lucide-preact';

const PLATFORM_ICONS: Record<string, ComponentType<LucideProps>> = {
  Windows: Monitor,
  macOS: Laptop,
  Linux: Server,
};

export function platformIcon(platform: string): ComponentType<LucideProps> {
  return Object.hasOwn(PLATFORM_ICONS, platform) ? PLATFORM_ICONS[platform] : Monitor;
}
