// Placeholder until the screen is built.
export function ViewerScreen() {
  return <div class="p-6 text-dark-400">ViewerScreen</div>;
}
