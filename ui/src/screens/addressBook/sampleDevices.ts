export interface Device {
  id: string;
  name: string;
  platform: string;
  lastSeen: string;
  online: boolean;
  favorite: boolean;
  group: string;
}

export const ALL_GROUPS = '전체';

export const GROUP_FILTERS: readonly string[] = [ALL_GROUPS, '사무실', '개인', '서버'];

export const SAMPLE_DEVICES: readonly Device[] = [
  { id: '482 391 027', name: 'Office Desktop', platform: 'Windows', lastSeen: '2분 전', online: true, favorite: true, group: '사무실' },
  { id: '719 205 843', name: 'Home Laptop', platform: 'macOS', lastSeen: '1시간 전', online: true, favorite: true, group: '개인' },
  { id: '356 814 290', name: 'Dev Server', platform: 'Linux', lastSeen: '3시간 전', online: false, favorite: false, group: '서버' },
  { id: '928 467 135', name: 'Test Machine', platform: 'Windows', lastSeen: '1일 전', online: false, favorite: false, group: '서버' },
  { id: '641 820 573', name: 'Meeting Room PC', platform: 'Windows', lastSeen: '5시간 전', online: true, favorite: false, group: '사무실' },
  { id: '193 574 826', name: 'Backup Server', platform: 'Linux', lastSeen: '2일 전', online: false, favorite: true, group: '서버' },
];
