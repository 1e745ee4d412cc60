import type { Session } from '../../state/appStore';

export const DEFAULT_LATENCY_MS = 15;
export const DEFAULT_BANDWIDTH_TEXT = '2.4';
export const DEFAULT_FPS = 60;

export interface ToolbarFigures {
  peerName: string;
  peerId: string;
  latencyMs: number;
  bandwidthText: string;
  fps: number;
}

// Missing figures fall back to the values a fresh session starts with; a 0 stays 0.
export function toolbarFigures(session: Partial<Session> | null | undefined): ToolbarFigures {
  return {
    peerName: session?.peerName || '원격 접속 중',
    peerId: session?.peerId || '---',
    latencyMs: session?.latencyMs ?? DEFAULT_LATENCY_MS,
    bandwidthText: session?.bandwidthMbps == null ? DEFAULT_BANDWIDTH_TEXT : session.bandwidthMbps.toFixed(1),
    fps: session?.fps ?? DEFAULT_FPS,
  };
}

export function latencyColorClass(latencyMs: number): string {
  if (latencyMs < 50) return 'text-emerald-400';
  if (latencyMs < 100) return 'text-amber-400';
  return 'text-red-400';
}
