export type TransferStatus = 'pending' | 'transferring' | 'completed';
export type TransferDirection = 'upload' | 'download';

export interface QueueEntry {
  name: string;
  size: string;
  progress: number;
  status: TransferStatus;
  direction: TransferDirection;
}

export const SAMPLE_QUEUE: readonly QueueEntry[] = [
  { name: 'project.zip', size: '24.5 MB', progress: 78, status: 'transferring', direction: 'upload' },
  { name: 'report.pdf', size: '2.1 MB', progress: 100, status: 'completed', direction: 'upload' },
  { name: 'server.log', size: '89.3 MB', progress: 34, status: 'transferring', direction: 'download' },
  { name: 'deploy.sh', size: '3.5 KB', progress: 0, status: 'pending', direction: 'download' },
];

const BAR_FILL_CLASS: Record<TransferStatus, string> = {
  completed: 'bg-emerald-500',
  transferring: 'bg-primary-500',
  pending: 'bg-dark-600',
};

export function progressBarFillClass(status: TransferStatus): string {
  return BAR_FILL_CLASS[status] ?? 'bg-dark-600';
}
