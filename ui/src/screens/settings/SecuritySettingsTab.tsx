import { useState } from 'preact/hooks';
import { Check, Eye, EyeOff, Key, Lock, Shield, Zap } from 'lucide-preact';
import { ROW_FIELD_CLASS, SettingsRow } from './SettingsRow';
import { ToggleSwitch } from './ToggleSwitch';
import { useSetting } from './useSetting';

export function SecuritySettingsTab() {
  const [allowUnattended, setAllowUnattended] = useSetting('allowUnattended');
  const [unattendedPassword, setUnattendedPassword] = useSetting('unattendedPassword');
  // Local to the tab so the password is masked again each time the tab opens.
  const [passwordShown, setPasswordShown] = useState(false);

  return (
    <div class="space-y-1">
      <SettingsRow icon={Lock} title="무인 접속 허용" description="비밀번호로 상시 원격 접속을 허용합니다">
        <ToggleSwitch label="무인 접속 허용" enabled={allowUnattended} onChange={setAllowUnattended} />
      </SettingsRow>
      {allowUnattended && (
        <SettingsRow icon={Key} title="무인 접속 비밀번호" description="영구 접속용 비밀번호를 설정합니다">
          <input
            type={passwordShown ? 'text' : 'password'}
            aria-label="무인 접속 비밀번호"
            autoComplete="new-password"
            class={`${ROW_FIELD_CLASS} !w-40`}
            placeholder="비밀번호 입력"
            value={unattendedPassword}
            onInput={(event) => setUnattendedPassword(event.currentTarget.value)}
          />
          <button
            type="button"
            class="btn-ghost !p-2"
            aria-label={passwordShown ? '비밀번호 숨기기' : '비밀번호 보기'}
            onClick={() => setPasswordShown((shown) => !shown)}
          >
            {passwordShown ? <EyeOff size={16} /> : <Eye size={16} />}
          </button>
        </SettingsRow>
      )}
      <SettingsRow icon={Shield} title="E2E 암호화" description="모든 연결에 종단간 암호화를 적용합니다">
        <span class="flex items-center gap-1.5 text-xs font-medium text-emerald-400">
          <Check size={16} />
          활성
        </span>
      </SettingsRow>
      <SettingsRow icon={Zap} title="2단계 인증" description="추가 보안을 위한 2FA를 설정합니다">
        {/* Two-factor setup is not wired yet. */}
        <button type="button" class="btn-secondary !px-3 !py-1.5 text-xs">
          설정
        </button>
      </SettingsRow>
    </div>
  );
}
