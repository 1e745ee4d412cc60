import { fireEvent, screen } from '@testing-library/preact';
import { act } from 'preact/test-utils';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore, type Session } from '../../state/appStore';
import { ViewerScreen } from '../ViewerScreen';
import { renderScreen, resetAppStore } from '../screenTestKit';

const session: Session = {
  sessionId: 'sess-42',
  peerId: '555 666 777',
  peerName: 'Build Box',
  peerPlatform: 'Linux',
  startedAt: 0,
  latencyMs: 15,
  bandwidthMbps: 2.4,
  fps: 60,
};

const leaveButtons = [
  { button: 'back', press: () => fireEvent.click(screen.getByLabelText('뒤로')) },
  { button: 'disconnect', press: () => fireEvent.click(screen.getByText('연결 해제')) },
];

describe('ViewerScreen', () => {
  beforeEach(() => {
    resetAppStore();
    // jsdom cannot draw; the picture itself is checked in a real browser.
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
  });

  it.each(leaveButtons)('the $button button ends the session, clears the store and goes home', ({ press }) => {
    useAppStore.setState({ currentSession: session, connectionStatus: 'connected' });
    const rendered = renderScreen(<ViewerScreen />, '/viewer');
    press();
    expect(rendered.sentMessages()).toEqual([{ type: 'disconnect', sessionId: 'sess-42' }]);
    expect(useAppStore.getState().connectionStatus).toBe('disconnected');
    expect(useAppStore.getState().currentSession).toBeNull();
    expect(rendered.history.at(-1)).toBe('/');
  });

  it.each(leaveButtons)('the $button button without a session sends nothing but still resets and goes home', ({ press }) => {
    useAppStore.setState({ connectionStatus: 'connecting' });
    const rendered = renderScreen(<ViewerScreen />, '/viewer');
    press();
    expect(rendered.sentMessages()).toEqual([]);
    expect(useAppStore.getState().connectionStatus).toBe('disconnected');
    expect(rendered.history.at(-1)).toBe('/');
  });

  it('opens without a session and shows the defaults', () => {
    renderScreen(<ViewerScreen />, '/viewer');
    expect(screen.getByTestId('viewer-peer-name')).toHaveTextContent('원격 접속 중');
    expect(screen.getByTestId('viewer-peer-id')).toHaveTextContent('---');
  });

  it('draws the picture once per mount, not again when the session figures change', () => {
    useAppStore.setState({ currentSession: session });
    renderScreen(<ViewerScreen />, '/viewer');
    act(() => useAppStore.getState().updateSessionStats({ latencyMs: 120 }));
    fireEvent.click(screen.getByTitle('전체화면'));
    expect(screen.getByTestId('stat-latency').textContent).toBe('120ms');
    expect(screen.getByTitle('창 모드')).toBeInTheDocument();
    expect(HTMLCanvasElement.prototype.getContext).toHaveBeenCalledTimes(1);
    const canvas = screen.getByTestId('remote-screen') as HTMLCanvasElement;
    expect([canvas.width, canvas.height]).toEqual([1920, 1080]);
  });

  it('flips the fullscreen label on each click even when the request goes nowhere', () => {
    renderScreen(<ViewerScreen />, '/viewer');
    fireEvent.click(screen.getByTitle('전체화면'));
    expect(screen.getByTitle('창 모드')).toBeInTheDocument();
  });
});
