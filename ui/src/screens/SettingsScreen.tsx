// Placeholder until the screen is built.
export function SettingsScreen() {
  return <div class="p-6 text-dark-400">SettingsScreen</div>;
}
