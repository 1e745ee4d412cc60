import { ALL_GROUPS, type Device } from './sampleDevices';

function withoutWhitespace(text: string): string {
  return text.replace(/\s+/g, '');
}

export function matchesSearch(device: Device, search: string): boolean {
  const nameMatch = device.name.toLowerCase().includes(search.toLowerCase());
  // IDs are shown in groups of three; typed IDs may or may not carry the blanks.
  const idMatch = withoutWhitespace(device.id).includes(withoutWhitespace(search));
  return nameMatch || idMatch;
}

export function matchesGroup(device: Device, group: string): boolean {
  return group === ALL_GROUPS || device.group === group;
}

export function filterDevices(devices: readonly Device[], search: string, group: string): Device[] {
  return devices.filter((device) => matchesSearch(device, search) && matchesGroup(device, group));
}

export function initialFavoriteIds(devices: readonly Device[]): Set<string> {
  return new Set(devices.filter((device) => device.favorite).map((device) => device.id));
}

export function deviceCountText(count: number): string {
  return `${count}개 장치`;
}
