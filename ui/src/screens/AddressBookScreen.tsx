// Placeholder until the screen is built.
export function AddressBookScreen() {
  return <div class="p-6 text-dark-400">AddressBookScreen</div>;
}
