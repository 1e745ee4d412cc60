import type { ComponentType } from 'preact';
import { Info, Monitor, Settings, Shield, Wifi, type LucideProps } from 'lucide-preact';
import { AboutSettingsTab } from './AboutSettingsTab';
import { DisplaySettingsTab } from './DisplaySettingsTab';
import { GeneralSettingsTab } from './GeneralSettingsTab';
import { NetworkSettingsTab } from './NetworkSettingsTab';
import { SecuritySettingsTab } from './SecuritySettingsTab';

export type SettingsTabId = 'general' | 'display' | 'security' | 'network' | 'about';

export interface SettingsTab {
  id: SettingsTabId;
  label: string;
  icon: ComponentType<LucideProps>;
  content: ComponentType;
}

export const SETTINGS_TABS: readonly SettingsTab[] = [
  { id: 'general', label: '일반', icon: Settings, content: GeneralSettingsTab },
  { id: 'display', label: '디스플레이', icon: Monitor, content: DisplaySettingsTab },
  { id: 'security', label: '보안', icon: Shield, content: SecuritySettingsTab },
  { id: 'network', label: '네트워크', icon: Wifi, content: NetworkSettingsTab },
  { id: 'about', label: '정보', icon: Info, content: AboutSettingsTab },
];
