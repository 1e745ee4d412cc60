import { describe, expect, it } from 'vitest';
import { findRoute, normalizePath } from './routes';

function screenAt(path: string): string | null {
  return findRoute(path)?.screen.name ?? null;
}

describe('findRoute', () => {
  it.each([
    ['/', 'HomeScreen'],
    ['', 'HomeScreen'],
    ['//', 'HomeScreen'],
    ['/viewer', 'ViewerScreen'],
    ['/Viewer/', 'ViewerScreen'],
    ['/files', 'FileTransferScreen'],
    ['/FILES//', 'FileTransferScreen'],
    ['/chat', 'ChatScreen'],
    ['/address-book', 'AddressBookScreen'],
    ['/Address-Book/', 'AddressBookScreen'],
    ['/settings', 'SettingsScreen'],
    ['/settings/general', null],
    ['/nowhere', null],
    ['/addressbook', null],
    ['/viewer/x', null],
  ])('%j shows %s', (path, screen) => {
    expect(screenAt(path)).toBe(screen);
  });

  it.each([
    ['/viewer', 'fullWindow'],
    ['/', 'mainLayout'],
    ['/files', 'mainLayout'],
    ['/chat', 'mainLayout'],
    ['/address-book', 'mainLayout'],
    ['/settings', 'mainLayout'],
  ])('%s is framed as %s', (path, frame) => {
    expect(findRoute(path)?.frame).toBe(frame);
  });
});

describe('normalizePath', () => {
  it.each([
    ['/Chat/', '/chat'],
    ['/', '/'],
    ['///', '/'],
    ['/a/B//', '/a/b'],
  ])('%s becomes %s', (path, normal) => {
    expect(normalizePath(path)).toBe(normal);
  });
});
