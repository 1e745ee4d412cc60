import { describe, expect, it } from 'vitest';
import { randomUuid, uuidFromRandomBytes } from './uuid';

const VERSION_4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

function fixedBytes(fill: number) {
  return {
    getRandomValues<T extends ArrayBufferView | null>(array: T): T {
      (array as unknown as Uint8Array).fill(fill);
      return array;
    },
  };
}

describe('randomUuid', () => {
  it('uses crypto.randomUUID where the page has it', () => {
    const source = { ...fixedBytes(0), randomUUID: () => '11111111-2222-4333-8444-555555555555' };
    expect(randomUuid(source)).toBe('11111111-2222-4333-8444-555555555555');
  });

  it('builds a version-4 UUID from random bytes where randomUUID is missing', () => {
    expect(randomUuid(fixedBytes(0xff))).toBe('ffffffff-ffff-4fff-bfff-ffffffffffff');
    expect(randomUuid(fixedBytes(0x00))).toBe('00000000-0000-4000-8000-000000000000');
  });

  it('gives distinct version-4 UUIDs from the fallback', () => {
    const uuids = Array.from({ length: 200 }, () => uuidFromRandomBytes(globalThis.crypto));
    for (const uuid of uuids) expect(uuid).toMatch(VERSION_4);
    expect(new Set(uuids).size).toBe(uuids.length);
  });
});
