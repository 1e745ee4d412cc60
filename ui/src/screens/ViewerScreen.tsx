import { useState } from 'preact/hooks';
import { useLocation } from 'wouter-preact';
import { useSignaling } from '../signaling/useSignaling';
import { useAppStore } from '../state/appStore';
import { RemoteScreenCanvas } from './viewer/RemoteScreenCanvas';
import { SessionToolbar } from './viewer/SessionToolbar';

function toggleDocumentFullscreen(): boolean {
  // Not awaited and not reported: the flag follows the request, whatever becomes of it.
  if (document.fullscreenElement) {
    document.exitFullscreen?.()?.catch(() => undefined);
    return false;
  }
  document.documentElement.requestFullscreen?.()?.catch(() => undefined);
  return true;
}

export function ViewerScreen() {
  const [isFullscreen, setFullscreen] = useState(false);
  const { disconnectSession } = useSignaling();
  const [, navigate] = useLocation();

  const disconnect = () => {
    const { currentSession, setConnectionStatus, setCurrentSession } = useAppStore.getState();
    if (currentSession) disconnectSession(currentSession.sessionId);
    setConnectionStatus('disconnected');
    setCurrentSession(null);
    navigate('/');
  };

  return (
    <div class="relative flex h-screen w-screen flex-col bg-black">
      <SessionToolbar isFullscreen={isFullscreen} onToggleFullscreen={() => setFullscreen(toggleDocumentFullscreen())} onDisconnect={disconnect} />
      <div class="mt-[44px] flex flex-1 items-center justify-center overflow-hidden">
        <RemoteScreenCanvas />
      </div>
    </div>
  );
}
