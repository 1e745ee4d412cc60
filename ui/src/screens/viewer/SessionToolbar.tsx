import { ArrowLeft, Clipboard, Keyboard, Layers, Maximize, Minimize, Signal, Volume2, VolumeX, Wifi, X } from 'lucide-preact';
import { useState } from 'preact/hooks';
import { useAppStore } from '../../state/appStore';
import { QualityMenu } from './QualityMenu';
import { latencyColorClass, toolbarFigures } from './sessionStats';
import { ToolbarButton } from './ToolbarButton';

export interface SessionToolbarProps {
  isFullscreen: boolean;
  onToggleFullscreen: () => void;
  onDisconnect: () => void;
}

function Divider({ spaced = false }: { spaced?: boolean }) {
  return <div class={`h-6 w-px shrink-0 bg-dark-700 ${spaced ? 'mx-1' : ''}`} />;
}

// The switches only change their own look: no input is captured and no audio is played.
export function SessionToolbar({ isFullscreen, onToggleFullscreen, onDisconnect }: SessionToolbarProps) {
  const session = useAppStore((state) => state.currentSession);
  const [keyboardCapture, setKeyboardCapture] = useState(true);
  const [audioOn, setAudioOn] = useState(false);
  const figures = toolbarFigures(session);

  return (
    <div class="absolute left-0 right-0 top-0 z-10 flex items-center gap-3 border-b border-dark-800/50 bg-dark-950/90 px-4 py-2 backdrop-blur-xl">
      {/* Leaving the viewer ends the session exactly like the disconnect button. */}
      <button type="button" class="btn-ghost !p-2" aria-label="뒤로" onClick={onDisconnect}>
        <ArrowLeft size={16} />
      </button>
      <Divider />

      <div class="flex min-w-0 items-center gap-2">
        <span class="status-online shrink-0" />
        <span data-testid="viewer-peer-name" class="truncate text-sm font-medium text-dark-200">
          {figures.peerName}
        </span>
        <span data-testid="viewer-peer-id" class="rounded-md bg-dark-800 px-2 py-0.5 font-mono text-xs text-dark-400">
          {figures.peerId}
        </span>
      </div>

      <div class="flex flex-1 items-center justify-end gap-1">
        <ToolbarButton icon={Keyboard} label="키보드 캡처" active={keyboardCapture} onClick={() => setKeyboardCapture((on) => !on)} />
        <ToolbarButton icon={audioOn ? Volume2 : VolumeX} label="오디오" active={audioOn} onClick={() => setAudioOn((on) => !on)} />
        <ToolbarButton icon={Clipboard} label="클립보드 동기화" active onClick={() => undefined} />
        <Divider spaced />
        <QualityMenu />
        <Divider spaced />
        <ToolbarButton
          icon={isFullscreen ? Minimize : Maximize}
          label={isFullscreen ? '창 모드' : '전체화면'}
          onClick={onToggleFullscreen}
        />
        <div class="ml-2 flex items-center gap-4 text-[11px]">
          <span data-testid="stat-latency" class={`flex items-center gap-1 ${latencyColorClass(figures.latencyMs)}`}>
            <Signal size={14} />
            {`${figures.latencyMs}ms`}
          </span>
          <span data-testid="stat-bandwidth" class="flex items-center gap-1 text-dark-400">
            <Wifi size={14} />
            {`${figures.bandwidthText} Mbps`}
          </span>
          <span data-testid="stat-fps" class="flex items-center gap-1 text-dark-400">
            <Layers size={14} />
            {`${figures.fps}fps`}
          </span>
        </div>
        <Divider spaced />
        <button type="button" class="btn-danger flex items-center gap-1.5 !px-3 !py-1.5 !rounded-lg text-xs" onClick={onDisconnect}>
          <X size={14} />
          <span>연결 해제</span>
        </button>
      </div>
    </div>
  );
}
