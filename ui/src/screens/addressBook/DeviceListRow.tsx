import { Clock, Pencil, Star, StarOff } from 'lucide-preact';
import type { Device } from './sampleDevices';
import { FavoriteStarMark, PlatformTile, StatusDot } from './DeviceParts';

export interface DeviceViewProps {
  device: Device;
  favorite: boolean;
  onToggleFavorite: () => void;
}

export function DeviceListRow({ device, favorite, onToggleFavorite }: DeviceViewProps) {
  return (
    <li
      aria-label={device.name}
      class="glass group flex cursor-pointer items-center gap-3 rounded-xl p-3 transition-all hover:border-primary-500/20"
    >
      <PlatformTile platform={device.platform} />
      <div class="min-w-0 flex-1">
        <div class="flex items-center gap-2">
          <span class="truncate text-sm font-medium text-white">{device.name}</span>
          <StatusDot online={device.online} />
          {favorite && <FavoriteStarMark size={12} />}
          <span class="shrink-0 rounded border border-dark-700/50 bg-dark-800 px-1.5 py-0.5 text-[10px] text-dark-400">
            {device.group}
          </span>
        </div>
        <div class="mt-0.5 flex items-center gap-1.5 text-[11px] text-dark-400">
          <span class="font-mono">{device.id}</span>
          <span>·</span>
          <span>{device.platform}</span>
          <span>·</span>
          <Clock size={12} />
          <span>{device.lastSeen}</span>
        </div>
      </div>
      <div class="flex shrink-0 items-center gap-1 opacity-0 transition-opacity group-hover:opacity-100">
        <button
          type="button"
          class="btn-ghost !p-2"
          aria-label="즐겨찾기 전환"
          aria-pressed={favorite}
          onClick={onToggleFavorite}
        >
          {favorite ? <Star size={16} class="fill-amber-400 text-amber-400" /> : <StarOff size={16} />}
        </button>
        {/* Editing and connecting from the address book are not wired yet. */}
        <button type="button" class="btn-ghost !p-2" aria-label="편집">
          <Pencil size={16} />
        </button>
        <button type="button" class="btn-primary !px-3 !py-1.5 text-xs">
          접속
        </button>
      </div>
    </li>
  );
}
