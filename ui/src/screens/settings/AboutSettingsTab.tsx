import { Monitor } from 'lucide-preact';

export const ABOUT_LINES: readonly { label: string; value: string }[] = [
  { label: '엔진', value: 'C++20 · Boost.Asio' },
  { label: 'UI 프레임워크', value: 'GTK 3 · WebKitGTK 4.1 + Preact' },
  { label: '프로토콜', value: 'Custom UDP + WebRTC' },
  { label: '암호화', value: 'AES-256-GCM + X25519' },
  { label: '코덱', value: 'H.264 / H.265 (HW 가속)' },
];

export function AboutSettingsTab() {
  return (
    <div class="flex flex-col items-center py-8">
      <div class="mb-4 flex h-20 w-20 items-center justify-center rounded-2xl bg-gradient-to-br from-primary-500 to-primary-700 shadow-2xl shadow-primary-500/30">
        <Monitor size={40} class="text-white" />
      </div>
      <h2 class="text-2xl font-bold text-white">Quorvane Lite</h2>
      <p class="mb-4 text-sm text-dark-400">v0.1.0 (Build 2024.01.20)</p>

      <dl class="glass mb-6 w-full max-w-md space-y-3 rounded-xl p-4 text-sm">
        {ABOUT_LINES.map((line) => (
          <div key={line.label} class="flex items-center justify-between">
            <dt class="text-dark-400">{line.label}</dt>
            <dd class="font-medium text-dark-200">{line.value}</dd>
          </div>
        ))}
      </dl>

      {/* Update checks and external links are not wired yet. */}
      <div class="flex items-center gap-3">
        <button type="button" class="btn-secondary !px-4 !py-2 text-xs">
          업데이트 확인
        </button>
        <button type="button" class="btn-secondary !px-4 !py-2 text-xs">
          GitHub
        </button>
        <button type="button" class="btn-secondary !px-4 !py-2 text-xs">
          라이선스
        </button>
      </div>
    </div>
  );
}
