export type FileRowType = 'folder' | 'file';

export interface FileRow {
  name: string;
  type: FileRowType;
  size: string;
  modified: string;
}

export type FileSide = 'local' | 'remote';

export const LOCAL_FILES: readonly FileRow[] = [
  { name: 'Documents', type: 'folder', size: '', modified: '2024-01-20' },
  { name: 'Downloads', type: 'folder', size: '', modified: '2024-01-19' },
  { name: 'Pictures', type: 'folder', size: '', modified: '2024-01-18' },
  { name: 'project.zip', type: 'file', size: '24.5 MB', modified: '2024-01-20' },
  { name: 'report.pdf', type: 'file', size: '2.1 MB', modified: '2024-01-19' },
  { name: 'database.sql', type: 'file', size: '156 KB', modified: '2024-01-18' },
  { name: 'config.json', type: 'file', size: '4.2 KB', modified: '2024-01-17' },
];

export const REMOTE_FILES: readonly FileRow[] = [
  { name: 'backups', type: 'folder', size: '', modified: '2024-01-20' },
  { name: 'projects', type: 'folder', size: '', modified: '2024-01-19' },
  { name: 'logs', type: 'folder', size: '', modified: '2024-01-15' },
  { name: 'server.log', type: 'file', size: '89.3 MB', modified: '2024-01-20' },
  { name: 'app.conf', type: 'file', size: '1.8 KB', modified: '2024-01-18' },
  { name: 'deploy.sh', type: 'file', size: '3.5 KB', modified: '2024-01-16' },
];

// The path box never changes: folders cannot be opened.
export const PANE_PATHS: Record<FileSide, string> = {
  local: 'C:\\Users\\User',
  remote: '/home/user',
};
