import { ArrowRight, Gauge, MonitorSmartphone, Shield, Zap } from 'lucide-preact';
import { useSignaling } from '../../signaling/useSignaling';
import { useAppStore } from '../../state/appStore';
import { CardHeader } from './CardHeader';
import { countDigits, DEVICE_ID_DIGITS, formatRemoteId, isCompleteRemoteId } from './remoteId';

const FEATURES = [
  { icon: Zap, label: '저지연', desc: '< 30ms' },
  { icon: Shield, label: 'E2E 암호화', desc: 'AES-256' },
  { icon: Gauge, label: '적응형', desc: '자동 품질' },
] as const;

export function ConnectCard() {
  const remoteId = useAppStore((state) => state.remoteId);
  const connectionStatus = useAppStore((state) => state.connectionStatus);
  const setRemoteId = useAppStore((state) => state.setRemoteId);
  const { requestConnection } = useSignaling();

  const connecting = connectionStatus === 'connecting';
  const enoughDigits = countDigits(remoteId) >= DEVICE_ID_DIGITS;

  const onInput = (event: Event) => {
    const input = event.currentTarget as HTMLInputElement;
    const formatted = formatRemoteId(input.value);
    // When the formatted text equals the stored one the store does not re-render, so put it back by hand.
    input.value = formatted;
    setRemoteId(formatted);
  };

  // Enter is deliberately not held back while a request is pending; only the button is.
  const connect = () => {
    const current = useAppStore.getState().remoteId;
    if (!isCompleteRemoteId(current)) return;
    requestConnection(current);
  };

  return (
    <div class="card">
      <CardHeader tileClass="from-primary-500 to-primary-700 shadow-primary-500/30" icon={MonitorSmartphone} title="원격 접속" subtitle="다른 컴퓨터에 접속합니다" />

      <label class="mb-2 block text-xs font-medium text-dark-400" for="remote-id">
        원격 ID 입력
      </label>
      <input
        id="remote-id"
        type="text"
        inputMode="numeric"
        autoComplete="off"
        class="input-field mb-4 !py-3.5 text-center font-mono text-lg tracking-wider"
        placeholder="000 000 000"
        value={remoteId}
        onInput={onInput}
        onKeyDown={(event) => {
          if (event.key === 'Enter') connect();
        }}
      />

      <button
        type="button"
        class="btn-primary flex w-full items-center justify-center gap-2 !py-3.5 text-base"
        disabled={!enoughDigits || connecting}
        onClick={connect}
      >
        {connecting ? (
          <>
            <span data-testid="connect-spinner" class="h-5 w-5 animate-spin rounded-full border-2 border-white/30 border-t-white" />
            <span>연결 중...</span>
          </>
        ) : (
          <>
            <span>접속하기</span>
            <ArrowRight size={18} />
          </>
        )}
      </button>

      <div class="mt-4 grid grid-cols-3 gap-2">
        {FEATURES.map((feature) => (
          <div key={feature.label} class="flex flex-col items-center rounded-lg bg-dark-800/50 p-2 text-center">
            <feature.icon size={16} class="mb-1 text-primary-400" />
            <span class="text-[10px] font-medium text-dark-300">{feature.label}</span>
            <span class="text-[10px] text-dark-500">{feature.desc}</span>
          </div>
        ))}
      </div>
    </div>
  );
}
