// Placeholder until the screen is built.
export function FileTransferScreen() {
  return <div class="p-6 text-dark-400">FileTransferScreen</div>;
}
