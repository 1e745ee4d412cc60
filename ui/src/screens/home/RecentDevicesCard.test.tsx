import { fireEvent, screen, within } from '@testing-library/preact';
import { beforeEach, describe, expect, it } from 'vitest';
import { useAppStore } from '../../state/appStore';
import { renderScreen, resetAppStore } from '../screenTestKit';
import { RecentDevicesCard } from './RecentDevicesCard';

function rowOf(name: string): HTMLElement {
  return screen.getAllByTestId('peer-row').find((row) => row.textContent?.includes(name))!;
}

describe('RecentDevicesCard', () => {
  beforeEach(resetAppStore);

  it('lists the peers in store order', () => {
    renderScreen(<RecentDevicesCard />);
    const names = screen.getAllByTestId('peer-row').map((row) => row.querySelector('.truncate')?.textContent);
    expect(names).toEqual(['Office Desktop', 'Home Laptop', 'Dev Server', 'Test Machine']);
  });

  it('marks a favourite with the star without touching the remote ID', () => {
    const rendered = renderScreen(<RecentDevicesCard />, '/chat');
    fireEvent.click(within(rowOf('Dev Server')).getByLabelText('즐겨찾기'));
    const devServer = useAppStore.getState().peers.find((peer) => peer.name === 'Dev Server');
    expect(devServer?.favorite).toBe(true);
    expect(useAppStore.getState().remoteId).toBe('');
    expect(rendered.history).toEqual(['/chat']);
  });

  it('fills the ID from the row\'s "접속" button and sends nothing', () => {
    const rendered = renderScreen(<RecentDevicesCard />);
    fireEvent.click(within(rowOf('Dev Server')).getByText('접속'));
    expect(useAppStore.getState().remoteId).toBe('356 814 290');
    expect(rendered.sentMessages()).toEqual([]);
  });

  it('takes the ID as stored and goes home on a row click', () => {
    useAppStore.setState({
      peers: [{ id: '12-34', name: 'Odd', platform: 'Linux', lastSeen: '방금', online: true, favorite: false }],
    });
    const rendered = renderScreen(<RecentDevicesCard />, '/files');
    fireEvent.click(rowOf('Odd'));
    expect(useAppStore.getState().remoteId).toBe('12-34');
    expect(rendered.history).toEqual(['/files', '/']);
  });

  it.each([
    { platform: 'Windows', icon: 'lucide-monitor' },
    { platform: 'macOS', icon: 'lucide-laptop' },
    { platform: 'Linux', icon: 'lucide-server' },
    { platform: 'Plan 9', icon: 'lucide-monitor' },
    { platform: 'Unknown', icon: 'lucide-monitor' },
  ])('shows the $icon icon for platform $platform', ({ platform, icon }) => {
    useAppStore.setState({ peers: [{ id: '1', name: 'P', platform, lastSeen: '', online: false, favorite: false }] });
    renderScreen(<RecentDevicesCard />);
    const tileIcon = screen.getByTestId('peer-row').querySelector('svg')!;
    expect(tileIcon.getAttribute('class')).toContain(icon);
  });

  it('shows a filled star for a favourite and an empty one otherwise', () => {
    renderScreen(<RecentDevicesCard />);
    expect(within(rowOf('Office Desktop')).getByLabelText('즐겨찾기').querySelector('svg')!.getAttribute('class')).toContain('fill-amber-400');
    expect(within(rowOf('Test Machine')).getByLabelText('즐겨찾기').querySelector('svg')!.getAttribute('class')).toContain('lucide-star-off');
  });

  it('shows an empty area for an empty peer list', () => {
    useAppStore.setState({ peers: [] });
    renderScreen(<RecentDevicesCard />);
    expect(screen.queryAllByTestId('peer-row')).toEqual([]);
  });
});
