import { fireEvent, screen } from '@testing-library/preact';
import { act } from 'preact/test-utils';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore, type ConnectionStatus } from '../../state/appStore';
import { renderScreen, resetAppStore } from '../screenTestKit';
import { ConnectCard } from './ConnectCard';

function idInput(): HTMLInputElement {
  return screen.getByPlaceholderText('000 000 000');
}

function connectButton(): HTMLButtonElement {
  return screen.getByRole('button');
}

function type(text: string) {
  const input = idInput();
  input.value = text;
  fireEvent.input(input);
}

describe('ConnectCard', () => {
  beforeEach(() => {
    resetAppStore();
    useAppStore.setState({ myId: '111 222 333' });
  });

  it.each([
    { typed: '12a3', stored: '123' },
    { typed: '1234', stored: '123 4' },
    { typed: '123456789012', stored: '123 456 789' },
    { typed: '482-391-027', stored: '482 391 027' },
  ])('typing or pasting "$typed" stores and shows "$stored"', ({ typed, stored }) => {
    renderScreen(<ConnectCard />);
    type(typed);
    expect(useAppStore.getState().remoteId).toBe(stored);
    expect(idInput().value).toBe(stored);
  });

  it('keeps the shown text formatted when a keystroke adds nothing', () => {
    useAppStore.setState({ remoteId: '123' });
    renderScreen(<ConnectCard />);
    type('123x');
    expect(idInput().value).toBe('123');
  });

  it.each<{ remoteId: string; status: ConnectionStatus; disabled: boolean; label: string }>([
    { remoteId: '', status: 'disconnected', disabled: true, label: '접속하기' },
    { remoteId: '123 4', status: 'disconnected', disabled: true, label: '접속하기' },
    { remoteId: '123 456 789', status: 'disconnected', disabled: false, label: '접속하기' },
    { remoteId: '123 456 789', status: 'connected', disabled: false, label: '접속하기' },
    { remoteId: '123 456 789', status: 'connecting', disabled: true, label: '연결 중...' },
  ])('with "$remoteId" and status $status the button is disabled: $disabled and reads $label', ({ remoteId, status, disabled, label }) => {
    useAppStore.setState({ remoteId, connectionStatus: status });
    renderScreen(<ConnectCard />);
    expect(connectButton().disabled).toBe(disabled);
    expect(connectButton()).toHaveTextContent(label);
    expect(screen.queryByTestId('connect-spinner') !== null).toBe(status === 'connecting');
  });

  it('returns to "접속하기" when the pending request is answered', () => {
    useAppStore.setState({ remoteId: '123 456 789', connectionStatus: 'connecting' });
    renderScreen(<ConnectCard />);
    act(() => useAppStore.getState().setConnectionStatus('disconnected'));
    expect(connectButton()).toHaveTextContent('접속하기');
    expect(connectButton().disabled).toBe(false);
  });

  it('does nothing on Enter with eight digits', () => {
    useAppStore.setState({ remoteId: '123 456 78' });
    const rendered = renderScreen(<ConnectCard />);
    fireEvent.keyDown(idInput(), { key: 'Enter' });
    expect(rendered.sentMessages()).toEqual([]);
  });

  it('sends one request per Enter with nine digits, also while a request is pending', () => {
    useAppStore.setState({ remoteId: '123 456 789' });
    const rendered = renderScreen(<ConnectCard />);
    fireEvent.keyDown(idInput(), { key: 'Enter' });
    act(() => useAppStore.getState().setConnectionStatus('connecting'));
    fireEvent.keyDown(idInput(), { key: 'Enter' });
    const request = { type: 'connect_request', fromId: '111222333', toId: '123456789' };
    expect(rendered.sentMessages()).toEqual([request, request]);
  });

  it('sends the request from the button without changing the status', () => {
    useAppStore.setState({ remoteId: '987 654 321' });
    const rendered = renderScreen(<ConnectCard />);
    fireEvent.click(connectButton());
    expect(rendered.sentMessages()).toEqual([{ type: 'connect_request', fromId: '111222333', toId: '987654321' }]);
    expect(useAppStore.getState().connectionStatus).toBe('disconnected');
  });

  it('shows the three feature tiles', () => {
    renderScreen(<ConnectCard />);
    for (const text of ['저지연', '< 30ms', 'E2E 암호화', 'AES-256', '적응형', '자동 품질']) {
      expect(screen.getByText(text)).toBeInTheDocument();
    }
  });
});
