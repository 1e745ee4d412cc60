// Returns a new set so that components holding it in state see a change.
export function toggleInSet<T>(set: ReadonlySet<T>, item: T): Set<T> {
  const next = new Set(set);
  if (next.has(item)) next.delete(item);
  else next.add(item);
  return next;
}

export function itemCountText(count: number): string {
  return `${count}개 항목`;
}

export function selectionFooterText(selectedCount: number): string {
  return selectedCount > 0 ? `${selectedCount}개 선택됨` : '항목을 선택하세요';
}
