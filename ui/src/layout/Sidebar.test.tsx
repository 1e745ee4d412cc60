import { fireEvent, screen } from '@testing-library/preact';
import { act } from 'preact/test-utils';
import { beforeEach, describe, expect, it } from 'vitest';
import { renderScreen, resetAppStore } from '../screens/screenTestKit';
import { useAppStore, type ConnectionStatus, type Session } from '../state/appStore';
import { Sidebar } from './Sidebar';

const session: Session = {
  sessionId: 's-1',
  peerId: '123456789',
  peerName: 'Remote PC',
  peerPlatform: 'Unknown',
  startedAt: 0,
  latencyMs: 15,
  bandwidthMbps: 2.4,
  fps: 60,
};

describe('Sidebar', () => {
  beforeEach(resetAppStore);

  it.each<{ serverConnected: boolean; connectionStatus: ConnectionStatus; line: string }>([
    { serverConnected: false, connectionStatus: 'disconnected', line: '서버 연결 중...' },
    { serverConnected: false, connectionStatus: 'connecting', line: '서버 연결 중...' },
    { serverConnected: false, connectionStatus: 'connected', line: '서버 연결 중...' },
    { serverConnected: true, connectionStatus: 'disconnected', line: '서버 연결됨' },
    { serverConnected: true, connectionStatus: 'connecting', line: '서버 연결됨' },
    { serverConnected: true, connectionStatus: 'connected', line: '원격 접속 중' },
  ])('reads "$line" with server $serverConnected and status $connectionStatus', ({ serverConnected, connectionStatus, line }) => {
    useAppStore.setState({ serverConnected, connectionStatus });
    renderScreen(<Sidebar />);
    expect(screen.getByText(line)).toBeInTheDocument();
  });

  it('shows the session chip with name and latency while a session exists, whatever the server state', () => {
    useAppStore.setState({ currentSession: session, serverConnected: false });
    renderScreen(<Sidebar />);
    expect(screen.getByTestId('session-chip')).toHaveTextContent('Remote PC (15ms)');
    act(() => useAppStore.getState().setCurrentSession(null));
    expect(screen.queryByTestId('session-chip')).toBeNull();
  });

  it('always shows the encryption line and the footer', () => {
    renderScreen(<Sidebar />);
    expect(screen.getByText('E2E 암호화 활성')).toBeInTheDocument();
    expect(screen.getByText('Quorvane Lite v0.1.0')).toBeInTheDocument();
  });

  it.each([
    { path: '/', active: '원격 제어' },
    { path: '/files', active: '파일 전송' },
    { path: '/chat', active: '채팅' },
    { path: '/address-book', active: '주소록' },
    { path: '/settings', active: '설정' },
    { path: '/viewer', active: null },
  ])('on $path only "$active" is active', ({ path, active }) => {
    renderScreen(<Sidebar />, path);
    const activeLabels = screen
      .getAllByRole('button')
      .filter((button) => button.classList.contains('active'))
      .map((button) => button.textContent);
    expect(activeLabels).toEqual(active === null ? [] : [active]);
  });

  it('navigates on click, also to the current path', () => {
    const rendered = renderScreen(<Sidebar />, '/');
    fireEvent.click(screen.getByText('주소록'));
    fireEvent.click(screen.getByText('주소록'));
    expect(rendered.history).toEqual(['/', '/address-book', '/address-book']);
  });
});
