// Placeholder until the screen is built.
export function HomeScreen() {
  return <div class="p-6 text-dark-400">HomeScreen</div>;
}
