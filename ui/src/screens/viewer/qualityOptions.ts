import type { SessionQuality } from '../../state/appStore';

export interface QualityOption {
  value: SessionQuality;
  label: string;
  desc: string;
}

export const QUALITY_OPTIONS: readonly QualityOption[] = [
  { value: 'auto', label: '자동', desc: '네트워크에 맞춰 조절' },
  { value: 'high', label: '고화질', desc: '1080p 60fps' },
  { value: 'medium', label: '중간', desc: '720p 30fps' },
  { value: 'low', label: '저화질', desc: '480p 15fps (저대역폭)' },
];

// An unknown value shows an empty label rather than a guess.
export function qualityLabel(value: string): string {
  return QUALITY_OPTIONS.find((option) => option.value === value)?.label ?? '';
}
