import { ChevronRight, Download, HardDrive, Upload } from 'lucide-preact';
import { FilePane } from './files/FilePane';
import { TransferQueue } from './files/TransferQueue';
import { LOCAL_FILES, REMOTE_FILES } from './files/sampleFiles';

// Sample browser only: no button here starts a transfer.
export function FileTransferScreen() {
  return (
    <div class="flex h-full animate-fade-in flex-col gap-4">
      <div class="flex items-center justify-between">
        <h1 class="text-xl font-bold text-white">파일 전송</h1>
        <div class="flex items-center gap-2">
          <button type="button" class="btn-primary flex items-center gap-2 !px-4 !py-2 text-sm">
            <Upload size={16} />
            업로드
          </button>
          <button type="button" class="btn-secondary flex items-center gap-2 !px-4 !py-2 text-sm">
            <Download size={16} />
            다운로드
          </button>
        </div>
      </div>

      <div class="flex min-h-0 flex-1 gap-3">
        <FilePane title="내 컴퓨터" icon={HardDrive} files={LOCAL_FILES} side="local" />
        <div class="flex flex-col justify-center gap-2">
          <button type="button" class="btn-primary !rounded-xl !p-2" title="업로드" aria-label="업로드">
            <ChevronRight size={16} />
          </button>
          <button type="button" class="btn-secondary !rounded-xl !p-2" title="다운로드" aria-label="다운로드">
            <ChevronRight size={16} class="rotate-180" />
          </button>
        </div>
        <FilePane title="원격 컴퓨터" icon={HardDrive} files={REMOTE_FILES} side="remote" />
      </div>

      <TransferQueue />
    </div>
  );
}
