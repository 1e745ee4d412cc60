import { describe, expect, it } from 'vitest';
import { latencyColorClass, toolbarFigures } from './sessionStats';

describe('latency colour', () => {
  it.each([
    { latency: 0, color: 'text-emerald-400' },
    { latency: 49, color: 'text-emerald-400' },
    { latency: 50, color: 'text-amber-400' },
    { latency: 99, color: 'text-amber-400' },
    { latency: 100, color: 'text-red-400' },
    { latency: 480, color: 'text-red-400' },
  ])('$latency ms is $color', ({ latency, color }) => {
    expect(latencyColorClass(latency)).toBe(color);
  });
});

describe('toolbar figures', () => {
  it.each([
    { bandwidth: 3, text: '3.0' },
    { bandwidth: 2.4, text: '2.4' },
    { bandwidth: 0, text: '0.0' },
    { bandwidth: 12.345, text: '12.3' },
    { bandwidth: undefined, text: '2.4' },
  ])('writes a bandwidth of $bandwidth as "$text"', ({ bandwidth, text }) => {
    expect(toolbarFigures({ bandwidthMbps: bandwidth }).bandwidthText).toBe(text);
  });

  it('falls back to the defaults without a session', () => {
    expect(toolbarFigures(null)).toEqual({ peerName: '원격 접속 중', peerId: '---', latencyMs: 15, bandwidthText: '2.4', fps: 60 });
  });

  it('replaces empty names and IDs but keeps zero figures', () => {
    expect(toolbarFigures({ peerName: '', peerId: '', latencyMs: 0, fps: 0 })).toMatchObject({
      peerName: '원격 접속 중',
      peerId: '---',
      latencyMs: 0,
      fps: 0,
    });
  });
});
