import { useMemo, useState } from 'preact/hooks';
import { Plus, Search } from 'lucide-preact';
import { ALL_GROUPS, SAMPLE_DEVICES } from './addressBook/sampleDevices';
import { deviceCountText, filterDevices, initialFavoriteIds } from './addressBook/filterDevices';
import { DeviceListRow } from './addressBook/DeviceListRow';
import { DeviceGridCard } from './addressBook/DeviceGridCard';
import { GroupFilterChips } from './addressBook/GroupFilterChips';
import { ViewModeSwitch, type ViewMode } from './addressBook/ViewModeSwitch';
import { toggleInSet } from './files/selection';

// Favourites are the screen's own and deliberately independent of the store's peers.
export function AddressBookScreen() {
  const [search, setSearch] = useState('');
  const [viewMode, setViewMode] = useState<ViewMode>('list');
  const [group, setGroup] = useState(ALL_GROUPS);
  const [favorites, setFavorites] = useState<ReadonlySet<string>>(() => initialFavoriteIds(SAMPLE_DEVICES));

  const shown = useMemo(() => filterDevices(SAMPLE_DEVICES, search, group), [search, group]);
  const toggleFavorite = (id: string) => setFavorites((current) => toggleInSet(current, id));
  const DeviceView = viewMode === 'list' ? DeviceListRow : DeviceGridCard;

  return (
    <div class="flex h-full animate-fade-in flex-col">
      <div class="mb-5 flex items-center justify-between">
        <h1 class="text-xl font-bold text-white">주소록</h1>
        {/* Adding devices is not wired yet. */}
        <button type="button" class="btn-primary flex items-center gap-2 !px-4 !py-2 text-sm">
          <Plus size={16} />
          장치 추가
        </button>
      </div>

      <div class="mb-4 flex items-center gap-3">
        <div class="relative flex-1">
          <Search size={16} class="pointer-events-none absolute left-3 top-1/2 -translate-y-1/2 text-dark-400" />
          <input
            type="text"
            class="input-field !py-2.5 !pl-10"
            placeholder="이름 또는 ID로 검색..."
            value={search}
            onInput={(event) => setSearch(event.currentTarget.value)}
          />
        </div>
        <ViewModeSwitch mode={viewMode} onChange={setViewMode} />
      </div>

      <div class="mb-4 flex items-center gap-2">
        <GroupFilterChips selected={group} onSelect={setGroup} />
        <span class="ml-2 text-xs text-dark-500">{deviceCountText(shown.length)}</span>
      </div>

      <div class="min-h-0 flex-1 overflow-y-auto">
        <ul aria-label="장치 목록" class={viewMode === 'list' ? 'space-y-2' : 'grid grid-cols-3 gap-3'}>
          {shown.map((device) => (
            <DeviceView
              key={device.id}
              device={device}
              favorite={favorites.has(device.id)}
              onToggleFavorite={() => toggleFavorite(device.id)}
            />
          ))}
        </ul>
      </div>
    </div>
  );
}
