import { fireEvent, screen } from '@testing-library/preact';
import { act } from 'preact/test-utils';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore, type Session } from '../../state/appStore';
import { ChatScreen } from '../ChatScreen';
import { renderScreen, resetAppStore } from '../screenTestKit';
import { formatChatTime } from './chatTime';

const session: Session = {
  sessionId: 's-9',
  peerId: '123 456 789',
  peerName: 'Remote PC',
  peerPlatform: 'Unknown',
  startedAt: 0,
  latencyMs: 15,
  bandwidthMbps: 2.4,
  fps: 60,
};

const SEEDED_TEXTS = [
  '안녕하세요! 서버 설정 도움이 필요합니다.',
  '네, 어떤 설정이 필요하신가요?',
  '방화벽 포트 설정 좀 봐주세요. 21116~21119 포트가 열려있어야 할 것 같은데 확인이 안됩니다.',
  '확인해보겠습니다. 잠시만요.',
  '포트 확인했습니다. 21116만 열려있고 나머지는 닫혀있네요. 지금 열어드리겠습니다.',
  '감사합니다! 🙏',
];

function shownTexts(): string[] {
  return screen.getAllByTestId('chat-text').map((bubble) => bubble.textContent ?? '');
}

function messageInput(): HTMLInputElement {
  return screen.getByPlaceholderText('메시지를 입력하세요...');
}

function typeMessage(text: string) {
  fireEvent.input(messageInput(), { target: { value: text } });
}

function receive(text: string) {
  act(() => useAppStore.getState().addChatMessage({ sender: 'remote', text }));
}

describe('ChatScreen', () => {
  const scrollIntoView = vi.fn();

  beforeEach(() => {
    resetAppStore();
    scrollIntoView.mockReset();
    Element.prototype.scrollIntoView = scrollIntoView;
  });

  it('opens with the six seeded messages and scrolls smoothly to the end', () => {
    renderScreen(<ChatScreen />, '/chat');
    expect(shownTexts()).toEqual(SEEDED_TEXTS);
    expect(screen.getAllByTestId('chat-bubble').map((bubble) => bubble.dataset.sender)).toEqual(['remote', 'local', 'remote', 'local', 'local', 'remote']);
    expect(screen.getAllByTestId('chat-time').map((time) => time.textContent)).toEqual(['오후 2:30', '오후 2:31', '오후 2:32', '오후 2:33', '오후 2:35', '오후 2:36']);
    expect(scrollIntoView).toHaveBeenCalledWith({ behavior: 'smooth' });
  });

  it('takes over a message received while shown, at the bottom, and scrolls to it', () => {
    renderScreen(<ChatScreen />, '/chat');
    scrollIntoView.mockClear();
    receive('새 메시지');
    expect(shownTexts().at(-1)).toBe('새 메시지');
    const stored = useAppStore.getState().chatMessages[0];
    const last = screen.getAllByTestId('chat-bubble').at(-1)!;
    expect(last.dataset.sender).toBe('remote');
    expect(last.querySelector('[data-testid="chat-time"]')!.textContent).toBe(formatChatTime(new Date(stored.timestamp)));
    expect(scrollIntoView).toHaveBeenCalled();
  });

  it('shows only the newest of the messages received while away', () => {
    receive('첫 번째');
    receive('두 번째');
    renderScreen(<ChatScreen />, '/chat');
    expect(shownTexts()).toEqual([...SEEDED_TEXTS, '두 번째']);
  });

  it('starts afresh on each visit, without the earlier own messages', () => {
    useAppStore.setState({ currentSession: session });
    const first = renderScreen(<ChatScreen />, '/chat');
    typeMessage('잠깐만요');
    fireEvent.keyDown(messageInput(), { key: 'Enter' });
    first.unmount();
    renderScreen(<ChatScreen />, '/chat');
    expect(shownTexts()).toEqual(SEEDED_TEXTS);
  });

  it('sends the trimmed text to the session peer without blanks in its ID', () => {
    useAppStore.setState({ currentSession: session });
    const rendered = renderScreen(<ChatScreen />, '/chat');
    typeMessage('   안녕하세요   ');
    fireEvent.keyDown(messageInput(), { key: 'Enter' });
    expect(shownTexts().at(-1)).toBe('안녕하세요');
    expect(rendered.sentMessages()).toEqual([{ type: 'chat_message', targetId: '123456789', text: '안녕하세요', timestamp: expect.any(String) }]);
    expect(messageInput().value).toBe('');
    expect(useAppStore.getState().chatMessages).toEqual([]);
  });

  it('sends from the button as from Enter', () => {
    useAppStore.setState({ currentSession: session });
    const rendered = renderScreen(<ChatScreen />, '/chat');
    typeMessage('버튼으로');
    fireEvent.click(screen.getByLabelText('보내기'));
    expect(rendered.sentMessages().map((message: Record<string, unknown>) => message.text)).toEqual(['버튼으로']);
  });

  it.each([
    { case: 'Shift with Enter', text: '보낼까요', shiftKey: true },
    { case: 'Enter on blanks only', text: '    ', shiftKey: false },
  ])('$case sends nothing', ({ text, shiftKey }) => {
    useAppStore.setState({ currentSession: session });
    const rendered = renderScreen(<ChatScreen />, '/chat');
    typeMessage(text);
    fireEvent.keyDown(messageInput(), { key: 'Enter', shiftKey });
    expect(shownTexts()).toEqual(SEEDED_TEXTS);
    expect(rendered.sentMessages()).toEqual([]);
  });

  it.each([
    { text: '', disabled: true },
    { text: '   ', disabled: true },
    { text: ' a ', disabled: false },
  ])('the send button is disabled: $disabled for "$text"', ({ text, disabled }) => {
    renderScreen(<ChatScreen />, '/chat');
    typeMessage(text);
    expect((screen.getByLabelText('보내기') as HTMLButtonElement).disabled).toBe(disabled);
  });

  it('without a session reads "Office Desktop" and "오프라인" and only shows a sent message', () => {
    const rendered = renderScreen(<ChatScreen />, '/chat');
    expect(screen.getByTestId('chat-peer-name')).toHaveTextContent('Office Desktop');
    expect(screen.getByText('오프라인')).toBeInTheDocument();
    typeMessage('혼잣말');
    fireEvent.keyDown(messageInput(), { key: 'Enter' });
    expect(shownTexts().at(-1)).toBe('혼잣말');
    expect(rendered.sentMessages()).toEqual([]);
  });

  it('with a session reads the peer name and "온라인"', () => {
    useAppStore.setState({ currentSession: session });
    renderScreen(<ChatScreen />, '/chat');
    expect(screen.getByTestId('chat-peer-name')).toHaveTextContent('Remote PC');
    expect(screen.getByText('온라인')).toBeInTheDocument();
  });

  it('still sends from a page without crypto.randomUUID (plain HTTP from a network address)', () => {
    const realCrypto = globalThis.crypto;
    vi.stubGlobal('crypto', { getRandomValues: <T extends ArrayBufferView>(bytes: T) => realCrypto.getRandomValues(bytes) });
    try {
      renderScreen(<ChatScreen />, '/chat');
      typeMessage('둘');
      fireEvent.keyDown(messageInput(), { key: 'Enter' });
      typeMessage('셋');
      fireEvent.keyDown(messageInput(), { key: 'Enter' });
      expect(shownTexts().slice(-2)).toEqual(['둘', '셋']);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('shows an empty bubble for a message without text', () => {
    renderScreen(<ChatScreen />, '/chat');
    receive('');
    expect(shownTexts()).toEqual([...SEEDED_TEXTS, '']);
  });
});
