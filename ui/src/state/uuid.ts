export type UuidRandomSource = Pick<Crypto, 'getRandomValues'> & { randomUUID?: () => string };

function hex(byte: number): string {
  return byte.toString(16).padStart(2, '0');
}

/** Version-4 UUID built from 16 random bytes, for pages without `crypto.randomUUID`. */
export function uuidFromRandomBytes(source: UuidRandomSource): string {
  const bytes = source.getRandomValues(new Uint8Array(16));
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const text = Array.from(bytes, hex).join('');
  return [
    text.slice(0, 8),
    text.slice(8, 12),
    text.slice(12, 16),
    text.slice(16, 20),
    text.slice(20, 32),
  ].join('-');
}

/**
 * `crypto.randomUUID` exists only in secure contexts; a page served over plain
 * HTTP from a network address lacks it, so fall back to our own builder.
 */
export function randomUuid(source: UuidRandomSource = globalThis.crypto): string {
  if (typeof source.randomUUID === 'function') {
    return source.randomUUID.call(source);
  }
  return uuidFromRandomBytes(source);
}
