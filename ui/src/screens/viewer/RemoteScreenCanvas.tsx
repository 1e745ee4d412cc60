import { useEffect, useRef } from 'preact/hooks';
import { drawRemoteDesktop } from './remoteDesktopPicture';

// Drawn once per mount; resizing only rescales the fixed bitmap.
export function RemoteScreenCanvas() {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    if (canvasRef.current) drawRemoteDesktop(canvasRef.current);
  }, []);
  return <canvas ref={canvasRef} data-testid="remote-screen" class="h-full w-full bg-black object-contain" />;
}
