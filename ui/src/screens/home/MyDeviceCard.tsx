import { Copy, Eye, EyeOff, Monitor, RefreshCw } from 'lucide-preact';
import { useState } from 'preact/hooks';
import { useAppStore } from '../../state/appStore';
import { CardHeader } from './CardHeader';

export const PASSWORD_MASK = '••••••••';
const COPIED_BUBBLE_MS = 2000;

function writeToClipboard(text: string): void {
  // Fire and forget: a refused or missing clipboard is not reported to the user.
  try {
    void navigator.clipboard?.writeText(text)?.catch(() => undefined);
  } catch {
    /* no clipboard in this document */
  }
}

const VALUE_BOX = 'flex-1 rounded-xl border border-dark-700 bg-dark-800 px-4 py-3 text-center font-mono font-bold tracking-wider text-white';
const SIDE_BUTTON = 'btn-ghost !p-3 border border-dark-700';

export function MyDeviceCard() {
  const myId = useAppStore((state) => state.myId);
  const myPassword = useAppStore((state) => state.myPassword);
  const refreshPassword = useAppStore((state) => state.refreshPassword);
  const [passwordShown, setPasswordShown] = useState(false);
  const [copied, setCopied] = useState(false);

  const copyId = () => {
    writeToClipboard(myId.replace(/\s/g, ''));
    setCopied(true);
    setTimeout(() => setCopied(false), COPIED_BUBBLE_MS);
  };

  return (
    <div class="card">
      <CardHeader tileClass="from-emerald-500 to-emerald-700 shadow-emerald-500/30" icon={Monitor} title="내 장치" subtitle="이 컴퓨터에 원격 접속을 허용합니다">
        <span class="status-online" />
      </CardHeader>

      <label class="mb-2 block text-xs font-medium text-dark-400">내 ID</label>
      <div class="mb-4 flex items-center gap-2">
        <div data-testid="my-id" class={`${VALUE_BOX} text-xl`}>
          {myId}
        </div>
        <div class="relative">
          <button type="button" class={`${SIDE_BUTTON} hover:border-primary-500/50`} onClick={copyId} aria-label="ID 복사">
            <Copy size={18} />
          </button>
          {copied && (
            <span class="absolute -top-8 left-1/2 -translate-x-1/2 whitespace-nowrap rounded-lg bg-primary-600 px-2 py-1 text-[10px] text-white animate-fade-in">
              복사됨!
            </span>
          )}
        </div>
      </div>

      <label class="mb-2 block text-xs font-medium text-dark-400">비밀번호</label>
      <div class="flex items-center gap-2">
        <div data-testid="my-password" class={`${VALUE_BOX} text-lg`}>
          {passwordShown ? myPassword : PASSWORD_MASK}
        </div>
        <button
          type="button"
          class={SIDE_BUTTON}
          onClick={() => setPasswordShown((shown) => !shown)}
          aria-label={passwordShown ? '비밀번호 숨기기' : '비밀번호 보기'}
        >
          {passwordShown ? <EyeOff size={18} /> : <Eye size={18} />}
        </button>
        <button type="button" class={`${SIDE_BUTTON} hover:border-amber-500/50`} onClick={refreshPassword} aria-label="새 비밀번호">
          <RefreshCw size={18} />
        </button>
      </div>
    </div>
  );
}
