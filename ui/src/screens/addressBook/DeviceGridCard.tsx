import { Clock, Star, StarOff, Tag } from 'lucide-preact';
import { PlatformTile, StatusDot } from './DeviceParts';
import type { DeviceViewProps } from './DeviceListRow';

export function DeviceGridCard({ device, favorite, onToggleFavorite }: DeviceViewProps) {
  return (
    <li aria-label={device.name} class="card group cursor-pointer p-4 transition-all hover:border-primary-500/30">
      <div class="mb-3 flex items-start justify-between">
        <PlatformTile platform={device.platform} />
        <div class="flex items-center gap-2">
          <StatusDot online={device.online} />
          <button
            type="button"
            class={`btn-ghost !rounded-md !p-1 ${favorite ? '' : 'opacity-0 group-hover:opacity-100'}`}
            aria-label="즐겨찾기 전환"
            aria-pressed={favorite}
            onClick={onToggleFavorite}
          >
            {favorite ? (
              <Star size={14} class="fill-amber-400 text-amber-400" />
            ) : (
              <StarOff size={14} class="text-dark-500" />
            )}
          </button>
        </div>
      </div>
      <p class="truncate text-sm font-medium text-white">{device.name}</p>
      <p class="font-mono text-[11px] text-dark-400">{device.id}</p>
      <div class="mt-2 flex items-center gap-1 text-[10px] text-dark-500">
        <Tag size={12} />
        <span>{device.group}</span>
        <span>·</span>
        <Clock size={12} />
        <span>{device.lastSeen}</span>
      </div>
      {/* Connecting from the address book is not wired yet. */}
      <button type="button" class="btn-primary mt-3 w-full !py-1.5 text-xs opacity-0 group-hover:opacity-100">
        접속
      </button>
    </li>
  );
}
