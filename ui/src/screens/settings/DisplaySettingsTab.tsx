import { Clipboard, Eye, Film, Monitor, Volume2 } from 'lucide-preact';
import type { SessionQuality } from '../../state/appStore';
import { SettingsRow } from './SettingsRow';
import { SettingsSelect } from './SettingsSelect';
import { ToggleSwitch } from './ToggleSwitch';
import { useSetting } from './useSetting';

export const QUALITY_OPTIONS: readonly { value: SessionQuality; label: string }[] = [
  { value: 'auto', label: '자동' },
  { value: 'high', label: '고화질' },
  { value: 'medium', label: '중간' },
  { value: 'low', label: '저화질' },
];

export function DisplaySettingsTab() {
  const [displayQuality, setDisplayQuality] = useSetting('displayQuality');
  const [showRemoteCursor, setShowRemoteCursor] = useSetting('showRemoteCursor');
  const [audioEnabled, setAudioEnabled] = useSetting('audioEnabled');
  const [clipboardSync, setClipboardSync] = useSetting('clipboardSync');
  const [recordSessions, setRecordSessions] = useSetting('recordSessions');

  return (
    <div class="space-y-1">
      <SettingsRow icon={Monitor} title="기본 화질" description="원격 화면의 기본 품질을 설정합니다">
        <SettingsSelect label="기본 화질" value={displayQuality} options={QUALITY_OPTIONS} onChange={setDisplayQuality} />
      </SettingsRow>
      <SettingsRow icon={Eye} title="원격 커서 표시" description="원격 PC의 마우스 커서를 표시합니다">
        <ToggleSwitch label="원격 커서 표시" enabled={showRemoteCursor} onChange={setShowRemoteCursor} />
      </SettingsRow>
      <SettingsRow icon={Volume2} title="오디오 전송" description="원격 PC의 소리를 전달합니다">
        <ToggleSwitch label="오디오 전송" enabled={audioEnabled} onChange={setAudioEnabled} />
      </SettingsRow>
      <SettingsRow icon={Clipboard} title="클립보드 동기화" description="양방향 클립보드를 자동으로 동기화합니다">
        <ToggleSwitch label="클립보드 동기화" enabled={clipboardSync} onChange={setClipboardSync} />
      </SettingsRow>
      <SettingsRow icon={Film} title="세션 녹화" description="원격 세션을 자동으로 녹화합니다">
        <ToggleSwitch label="세션 녹화" enabled={recordSessions} onChange={setRecordSessions} />
      </SettingsRow>
    </div>
  );
}
