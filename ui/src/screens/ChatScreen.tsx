import { EllipsisVertical, Image, Monitor, Paperclip, Phone, Send, Smile, Video } from 'lucide-preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import { useSignaling } from '../signaling/useSignaling';
import { useAppStore } from '../state/appStore';
import { randomUuid } from '../state/uuid';
import { ChatBubble } from './chat/ChatBubble';
import { formatChatTime } from './chat/chatTime';
import { SEEDED_CONVERSATION, type ShownMessage } from './chat/chatTypes';

const HEADER_BUTTON = 'btn-ghost !p-2.5 !rounded-xl';
const INPUT_BAR_BUTTON = 'btn-ghost !p-2 !rounded-lg';

export function ChatScreen() {
  const session = useAppStore((state) => state.currentSession);
  const chatMessages = useAppStore((state) => state.chatMessages);
  const { sendChatMessage } = useSignaling();
  const [messages, setMessages] = useState<ShownMessage[]>(() => [...SEEDED_CONVERSATION]);
  const [input, setInput] = useState('');
  const endRef = useRef<HTMLDivElement>(null);

  // Only the newest stored message is taken over: on mount and whenever the count changes.
  useEffect(() => {
    const newest = chatMessages[chatMessages.length - 1];
    if (!newest) return;
    setMessages((shown) => [
      ...shown,
      { id: newest.id, sender: newest.sender === 'local' ? 'local' : 'remote', text: newest.text, time: formatChatTime(new Date(newest.timestamp)) },
    ]);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [chatMessages.length]);

  useEffect(() => {
    endRef.current?.scrollIntoView?.({ behavior: 'smooth' });
  }, [messages]);

  const send = () => {
    const text = input.trim();
    if (!text) return;
    setMessages((shown) => [...shown, { id: randomUuid(), sender: 'local', text, time: formatChatTime(new Date()) }]);
    const current = useAppStore.getState().currentSession;
    if (current) sendChatMessage(current.peerId, text);
    setInput('');
  };

  const peerName = session?.peerName || 'Office Desktop';

  return (
    <div class="flex h-full flex-col animate-fade-in">
      <div class="mb-4 flex items-center justify-between">
        <div class="flex items-center gap-3">
          <div class="flex h-10 w-10 items-center justify-center rounded-full bg-gradient-to-br from-violet-500 to-violet-700">
            <Monitor size={20} class="text-white" />
          </div>
          <div>
            <h2 data-testid="chat-peer-name" class="text-base font-bold text-white">
              {peerName}
            </h2>
            {session ? (
              <div class="flex items-center gap-1.5 text-xs text-emerald-400">
                <span class="status-online" />
                <span>온라인</span>
              </div>
            ) : (
              <div class="flex items-center gap-1.5 text-xs text-dark-400">
                <span class="status-offline" />
                <span>오프라인</span>
              </div>
            )}
          </div>
        </div>
        <div class="flex items-center gap-1">
          <button type="button" class={HEADER_BUTTON} aria-label="음성 통화">
            <Phone size={16} />
          </button>
          <button type="button" class={HEADER_BUTTON} aria-label="영상 통화">
            <Video size={16} />
          </button>
          <button type="button" class={HEADER_BUTTON} aria-label="더 보기">
            <EllipsisVertical size={16} />
          </button>
        </div>
      </div>

      <div data-testid="chat-messages" class="glass mb-4 flex-1 space-y-4 overflow-y-auto rounded-2xl p-4">
        <div class="my-2 flex items-center gap-3">
          <div class="h-px flex-1 bg-dark-700/50" />
          <span class="text-[10px] font-medium text-dark-500">오늘</span>
          <div class="h-px flex-1 bg-dark-700/50" />
        </div>
        {messages.map((msg) => (
          <ChatBubble key={msg.id} msg={msg} />
        ))}
        <div ref={endRef} />
      </div>

      <div class="glass flex items-end gap-2 rounded-2xl p-3">
        <button type="button" class={INPUT_BAR_BUTTON} aria-label="파일 첨부">
          <Paperclip size={16} />
        </button>
        <button type="button" class={INPUT_BAR_BUTTON} aria-label="이미지">
          <Image size={16} />
        </button>
        <button type="button" class={INPUT_BAR_BUTTON} aria-label="이모지">
          <Smile size={16} />
        </button>
        <input
          type="text"
          class="input-field !rounded-xl !py-2.5"
          placeholder="메시지를 입력하세요..."
          value={input}
          onInput={(event) => setInput(event.currentTarget.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter' && !event.shiftKey) {
              event.preventDefault();
              send();
            }
          }}
        />
        <button type="button" class="btn-primary !p-2.5 !rounded-xl disabled:opacity-30" aria-label="보내기" disabled={!input.trim()} onClick={send}>
          <Send size={16} />
        </button>
      </div>
    </div>
  );
}
