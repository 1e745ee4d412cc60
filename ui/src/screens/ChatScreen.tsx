// Placeholder until the screen is built.
export function ChatScreen() {
  return <div class="p-6 text-dark-400">ChatScreen</div>;
}
