import { Ban, Check, Clock, Cpu, MapPin, Monitor, Shield, User } from 'lucide-preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import type { IncomingRequest, SessionId } from '../state/appStore';

export const REQUEST_TIMEOUT_SECONDS = 30;
const TICK_MS = 1000;

export interface IncomingRequestDialogProps {
  request: IncomingRequest | null;
  onAccept: (sessionId: SessionId) => void;
  onReject: (sessionId: SessionId) => void;
}

/** Nine characters read as three groups of three; any other ID as it came. */
export function formatRequesterId(fromId: string): string {
  if (fromId.length !== 9) return fromId;
  return `${fromId.slice(0, 3)} ${fromId.slice(3, 6)} ${fromId.slice(6, 9)}`;
}

function orFallback(value: string | undefined, fallback: string): string {
  return value === undefined || value === '' ? fallback : value;
}

// Each request object is a new request, even with the same content, and gets a fresh countdown.
const requestKeys = new WeakMap<IncomingRequest, number>();
let nextRequestKey = 0;

function keyOf(request: IncomingRequest): number {
  let key = requestKeys.get(request);
  if (key === undefined) {
    nextRequestKey += 1;
    key = nextRequestKey;
    requestKeys.set(request, key);
  }
  return key;
}

export function IncomingRequestDialog({ request, onAccept, onReject }: IncomingRequestDialogProps) {
  if (request === null) return null;
  return <RequestPanel key={keyOf(request)} request={request} onAccept={onAccept} onReject={onReject} />;
}

interface RequestPanelProps {
  request: IncomingRequest;
  onAccept: (sessionId: SessionId) => void;
  onReject: (sessionId: SessionId) => void;
}

function RequestPanel({ request, onAccept, onReject }: RequestPanelProps) {
  const [remaining, setRemaining] = useState(REQUEST_TIMEOUT_SECONDS);
  const rejectRef = useRef(onReject);
  rejectRef.current = onReject;
  const expiredRef = useRef(false);

  useEffect(() => {
    if (remaining > 0) {
      const timer = setTimeout(() => setRemaining((seconds) => seconds - 1), TICK_MS);
      return () => clearTimeout(timer);
    }
    if (!expiredRef.current) {
      expiredRef.current = true;
      rejectRef.current(request.sessionId);
    }
    return undefined;
  }, [remaining, request]);

  const hostname = orFallback(request.fromInfo?.hostname, '알 수 없는 장치');
  const platform = orFallback(request.fromInfo?.platform, 'Unknown');
  const ip = orFallback(request.fromInfo?.ip, 'Unknown IP');

  return (
    <div class="fixed inset-0 z-[200] flex items-center justify-center" role="dialog" aria-modal="true">
      <div
        class="absolute inset-0 bg-black/60 backdrop-blur-sm animate-fade-in"
        data-testid="request-backdrop"
        onClick={() => onReject(request.sessionId)}
      />
      <div class="glass relative w-[440px] overflow-hidden rounded-2xl shadow-2xl animate-slide-up">
        <div class="h-1 bg-dark-800">
          <div
            class="h-full bg-primary-500 transition-all duration-1000 ease-linear"
            data-testid="request-progress"
            style={{ width: `${(remaining / REQUEST_TIMEOUT_SECONDS) * 100}%` }}
          />
        </div>
        <div class="px-6 pb-4 pt-5">
          <div class="mb-4 flex items-center gap-3">
            <div class="flex h-12 w-12 items-center justify-center rounded-xl bg-gradient-to-br from-violet-500 to-violet-700 shadow-lg shadow-violet-500/30">
              <Monitor size={24} class="text-white" />
            </div>
            <div class="flex-1">
              <h2 class="text-lg font-bold text-white">원격 접속 요청</h2>
              <p class="text-xs text-dark-400">다른 장치에서 접속을 요청했습니다</p>
            </div>
            <div class="flex items-center gap-1 text-amber-400">
              <Clock size={16} />
              <span class="font-mono text-sm font-bold" data-testid="request-countdown">
                {`${remaining}s`}
              </span>
            </div>
          </div>
          <div class="space-y-3 rounded-xl bg-dark-800/60 p-4">
            <div class="flex items-center gap-3">
              <div class="flex h-10 w-10 items-center justify-center rounded-full bg-dark-700">
                <User size={20} class="text-dark-300" />
              </div>
              <div>
                <p class="text-sm font-medium text-white">{hostname}</p>
                <p class="font-mono text-xs text-primary-400">{`ID: ${formatRequesterId(request.fromId)}`}</p>
              </div>
            </div>
            <div class="grid grid-cols-2 gap-2 text-xs text-dark-400">
              <div class="flex items-center gap-1.5">
                <Cpu size={14} />
                <span>{platform}</span>
              </div>
              <div class="flex items-center gap-1.5">
                <MapPin size={14} />
                <span>{ip}</span>
              </div>
            </div>
          </div>
          <div class="mt-3 flex items-center gap-1.5 px-1">
            <Shield size={14} class="text-emerald-400" />
            <span class="text-[11px] text-dark-400">E2E 암호화로 보호된 연결입니다</span>
          </div>
        </div>
        <div class="flex gap-3 px-6 pb-5">
          <button
            type="button"
            class="btn-ghost flex flex-1 items-center justify-center gap-2 !rounded-xl border border-dark-600 !py-3"
            onClick={() => onReject(request.sessionId)}
          >
            <Ban size={16} class="text-red-400" />
            <span class="text-sm font-medium">거절</span>
          </button>
          <button
            type="button"
            class="btn-primary flex flex-1 items-center justify-center gap-2 !rounded-xl !py-3"
            onClick={() => onAccept(request.sessionId)}
          >
            <Check size={16} />
            <span class="text-sm font-medium">수락</span>
          </button>
        </div>
      </div>
    </div>
  );
}
