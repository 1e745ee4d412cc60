import { useState } from 'preact/hooks';
import { Bell, Globe, Palette, Power } from 'lucide-preact';
import { ROW_FIELD_CLASS, SettingsRow } from './SettingsRow';
import { ToggleSwitch } from './ToggleSwitch';
import { useSetting } from './useSettings';

export const LANGUAGE_OPTIONS = [
  { value: 'ko', label: '한국어' },
  { value: 'en', label: 'English' },
  { value: 'ja', label: '日本語' },
  { value: 'zh', label: '中文' },
] as const;

export function GeneralSettingsTab() {
  const [autoStart, setAutoStart] = useSetting('autoStart');
  const [darkMode, setDarkMode] = useSetting('darkMode');
  // The interface ships in Korean only: the choice is shown but not stored.
  const [language, setLanguage] = useState('ko');

  return (
    <div class="space-y-1">
      <SettingsRow icon={Power} title="시스템 시작 시 자동 실행" description="컴퓨터 부팅 시 Quorvane Lite를 자동으로 시작합니다">
        <ToggleSwitch label="시스템 시작 시 자동 실행" enabled={autoStart} onChange={setAutoStart} />
      </SettingsRow>
      <SettingsRow icon={Globe} title="언어" description="인터페이스 표시 언어">
        <select
          aria-label="언어"
          class={`${ROW_FIELD_CLASS} !w-32`}
          value={language}
          onChange={(event) => setLanguage(event.currentTarget.value)}
        >
          {LANGUAGE_OPTIONS.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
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
