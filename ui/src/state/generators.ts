export const PASSWORD_ALPHABET = 'abcdefghijkmnpqrstuvwxyz23456789';
const PASSWORD_LENGTH = 8;
const DEVICE_ID_DIGITS = 9;

export type RandomSource = Pick<Crypto, 'getRandomValues'>;

/**
 * Uniform integer in [0, bound) from random bytes. Bytes at or above the largest
 * multiple of bound are drawn again, so no value is favoured by the modulo.
 */
export function uniformIndex(bound: number, source: RandomSource = globalThis.crypto): number {
  const limit = 256 - (256 % bound);
  const byte = new Uint8Array(1);
  for (;;) {
    source.getRandomValues(byte);
    if (byte[0] < limit) {
      return byte[0] % bound;
    }
  }
}

function drawFrom(alphabet: string, count: number, source: RandomSource): string {
  let text = '';
  for (let i = 0; i < count; i += 1) {
    text += alphabet[uniformIndex(alphabet.length, source)];
  }
  return text;
}

/** Nine uniform decimal digits as three groups of three, e.g. "048 120 993". */
export function generateDeviceId(source: RandomSource = globalThis.crypto): string {
  const digits = drawFrom('0123456789', DEVICE_ID_DIGITS, source);
  return `${digits.slice(0, 3)} ${digits.slice(3, 6)} ${digits.slice(6, 9)}`;
}

/** Eight characters drawn uniformly from the 32-character password alphabet. */
export function generatePassword(source: RandomSource = globalThis.crypto): string {
  return drawFrom(PASSWORD_ALPHABET, PASSWORD_LENGTH, source);
}
