import { BookUser, Clock, Laptop, Monitor, Server, Star, StarOff } from 'lucide-preact';
import { useLocation } from 'wouter-preact';
import { useAppStore } from '../../state/appStore';
import { CardHeader } from './CardHeader';

const PLATFORM_ICONS = { Windows: Monitor, macOS: Laptop, Linux: Server } as const;

export function platformIcon(platform: string) {
  return PLATFORM_ICONS[platform as keyof typeof PLATFORM_ICONS] ?? Monitor;
}

export function RecentDevicesCard() {
  const peers = useAppStore((state) => state.peers);
  const setRemoteId = useAppStore((state) => state.setRemoteId);
  const togglePeerFavorite = useAppStore((state) => state.togglePeerFavorite);
  const [, navigate] = useLocation();

  return (
    <div class="card">
      <CardHeader tileClass="from-violet-500 to-violet-700 shadow-violet-500/30" icon={BookUser} title="최근 장치" subtitle="빠르게 다시 접속하세요" />
      <div class="space-y-2">
        {peers.map((peer) => {
          const PlatformIcon = platformIcon(peer.platform);
          return (
            <div
              key={peer.id}
              data-testid="peer-row"
              class="group flex cursor-pointer items-center gap-3 rounded-xl bg-dark-800/40 p-3 transition-all duration-200 hover:bg-dark-800/80"
              onClick={() => {
                setRemoteId(peer.id);
                navigate('/');
              }}
            >
              <div class="flex h-9 w-9 shrink-0 items-center justify-center rounded-lg bg-dark-700">
                <PlatformIcon size={16} class="text-dark-300" />
              </div>
              <div class="min-w-0 flex-1">
                <div class="flex items-center gap-2">
                  <span class="truncate text-sm font-medium text-white">{peer.name}</span>
                  <span class={peer.online ? 'status-online shrink-0' : 'status-offline shrink-0'} />
                </div>
                <div class="flex items-center gap-1.5 text-[11px] text-dark-400">
                  <span class="font-mono">{peer.id}</span>
                  <span>·</span>
                  <span>{peer.platform}</span>
                  <span>·</span>
                  <Clock size={12} />
                  <span>{peer.lastSeen}</span>
                </div>
              </div>
              <div class="flex items-center gap-2 opacity-0 transition-opacity group-hover:opacity-100">
                <button
                  type="button"
                  class="btn-ghost !p-2"
                  aria-label="즐겨찾기"
                  onClick={(event) => {
                    event.stopPropagation();
                    togglePeerFavorite(peer.id);
                  }}
                >
                  {peer.favorite ? <Star size={16} class="fill-amber-400 text-amber-400" /> : <StarOff size={16} class="text-dark-400" />}
                </button>
                {/* No handler of its own: the click reaches the row and only fills the ID. */}
                <button type="button" class="btn-primary !rounded-lg !px-3 !py-1.5 text-xs">
                  접속
                </button>
              </div>
            </div>
          );
        })}
      </div>
    </div>
  );
}
