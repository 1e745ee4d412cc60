import { Star } from 'lucide-preact';
import { platformIcon } from './platformIcon';

export function PlatformTile({ platform }: { platform: string }) {
  const Icon = platformIcon(platform);
  return (
    <div class="flex h-10 w-10 shrink-0 items-center justify-center rounded-xl bg-dark-800">
      <Icon size={20} class="text-dark-300" />
    </div>
  );
}

export function StatusDot({ online }: { online: boolean }) {
  return <span class={`shrink-0 ${online ? 'status-online' : 'status-offline'}`} aria-label={online ? '온라인' : '오프라인'} role="img" />;
}

export function FavoriteStarMark({ size }: { size: number }) {
  return <Star size={size} class="shrink-0 fill-amber-400 text-amber-400" role="img" aria-label="즐겨찾기" />;
}
