import { useState } from 'preact/hooks';
import { Bell, Globe, Palette, Power } from 'lucide-preact';
import { SettingsRow } from './SettingsRow';
import { SettingsSelect } from './SettingsSelect';
import { ToggleSwitch } from './ToggleSwitch';
import { useSetting } from './useSetting';

export const LANGUAGE_OPTIONS: readonly { value: string; label: string }[] = [
  { value: 'ko', label: '한국어' },
  { value: 'en', label: 'English' },
  { value: 'ja', label: '日本語' },
  { value: 'zh', label: '中文' },
];

export function GeneralSettingsTab() {
  const [autoStart, setAutoStart] = useSetting('autoStart');
  const [darkMode, setDarkMode] = useSetting('darkMode');
  // The interface ships in Korean only: the choice is shown but not stored.
  const [language, setLanguage] = useState<string>('ko');

  return (
    <div class="space-y-1">
      <SettingsRow icon={Power} title="시스템 시작 시 자동 실행" description="컴퓨터 부팅 시 Quorvane Lite를 자동으로 시작합니다">
        <ToggleSwitch label="시스템 시작 시 자동 실행" enabled={autoStart} onChange={setAutoStart} />
      </SettingsRow>
      <SettingsRow icon={Globe} title="언어" description="인터페이스 표시 언어">
        <SettingsSelect label="언어" value={language} options={LANGUAGE_OPTIONS} onChange={setLanguage} />
      </SettingsRow>
      <SettingsRow icon={Palette} title="다크 모드" description="어두운 테마를 사용합니다">
        <ToggleSwitch label="다크 모드" enabled={darkMode} onChange={setDarkMode} />
      </SettingsRow>
      <SettingsRow icon={Bell} title="알림" description="연결 요청 시 알림을 표시합니다">
        <ToggleSwitch label="알림" enabled onChange={() => {}} />
      </SettingsRow>
    </div>
  );
}
