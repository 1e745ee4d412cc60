import { useState } from 'preact/hooks';
import { HardDrive, Server, Wifi } from 'lucide-preact';
import { ROW_FIELD_CLASS, SettingsRow } from './SettingsRow';
import { ToggleSwitch } from './ToggleSwitch';

export const NETWORK_PRESETS = {
  signalingHost: 'signal.quorvane.local',
  relayHost: 'relay.quorvane.local',
  port: '21116',
} as const;

// Free fields only: the signaling client picks its own address, so nothing here is stored.
export function NetworkSettingsTab() {
  const [signalingHost, setSignalingHost] = useState<string>(NETWORK_PRESETS.signalingHost);
  const [relayHost, setRelayHost] = useState<string>(NETWORK_PRESETS.relayHost);
  const [port, setPort] = useState<string>(NETWORK_PRESETS.port);

  return (
    <div class="space-y-1">
      <SettingsRow icon={Server} title="시그널링 서버" description="커스텀 시그널링 서버 주소">
        <input
          type="text"
          aria-label="시그널링 서버"
          class={`${ROW_FIELD_CLASS} !w-56 font-mono`}
          value={signalingHost}
          onInput={(event) => setSignalingHost(event.currentTarget.value)}
        />
      </SettingsRow>
      <SettingsRow icon={Server} title="릴레이 서버" description="커스텀 TURN 릴레이 서버 주소">
        <input
          type="text"
          aria-label="릴레이 서버"
          class={`${ROW_FIELD_CLASS} !w-56 font-mono`}
          value={relayHost}
          onInput={(event) => setRelayHost(event.currentTarget.value)}
        />
      </SettingsRow>
      <SettingsRow icon={Wifi} title="직접 연결 우선" description="P2P 직접 연결을 우선 시도합니다">
        <ToggleSwitch label="직접 연결 우선" enabled onChange={() => {}} />
      </SettingsRow>
      <SettingsRow icon={HardDrive} title="포트" description="기본 통신 포트 (21116-21119)">
        <input
          type="text"
          aria-label="포트"
          class={`${ROW_FIELD_CLASS} !w-24 text-center font-mono`}
          value={port}
          onInput={(event) => setPort(event.currentTarget.value)}
        />
      </SettingsRow>
    </div>
  );
}
