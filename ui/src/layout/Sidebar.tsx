import { Shield, Wifi, WifiOff } from 'lucide-preact';
import { useLocation } from 'wouter-preact';
import { useAppStore } from '../state/appStore';
import { NAV_ITEMS } from './navItems';

function ServerLine() {
  const serverConnected = useAppStore((state) => state.serverConnected);
  const connectionStatus = useAppStore((state) => state.connectionStatus);
  if (!serverConnected) {
    return (
      <div class="flex items-center gap-2 text-xs font-medium text-dark-400">
        <WifiOff size={16} />
        <span>서버 연결 중...</span>
      </div>
    );
  }
  return (
    <div class="flex items-center gap-2 text-xs font-medium">
      <Wifi size={16} class="text-emerald-500" />
      {connectionStatus === 'connected' ? (
        <span class="text-emerald-400">원격 접속 중</span>
      ) : (
        <span class="text-emerald-400">서버 연결됨</span>
      )}
    </div>
  );
}

function SessionChip() {
  const session = useAppStore((state) => state.currentSession);
  if (!session) return null;
  return (
    <div data-testid="session-chip" class="mt-2 flex items-center gap-2 rounded-lg bg-primary-600/10 px-2 py-1">
      <span class="status-online shrink-0" />
      <span class="truncate text-[10px] text-primary-300">
        {session.peerName} ({session.latencyMs}ms)
      </span>
    </div>
  );
}

export function Sidebar() {
  const [location, navigate] = useLocation();
  return (
    <aside class="flex h-full w-[220px] shrink-0 flex-col border-r border-dark-800/50 bg-dark-900/50">
      <div class="border-b border-dark-800/30 p-4">
        <ServerLine />
        <SessionChip />
        <div class="mt-2 flex items-center gap-1.5">
          <Shield size={14} class="text-primary-400" />
          <span class="text-[10px] text-dark-400">E2E 암호화 활성</span>
        </div>
      </div>
      <nav class="flex-1 space-y-1 p-3">
        {NAV_ITEMS.map((item) => (
          <button
            key={item.path}
            type="button"
            class={location === item.path ? 'sidebar-item active w-full' : 'sidebar-item w-full'}
            onClick={() => navigate(item.path)}
          >
            <item.icon size={18} />
            <span class="text-sm">{item.label}</span>
          </button>
        ))}
      </nav>
      <div class="space-y-0.5 border-t border-dark-800/30 p-4 text-[10px] text-dark-500">
        <p>Quorvane Lite v0.1.0</p>
        <p>C++ · GTK · WebKitGTK · Preact</p>
      </div>
    </aside>
  );
}
