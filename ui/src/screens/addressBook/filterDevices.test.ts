import { describe, expect, it } from 'vitest';
import { deviceCountText, filterDevices, initialFavoriteIds } from './filterDevices';
import { SAMPLE_DEVICES } from './sampleDevices';

function namesFor(search: string, group: string) {
  return filterDevices(SAMPLE_DEVICES, search, group).map((device) => device.name);
}

describe('filterDevices', () => {
  it.each([
    { search: '', group: '전체', names: ['Office Desktop', 'Home Laptop', 'Dev Server', 'Test Machine', 'Meeting Room PC', 'Backup Server'] },
    { search: '', group: '서버', names: ['Dev Server', 'Test Machine', 'Backup Server'] },
    { search: '', group: '개인', names: ['Home Laptop'] },
    { search: 'SERVER', group: '전체', names: ['Dev Server', 'Backup Server'] },
    { search: 'server', group: '사무실', names: [] },
    { search: '719', group: '전체', names: ['Home Laptop'] },
    { search: '719205', group: '전체', names: ['Home Laptop'] },
    { search: '719 205', group: '전체', names: ['Home Laptop'] },
    { search: '482', group: '전체', names: ['Office Desktop', 'Backup Server'] },
    { search: ' 4 8 2 ', group: '서버', names: ['Backup Server'] },
    { search: 'nothing here', group: '전체', names: [] },
  ])('search "$search" in group $group keeps $names in sample order', ({ search, group, names }) => {
    expect(namesFor(search, group)).toEqual(names);
  });

  it('does not change the list it is given', () => {
    const before = SAMPLE_DEVICES.map((device) => device.id);
    filterDevices(SAMPLE_DEVICES, 'server', '서버');
    expect(SAMPLE_DEVICES.map((device) => device.id)).toEqual(before);
  });
});

describe('address book helpers', () => {
  it('starts the favourites with the three marked sample devices', () => {
    expect([...initialFavoriteIds(SAMPLE_DEVICES)]).toEqual(['482 391 027', '719 205 843', '193 574 826']);
  });

  it('writes the count directly before 개', () => {
    expect(deviceCountText(0)).toBe('0개 장치');
  });
});
