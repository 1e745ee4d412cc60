import { BookUser, FolderSync, MessageSquare, Monitor, Settings } from 'lucide-preact';
import type { LucideIcon } from 'lucide-preact';

export interface NavItem {
  path: string;
  icon: LucideIcon;
  label: string;
}

export const NAV_ITEMS: readonly NavItem[] = [
  { path: '/', icon: Monitor, label: '원격 제어' },
  { path: '/files', icon: FolderSync, label: '파일 전송' },
  { path: '/chat', icon: MessageSquare, label: '채팅' },
  { path: '/address-book', icon: BookUser, label: '주소록' },
  { path: '/settings', icon: Settings, label: '설정' },
];
