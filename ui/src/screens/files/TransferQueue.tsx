import { ArrowUpDown, CircleCheck, Clock, Download, Trash, Upload } from 'lucide-preact';
import { SAMPLE_QUEUE, progressBarFillClass, type QueueEntry } from './sampleQueue';

export function TransferQueue() {
  return (
    <section aria-label="전송 대기열" class="glass shrink-0 rounded-2xl">
      <header class="flex items-center justify-between border-b border-dark-700/50 px-4 py-3">
        <div class="flex items-center gap-2">
          <ArrowUpDown size={16} class="text-primary-400" />
          <h2 class="text-sm font-medium text-white">전송 대기열</h2>
        </div>
        {/* Clearing the queue is not wired: the entries are fixed samples. */}
        <button type="button" class="btn-ghost !rounded-md !p-1.5" aria-label="대기열 비우기">
          <Trash size={14} />
        </button>
      </header>
      <ul class="max-h-48 overflow-y-auto">
        {SAMPLE_QUEUE.map((entry) => (
          <QueueRow key={entry.name} entry={entry} />
        ))}
      </ul>
    </section>
  );
}

function QueueRow({ entry }: { entry: QueueEntry }) {
  return (
    <li aria-label={entry.name} class="flex items-center gap-3 px-4 py-2.5 transition-colors hover:bg-dark-800/30">
      {entry.direction === 'upload' ? (
        <Upload size={14} class="shrink-0 text-primary-400" aria-label="업로드" />
      ) : (
        <Download size={14} class="shrink-0 text-emerald-400" aria-label="다운로드" />
      )}
      <div class="min-w-0 flex-1">
        <div class="mb-1 flex items-center justify-between gap-2">
          <span class="min-w-0 truncate text-xs text-dark-200">{entry.name}</span>
          <span class="shrink-0 text-[10px] text-dark-400">{entry.size}</span>
        </div>
        <div class="flex items-center gap-2">
          <div class="h-1.5 flex-1 overflow-hidden rounded-full bg-dark-700">
            <div
              role="progressbar"
              aria-valuemin={0}
              aria-valuemax={100}
              aria-valuenow={entry.progress}
              class={`h-full rounded-full transition-all duration-500 ${progressBarFillClass(entry.status)}`}
              style={{ width: `${entry.progress}%` }}
            />
          </div>
          <StatusIndicator entry={entry} />
        </div>
      </div>
    </li>
  );
}

function StatusIndicator({ entry }: { entry: QueueEntry }) {
  if (entry.status === 'completed') {
    return <CircleCheck size={14} class="shrink-0 text-emerald-500" aria-label="완료" />;
  }
  if (entry.status === 'transferring') {
    return <span class="w-8 shrink-0 text-right text-[10px] text-primary-400">{entry.progress}%</span>;
  }
  return <Clock size={14} class="shrink-0 text-dark-500" aria-label="대기" />;
}
