import { Monitor, User } from 'lucide-preact';
import type { ShownMessage } from './chatTypes';

export function ChatBubble({ msg }: { msg: ShownMessage }) {
  const local = msg.sender === 'local';
  return (
    <div data-testid="chat-bubble" data-sender={msg.sender} class={`flex gap-2.5 animate-slide-up ${local ? 'flex-row-reverse' : ''}`}>
      <div
        class={`flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-gradient-to-br ${
          local ? 'from-primary-500 to-primary-700' : 'from-violet-500 to-violet-700'
        }`}
      >
        {local ? <User size={16} class="text-white" /> : <Monitor size={16} class="text-white" />}
      </div>
      <div class="max-w-[70%]">
        <div
          data-testid="chat-text"
          class={`rounded-2xl px-4 py-2.5 text-sm leading-relaxed ${
            local ? 'rounded-br-md bg-primary-600 text-white' : 'rounded-bl-md border border-dark-700/50 bg-dark-800 text-dark-200'
          }`}
        >
          {msg.text}
        </div>
        <p data-testid="chat-time" class={`mt-1 text-[10px] text-dark-500 ${local ? 'text-right' : 'text-left'}`}>
          {msg.time}
        </p>
      </div>
    </div>
  );
}
