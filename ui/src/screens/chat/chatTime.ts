export function formatChatTime(moment: Date): string {
  return moment.toLocaleTimeString('ko-KR', { hour: 'numeric', minute: '2-digit' });
}
