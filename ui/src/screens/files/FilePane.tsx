import type { ComponentType } from 'preact';
import { useState } from 'preact/hooks';
import { ArrowUp, File, FolderOpen, House, RefreshCw } from 'lucide-preact';
import type { LucideProps } from 'lucide-preact';
import { PANE_PATHS, type FileRow, type FileSide } from './sampleFiles';
import { itemCountText, selectionFooterText, toggleInSet } from './selection';

export interface FilePaneProps {
  title: string;
  icon: ComponentType<LucideProps>;
  files: readonly FileRow[];
  side: FileSide;
}

export function FilePane({ title, icon: Icon, files, side }: FilePaneProps) {
  const [selected, setSelected] = useState<ReadonlySet<string>>(() => new Set());
  const toggle = (name: string) => setSelected((current) => toggleInSet(current, name));

  return (
    <section aria-label={title} class="glass flex min-h-0 min-w-0 flex-1 flex-col overflow-hidden rounded-2xl">
      <header class="flex items-center gap-2 border-b border-dark-700/50 p-3">
        <Icon size={16} class="text-primary-400" />
        <h2 class="text-sm font-medium text-white">{title}</h2>
        <span class="ml-auto text-xs text-dark-400">{itemCountText(files.length)}</span>
      </header>

      <div class="flex items-center gap-1 border-b border-dark-800/30 px-3 py-2">
        {/* Browsing is not wired: these tools are deliberately inert. */}
        <button type="button" class="btn-ghost !rounded-md !p-1.5" aria-label="상위 폴더">
          <ArrowUp size={14} />
        </button>
        <button type="button" class="btn-ghost !rounded-md !p-1.5" aria-label="홈">
          <House size={14} />
        </button>
        <button type="button" class="btn-ghost !rounded-md !p-1.5" aria-label="새로 고침">
          <RefreshCw size={14} />
        </button>
        <div class="ml-1 min-w-0 flex-1 truncate rounded-lg bg-dark-800 px-3 py-1 font-mono text-xs text-dark-300">
          {PANE_PATHS[side]}
        </div>
      </div>

      <ul role="listbox" aria-label={title} aria-multiselectable="true" class="min-h-0 flex-1 overflow-y-auto">
        {files.map((file) => (
          <FileListRow
            key={file.name}
            file={file}
            selected={selected.has(file.name)}
            onToggle={() => toggle(file.name)}
          />
        ))}
      </ul>

      <footer class="border-t border-dark-800/30 px-3 py-2 text-[11px] text-dark-400">
        {selectionFooterText(selected.size)}
      </footer>
    </section>
  );
}

interface FileListRowProps {
  file: FileRow;
  selected: boolean;
  onToggle: () => void;
}

function FileListRow({ file, selected, onToggle }: FileListRowProps) {
  const stateClass = selected ? 'border-primary-500 bg-primary-600/15' : 'border-transparent hover:bg-dark-800/50';
  return (
    <li
      role="option"
      aria-selected={selected}
      aria-label={file.name}
      onClick={onToggle}
      class={`flex cursor-pointer items-center gap-3 border-l-2 px-3 py-2 transition-colors ${stateClass}`}
    >
      {file.type === 'folder' ? (
        <FolderOpen size={16} class="shrink-0 text-amber-400" />
      ) : (
        <File size={16} class="shrink-0 text-dark-400" />
      )}
      <span class="min-w-0 flex-1 truncate text-sm text-dark-200">{file.name}</span>
      <span class="w-20 shrink-0 text-right text-[11px] text-dark-500">{file.size}</span>
      <span class="w-24 shrink-0 text-right text-[11px] text-dark-500">{file.modified}</span>
    </li>
  );
}
