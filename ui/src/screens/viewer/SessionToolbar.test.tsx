import { fireEvent, screen } from '@testing-library/preact';
import { act } from 'preact/test-utils';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore, type Session } from '../../state/appStore';
import { renderScreen, resetAppStore } from '../screenTestKit';
import { SessionToolbar } from './SessionToolbar';

const session: Session = {
  sessionId: 'abc',
  peerId: '555666777',
  peerName: 'Build Box',
  peerPlatform: 'Linux',
  startedAt: 0,
  latencyMs: 15,
  bandwidthMbps: 2.4,
  fps: 60,
};

function renderToolbar(isFullscreen = false) {
  const onToggleFullscreen = vi.fn();
  const onDisconnect = vi.fn();
  renderScreen(<SessionToolbar isFullscreen={isFullscreen} onToggleFullscreen={onToggleFullscreen} onDisconnect={onDisconnect} />, '/viewer');
  return { onToggleFullscreen, onDisconnect };
}

function toolbarButton(label: string): HTMLElement {
  return screen.getByTitle(label);
}

describe('SessionToolbar', () => {
  beforeEach(() => {
    resetAppStore();
    useAppStore.setState({ currentSession: session });
  });

  it('shows the peer name, its ID as received and the figures', () => {
    renderToolbar();
    expect(screen.getByTestId('viewer-peer-name')).toHaveTextContent('Build Box');
    expect(screen.getByTestId('viewer-peer-id')).toHaveTextContent('555666777');
    expect(screen.getByTestId('stat-latency').textContent).toBe('15ms');
    expect(screen.getByTestId('stat-bandwidth').textContent).toBe('2.4 Mbps');
    expect(screen.getByTestId('stat-fps').textContent).toBe('60fps');
  });

  it.each([
    { latencyMs: 49, color: 'text-emerald-400' },
    { latencyMs: 50, color: 'text-amber-400' },
    { latencyMs: 100, color: 'text-red-400' },
  ])('colours a latency of $latencyMs with $color', ({ latencyMs, color }) => {
    useAppStore.setState({ currentSession: { ...session, latencyMs } });
    renderToolbar();
    expect(screen.getByTestId('stat-latency')).toHaveClass(color);
    expect(screen.getByTestId('stat-latency').textContent).toBe(`${latencyMs}ms`);
  });

  it('re-renders when the session record changes', () => {
    renderToolbar();
    act(() => useAppStore.getState().updateSessionStats({ bandwidthMbps: 3 }));
    expect(screen.getByTestId('stat-bandwidth').textContent).toBe('3.0 Mbps');
  });

  it('starts with keyboard capture on and audio off, and toggles both', () => {
    renderToolbar();
    expect(toolbarButton('키보드 캡처')).toHaveClass('text-primary-400');
    expect(toolbarButton('오디오')).toHaveClass('text-dark-400');
    expect(toolbarButton('오디오').querySelector('svg')!.getAttribute('class')).toContain('lucide-volume-x');
    fireEvent.click(toolbarButton('키보드 캡처'));
    fireEvent.click(toolbarButton('오디오'));
    expect(toolbarButton('키보드 캡처')).toHaveClass('text-dark-400');
    expect(toolbarButton('오디오')).toHaveClass('text-primary-400');
    expect(toolbarButton('오디오').querySelector('svg')!.getAttribute('class')).toContain('lucide-volume-2');
  });

  it('keeps the clipboard button active after any number of clicks', () => {
    renderToolbar();
    for (let i = 0; i < 3; i++) fireEvent.click(toolbarButton('클립보드 동기화'));
    expect(toolbarButton('클립보드 동기화')).toHaveClass('text-primary-400');
  });

  it('gives each switch a tooltip with its label', () => {
    renderToolbar();
    expect(toolbarButton('키보드 캡처').querySelector('.tooltip')).toHaveTextContent('키보드 캡처');
  });

  it('shows the chosen quality and highlights it in the open menu', () => {
    useAppStore.setState({ sessionQuality: 'medium' });
    renderToolbar();
    expect(screen.getByTestId('quality-button')).toHaveTextContent('중간');
    fireEvent.click(screen.getByTestId('quality-button'));
    const checked = screen.getAllByRole('menuitemradio').filter((item) => item.getAttribute('aria-checked') === 'true');
    expect(checked.map((item) => item.textContent)).toEqual(['중간720p 30fps']);
    expect(checked[0]).toHaveClass('text-primary-400');
  });

  it('stores the choice and closes the menu when "저화질" is chosen', () => {
    const rendered = renderToolbar();
    fireEvent.click(screen.getByTestId('quality-button'));
    fireEvent.click(screen.getByText('저화질'));
    expect(useAppStore.getState().sessionQuality).toBe('low');
    expect(screen.queryByRole('menu')).toBeNull();
    expect(screen.getByTestId('quality-button')).toHaveTextContent('저화질');
    expect(rendered.onDisconnect).not.toHaveBeenCalled();
  });

  it('closes the menu only through the quality button or a choice', () => {
    renderToolbar();
    fireEvent.click(screen.getByTestId('quality-button'));
    fireEvent.click(toolbarButton('오디오'));
    expect(screen.getByRole('menu')).toBeInTheDocument();
    fireEvent.click(screen.getByTestId('quality-button'));
    expect(screen.queryByRole('menu')).toBeNull();
  });

  it.each([
    { isFullscreen: false, label: '전체화면', icon: 'lucide-maximize' },
    { isFullscreen: true, label: '창 모드', icon: 'lucide-minimize' },
  ])('labels the fullscreen switch "$label" when fullscreen is $isFullscreen', ({ isFullscreen, label, icon }) => {
    const { onToggleFullscreen } = renderToolbar(isFullscreen);
    const button = toolbarButton(label);
    expect(button.querySelector('svg')!.getAttribute('class')).toContain(icon);
    expect(button).toHaveClass('text-dark-400');
    fireEvent.click(button);
    expect(onToggleFullscreen).toHaveBeenCalledTimes(1);
  });
});
