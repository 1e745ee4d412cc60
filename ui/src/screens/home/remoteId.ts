export const DEVICE_ID_DIGITS = 9;

// Only digits count, so a deleted blank comes back on the next keystroke.
export function formatRemoteId(text: string): string {
  const digits = text.replace(/\D/g, '').slice(0, DEVICE_ID_DIGITS);
  return (digits.match(/\d{1,3}/g) ?? []).join(' ');
}

export function isCompleteRemoteId(remoteId: string): boolean {
  return remoteId.replace(/\s/g, '').length >= DEVICE_ID_DIGITS;
}

export function countDigits(text: string): number {
  return text.replace(/\D/g, '').length;
}
