import { useState } from 'preact/hooks';
import { SETTINGS_TABS, type SettingsTab, type SettingsTabId } from './settings/settingsTabs';

export function SettingsScreen() {
  const [selectedId, setSelectedId] = useState<SettingsTabId>('general');
  const selected = SETTINGS_TABS.find((tab) => tab.id === selectedId) ?? SETTINGS_TABS[0];
  const Content = selected.content;

  return (
    <div class="flex h-full animate-fade-in flex-col">
      <h1 class="mb-5 text-xl font-bold text-white">설정</h1>
      <div class="flex min-h-0 flex-1 gap-5">
        <div role="tablist" aria-orientation="vertical" class="w-48 shrink-0 space-y-1">
          {SETTINGS_TABS.map((tab) => (
            <TabButton key={tab.id} tab={tab} selected={tab.id === selectedId} onSelect={() => setSelectedId(tab.id)} />
          ))}
        </div>
        {/* Keyed so that switching tabs unmounts the old content and its local state. */}
        <div role="tabpanel" aria-label={selected.label} class="glass min-w-0 flex-1 overflow-y-auto rounded-2xl p-6">
          <Content key={selected.id} />
        </div>
      </div>
    </div>
  );
}

interface TabButtonProps {
  tab: SettingsTab;
  selected: boolean;
  onSelect: () => void;
}

function TabButton({ tab, selected, onSelect }: TabButtonProps) {
  const Icon = tab.icon;
  const stateClass = selected
    ? 'bg-primary-600/15 font-medium text-primary-400'
    : 'text-dark-400 hover:bg-dark-800/50 hover:text-white';
  return (
    <button
      type="button"
      role="tab"
      aria-selected={selected}
      onClick={onSelect}
      class={`flex w-full items-center gap-3 rounded-xl px-4 py-2.5 text-sm transition-colors ${stateClass}`}
    >
      <Icon size={16} />
      {tab.label}
    </button>
  );
}
