import type { ComponentType } from 'preact';
import { AddressBookScreen } from '../screens/AddressBookScreen';
import { ChatScreen } from '../screens/ChatScreen';
import { FileTransferScreen } from '../screens/FileTransferScreen';
import { HomeScreen } from '../screens/HomeScreen';
import { SettingsScreen } from '../screens/SettingsScreen';
import { ViewerScreen } from '../screens/ViewerScreen';

export type RouteFrame = 'fullWindow' | 'mainLayout';

export interface AppRoute {
  path: string;
  screen: ComponentType;
  frame: RouteFrame;
}

export const ROUTES: readonly AppRoute[] = [
  { path: '/viewer', screen: ViewerScreen, frame: 'fullWindow' },
  { path: '/', screen: HomeScreen, frame: 'mainLayout' },
  { path: '/files', screen: FileTransferScreen, frame: 'mainLayout' },
  { path: '/chat', screen: ChatScreen, frame: 'mainLayout' },
  { path: '/address-book', screen: AddressBookScreen, frame: 'mainLayout' },
  { path: '/settings', screen: SettingsScreen, frame: 'mainLayout' },
];

/** Lower case without trailing slashes; the root stays "/". */
export function normalizePath(path: string): string {
  const trimmed = path.toLowerCase().replace(/\/+$/, '');
  return trimmed === '' ? '/' : trimmed;
}

/** The route whose path equals the given one, ignoring case and trailing slashes. */
export function findRoute(path: string, routes: readonly AppRoute[] = ROUTES): AppRoute | null {
  const wanted = normalizePath(path);
  return routes.find((route) => route.path === wanted) ?? null;
}
