import { fireEvent, render, screen, within } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { useAppStore } from '../state/appStore';
import { AddressBookScreen } from './AddressBookScreen';

function shownNames() {
  return within(screen.getByRole('list', { name: '장치 목록' }))
    .queryAllByRole('listitem')
    .map((item) => item.getAttribute('aria-label'));
}

function typeSearch(text: string) {
  fireEvent.input(screen.getByPlaceholderText('이름 또는 ID로 검색...'), { target: { value: text } });
}

function chooseGroup(group: string) {
  fireEvent.click(screen.getByRole('button', { name: group }));
}

function device(name: string) {
  return within(screen.getByRole('listitem', { name }));
}

function toggleStar(name: string) {
  fireEvent.click(device(name).getByRole('button', { name: '즐겨찾기 전환' }));
}

function isFavourite(name: string) {
  return device(name).getByRole('button', { name: '즐겨찾기 전환' }).getAttribute('aria-pressed') === 'true';
}

function switchTo(mode: '목록 보기' | '격자 보기') {
  fireEvent.click(screen.getByRole('button', { name: mode }));
}

describe('AddressBookScreen filtering', () => {
  it.each([
    { search: '', group: '전체', names: ['Office Desktop', 'Home Laptop', 'Dev Server', 'Test Machine', 'Meeting Room PC', 'Backup Server'] },
    { search: '', group: '서버', names: ['Dev Server', 'Test Machine', 'Backup Server'] },
    { search: '', group: '개인', names: ['Home Laptop'] },
    { search: '', group: '사무실', names: ['Office Desktop', 'Meeting Room PC'] },
    { search: 'server', group: '전체', names: ['Dev Server', 'Backup Server'] },
    { search: 'server', group: '사무실', names: [] },
    { search: '719', group: '전체', names: ['Home Laptop'] },
    { search: '719205', group: '전체', names: ['Home Laptop'] },
    { search: '719 205', group: '전체', names: ['Home Laptop'] },
    { search: '482', group: '전체', names: ['Office Desktop', 'Backup Server'] },
  ])('search "$search" with the chip $group lists $names', ({ search, group, names }) => {
    render(<AddressBookScreen />);
    typeSearch(search);
    chooseGroup(group);

    expect(shownNames()).toEqual(names);
    expect(screen.getByText(`${names.length}개 장치`)).toBeInTheDocument();
  });

  it('shows every device and the count 6 at first, with 전체 chosen', () => {
    render(<AddressBookScreen />);
    expect(shownNames()).toHaveLength(6);
    expect(screen.getByText('6개 장치')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '전체' })).toHaveAttribute('aria-pressed', 'true');
  });

  it('applies a newly chosen chip on top of the current search', () => {
    render(<AddressBookScreen />);
    chooseGroup('서버');
    chooseGroup('개인');
    expect(shownNames()).toEqual(['Home Laptop']);
    expect(screen.getByRole('button', { name: '개인' })).toHaveClass('text-primary-400');
    expect(screen.getByRole('button', { name: '서버' })).toHaveClass('text-dark-400');
  });

  it('filters the grid the same way as the list', () => {
    render(<AddressBookScreen />);
    switchTo('격자 보기');
    typeSearch('server');
    expect(shownNames()).toEqual(['Dev Server', 'Backup Server']);
  });
});

describe('AddressBookScreen views', () => {
  it('starts in list mode and switches to three grid columns', () => {
    render(<AddressBookScreen />);
    const list = screen.getByRole('list', { name: '장치 목록' });
    expect(screen.getByRole('button', { name: '목록 보기' })).toHaveAttribute('aria-pressed', 'true');
    expect(list).toHaveClass('space-y-2');

    switchTo('격자 보기');
    expect(screen.getByRole('list', { name: '장치 목록' })).toHaveClass('grid', 'grid-cols-3');
    expect(screen.getByRole('button', { name: '격자 보기' })).toHaveClass('bg-dark-700', 'text-white');
  });

  it.each([
    ['Office Desktop', 'lucide-monitor', '온라인'],
    ['Home Laptop', 'lucide-laptop', '온라인'],
    ['Dev Server', 'lucide-server', '오프라인'],
  ])('shows %s with the platform icon %s and the %s dot', (name, iconClass, status) => {
    render(<AddressBookScreen />);
    expect(screen.getByRole('listitem', { name }).querySelector(`svg.${iconClass}`)).not.toBeNull();
    expect(device(name).getByRole('img', { name: status })).toHaveClass(status === '온라인' ? 'status-online' : 'status-offline');
  });

  it('shows the id, platform, last-seen text and group badge in a list row', () => {
    render(<AddressBookScreen />);
    const row = device('Meeting Room PC');
    expect(row.getByText('641 820 573')).toHaveClass('font-mono');
    expect(row.getByText('5시간 전')).toBeInTheDocument();
    expect(row.getByText('사무실')).toBeInTheDocument();
  });
});

describe('AddressBookScreen favourites', () => {
  it.each([
    ['Office Desktop', true],
    ['Home Laptop', true],
    ['Dev Server', false],
    ['Test Machine', false],
    ['Meeting Room PC', false],
    ['Backup Server', true],
  ])('starts %s as favourite: %s', (name, favourite) => {
    render(<AddressBookScreen />);
    expect(isFavourite(name)).toBe(favourite);
    expect(device(name).queryByRole('img', { name: '즐겨찾기' }) !== null).toBe(favourite);
  });

  it('marks a toggled device beside its name and keeps it through a switch to the grid and back', () => {
    render(<AddressBookScreen />);
    toggleStar('Dev Server');
    expect(device('Dev Server').getByRole('img', { name: '즐겨찾기' })).toHaveClass('fill-amber-400');

    switchTo('격자 보기');
    expect(isFavourite('Dev Server')).toBe(true);
    switchTo('목록 보기');
    expect(isFavourite('Dev Server')).toBe(true);
  });

  it('leaves the favourite marks of the stored peers alone', () => {
    const peersBefore = useAppStore.getState().peers;
    render(<AddressBookScreen />);
    toggleStar('Office Desktop');
    toggleStar('Dev Server');
    expect(useAppStore.getState().peers).toBe(peersBefore);
  });

  it('removes a favourite toggled in the grid', () => {
    render(<AddressBookScreen />);
    switchTo('격자 보기');
    toggleStar('Office Desktop');
    switchTo('목록 보기');
    expect(isFavourite('Office Desktop')).toBe(false);
    expect(device('Office Desktop').queryByRole('img', { name: '즐겨찾기' })).toBeNull();
  });

  it('forgets toggles, search, chip and view when the screen is shown again', () => {
    const first = render(<AddressBookScreen />);
    toggleStar('Dev Server');
    toggleStar('Home Laptop');
    switchTo('격자 보기');
    typeSearch('dev');
    first.unmount();

    render(<AddressBookScreen />);
    expect(screen.getByPlaceholderText('이름 또는 ID로 검색...')).toHaveValue('');
    expect(screen.getByRole('button', { name: '목록 보기' })).toHaveAttribute('aria-pressed', 'true');
    expect(isFavourite('Dev Server')).toBe(false);
    expect(isFavourite('Home Laptop')).toBe(true);
  });

  it('keeps a favourite always visible in the grid and shows an empty star only on hover', () => {
    render(<AddressBookScreen />);
    switchTo('격자 보기');
    const favouriteButton = device('Office Desktop').getByRole('button', { name: '즐겨찾기 전환' });
    const plainButton = device('Dev Server').getByRole('button', { name: '즐겨찾기 전환' });
    expect(favouriteButton).not.toHaveClass('opacity-0');
    expect(plainButton).toHaveClass('opacity-0', 'group-hover:opacity-100');
    expect(plainButton.querySelector('svg.lucide-star-off')).not.toBeNull();
  });
});

describe('AddressBookScreen inert controls', () => {
  it.each(['목록 보기', '격자 보기'] as const)('pressing 장치 추가, 접속 and edit changes nothing in %s', (mode) => {
    const { container } = render(<AddressBookScreen />);
    switchTo(mode);
    const before = container.innerHTML;

    fireEvent.click(screen.getByRole('button', { name: '장치 추가' }));
    screen.getAllByRole('button', { name: '접속' }).forEach((button) => fireEvent.click(button));
    screen.queryAllByRole('button', { name: '편집' }).forEach((button) => fireEvent.click(button));

    expect(container.innerHTML).toBe(before);
  });
});
