import { describe, expect, it } from 'vitest';
import { PASSWORD_ALPHABET, generateDeviceId, generatePassword, uniformIndex, type RandomSource } from './generators';

/** A random source that hands out the given bytes in order. */
function scriptedBytes(bytes: number[]): RandomSource & { used: number } {
  const source = {
    used: 0,
    getRandomValues<T extends ArrayBufferView | null>(array: T): T {
      const view = array as unknown as Uint8Array;
      for (let i = 0; i < view.length; i += 1) {
        if (source.used >= bytes.length) throw new Error('scripted bytes exhausted');
        view[i] = bytes[source.used];
        source.used += 1;
      }
      return array;
    },
  };
  return source;
}

const DRAWS = 2000;

describe('generateDeviceId', () => {
  it('gives nine digits in three blank-separated groups over many draws', () => {
    for (let i = 0; i < DRAWS; i += 1) {
      expect(generateDeviceId()).toMatch(/^\d{3} \d{3} \d{3}$/);
    }
  });

  it('uses every digit in every position over many draws', () => {
    const seen = Array.from({ length: 9 }, () => new Set<string>());
    for (let i = 0; i < DRAWS; i += 1) {
      generateDeviceId()
        .replace(/ /g, '')
        .split('')
        .forEach((digit, position) => seen[position].add(digit));
    }
    for (const digits of seen) expect(digits.size).toBe(10);
  });

  it('keeps a leading zero', () => {
    expect(generateDeviceId(scriptedBytes([0, 1, 2, 3, 4, 5, 6, 7, 8]))).toBe('012 345 678');
  });

  it('gives two independent IDs on two calls', () => {
    const ids = new Set(Array.from({ length: 50 }, () => generateDeviceId()));
    expect(ids.size).toBeGreaterThan(45);
  });
});

describe('generatePassword', () => {
  it('draws eight characters from the 32-character alphabet over many draws', () => {
    for (let i = 0; i < DRAWS; i += 1) {
      expect(generatePassword()).toMatch(/^[abcdefghijkmnpqrstuvwxyz23456789]{8}$/);
    }
  });

  it('never contains l, o, 0, 1 or an upper-case letter', () => {
    const all = Array.from({ length: DRAWS }, () => generatePassword()).join('');
    expect(all).not.toMatch(/[lo01A-Z]/);
  });

  it('reaches every character of the alphabet', () => {
    const all = new Set(Array.from({ length: DRAWS }, () => generatePassword()).join(''));
    expect([...all].sort().join('')).toBe([...PASSWORD_ALPHABET].sort().join(''));
  });

  it('maps bytes onto the alphabet in order', () => {
    expect(generatePassword(scriptedBytes([0, 1, 31, 32, 63, 64, 255, 23]))).toBe('ab9a9a9z');
  });
});

describe('uniformIndex', () => {
  it.each([
    { bound: 10, limit: 250 },
    { bound: 32, limit: 256 },
    { bound: 7, limit: 252 },
  ])('accepts each value below $bound equally often among all bytes (bound $bound)', ({ bound, limit }) => {
    const counts = new Array<number>(bound).fill(0);
    for (let byte = 0; byte < limit; byte += 1) {
      counts[uniformIndex(bound, scriptedBytes([byte]))] += 1;
    }
    expect(new Set(counts)).toEqual(new Set([limit / bound]));
  });

  it.each([250, 251, 255])('draws again after the biased byte %i for a bound of 10', (biased) => {
    const source = scriptedBytes([biased, 7]);
    expect(uniformIndex(10, source)).toBe(7);
    expect(source.used).toBe(2);
  });
});
