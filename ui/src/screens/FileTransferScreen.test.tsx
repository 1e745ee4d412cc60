import { fireEvent, render, screen, within } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { FileTransferScreen } from './FileTransferScreen';

function pane(title: '내 컴퓨터' | '원격 컴퓨터') {
  return within(screen.getByRole('region', { name: title }));
}

function clickRow(title: '내 컴퓨터' | '원격 컴퓨터', name: string) {
  fireEvent.click(pane(title).getByRole('option', { name }));
}

function rowNames(title: '내 컴퓨터' | '원격 컴퓨터') {
  return pane(title)
    .getAllByRole('option')
    .map((row) => row.getAttribute('aria-label'));
}

describe('FileTransferScreen panes', () => {
  it.each([
    ['내 컴퓨터', '7개 항목', 'C:\\Users\\User', ['Documents', 'Downloads', 'Pictures', 'project.zip', 'report.pdf', 'database.sql', 'config.json']],
    ['원격 컴퓨터', '6개 항목', '/home/user', ['backups', 'projects', 'logs', 'server.log', 'app.conf', 'deploy.sh']],
  ] as const)('the %s pane shows %s, the path %s and its rows in order', (title, count, path, names) => {
    render(<FileTransferScreen />);
    expect(pane(title).getByText(count)).toBeInTheDocument();
    expect(pane(title).getByText(path)).toBeInTheDocument();
    expect(rowNames(title)).toEqual(names);
  });

  it('both footers ask for a selection at first', () => {
    render(<FileTransferScreen />);
    expect(pane('내 컴퓨터').getByText('항목을 선택하세요')).toBeInTheDocument();
    expect(pane('원격 컴퓨터').getByText('항목을 선택하세요')).toBeInTheDocument();
  });

  it('shows a folder with the open-folder icon and a file with the file icon', () => {
    render(<FileTransferScreen />);
    const folder = pane('내 컴퓨터').getByRole('option', { name: 'Documents' });
    const file = pane('내 컴퓨터').getByRole('option', { name: 'report.pdf' });
    expect(folder.querySelector('svg.lucide-folder-open')).toHaveClass('text-amber-400');
    expect(file.querySelector('svg.lucide-file')).toHaveClass('text-dark-400');
    expect(within(file).getByText('2.1 MB')).toBeInTheDocument();
  });
});

describe('FileTransferScreen selection', () => {
  it.each([
    { clicks: ['Documents'], selected: ['Documents'], footer: '1개 선택됨' },
    { clicks: ['Documents', 'report.pdf'], selected: ['Documents', 'report.pdf'], footer: '2개 선택됨' },
    { clicks: ['Documents', 'report.pdf', 'Documents'], selected: ['report.pdf'], footer: '1개 선택됨' },
    { clicks: ['config.json', 'config.json'], selected: [], footer: '항목을 선택하세요' },
  ])('clicking $clicks in the local pane selects $selected and reads "$footer"', ({ clicks, selected, footer }) => {
    render(<FileTransferScreen />);
    clicks.forEach((name) => clickRow('내 컴퓨터', name));

    const selectedNames = pane('내 컴퓨터')
      .getAllByRole('option')
      .filter((row) => row.getAttribute('aria-selected') === 'true')
      .map((row) => row.getAttribute('aria-label'));
    expect(selectedNames).toEqual(selected);
    expect(pane('내 컴퓨터').getByRole('contentinfo')).toHaveTextContent(footer);
  });

  it('marks a selected row with the blue left border and background', () => {
    render(<FileTransferScreen />);
    clickRow('원격 컴퓨터', 'logs');
    expect(pane('원격 컴퓨터').getByRole('option', { name: 'logs' })).toHaveClass('border-primary-500', 'bg-primary-600/15');
    expect(pane('원격 컴퓨터').getByRole('option', { name: 'backups' })).toHaveClass('border-transparent');
  });

  it('keeps a separate selection for each pane', () => {
    render(<FileTransferScreen />);
    clickRow('내 컴퓨터', 'Documents');
    clickRow('내 컴퓨터', 'report.pdf');
    clickRow('원격 컴퓨터', 'deploy.sh');

    expect(pane('내 컴퓨터').getByRole('contentinfo')).toHaveTextContent('2개 선택됨');
    expect(pane('원격 컴퓨터').getByRole('contentinfo')).toHaveTextContent('1개 선택됨');
  });

  it('forgets the selection when the screen is shown again', () => {
    const first = render(<FileTransferScreen />);
    clickRow('내 컴퓨터', 'Documents');
    first.unmount();

    render(<FileTransferScreen />);
    expect(pane('내 컴퓨터').getByRole('contentinfo')).toHaveTextContent('항목을 선택하세요');
  });
});

describe('FileTransferScreen transfer queue', () => {
  function queueRow(name: string) {
    return within(within(screen.getByRole('region', { name: '전송 대기열' })).getByRole('listitem', { name }));
  }

  it.each([
    { name: 'project.zip', progress: '78', fill: 'bg-primary-500', indicator: '78%' },
    { name: 'report.pdf', progress: '100', fill: 'bg-emerald-500', indicator: 'check' },
    { name: 'server.log', progress: '34', fill: 'bg-primary-500', indicator: '34%' },
    { name: 'deploy.sh', progress: '0', fill: 'bg-dark-600', indicator: 'clock' },
  ])('draws $name at $progress% with $fill and the indicator $indicator', ({ name, progress, fill, indicator }) => {
    render(<FileTransferScreen />);
    const row = queueRow(name);
    const bar = row.getByRole('progressbar');
    expect(bar).toHaveAttribute('aria-valuenow', progress);
    expect(bar).toHaveStyle({ width: `${progress}%` });
    expect(bar).toHaveClass(fill);

    if (indicator === 'check') expect(row.getByLabelText('완료')).toHaveClass('text-emerald-500');
    else if (indicator === 'clock') expect(row.getByLabelText('대기')).toHaveClass('text-dark-500');
    else expect(row.getByText(indicator)).toHaveClass('text-primary-400');
  });

  it.each([
    ['project.zip', '업로드', 'text-primary-400'],
    ['server.log', '다운로드', 'text-emerald-400'],
  ])('shows the direction of %s as %s', (name, direction, colour) => {
    render(<FileTransferScreen />);
    expect(queueRow(name).getByLabelText(direction)).toHaveClass(colour);
  });
});

describe('FileTransferScreen inert controls', () => {
  it('leaves the screen unchanged when any button is pressed', () => {
    const { container } = render(<FileTransferScreen />);
    clickRow('내 컴퓨터', 'Pictures');
    const before = container.innerHTML;

    screen.getAllByRole('button').forEach((button) => fireEvent.click(button));

    expect(container.innerHTML).toBe(before);
  });
});
