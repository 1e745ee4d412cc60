import { fireEvent, screen } from '@testing-library/preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../../state/appStore';
import { renderScreen, resetAppStore } from '../screenTestKit';
import { MyDeviceCard, PASSWORD_MASK } from './MyDeviceCard';

describe('MyDeviceCard', () => {
  const writeText = vi.fn();

  beforeEach(() => {
    resetAppStore();
    useAppStore.setState({ myId: '042 918 375', myPassword: 'abc23456' });
    writeText.mockReset().mockResolvedValue(undefined);
    Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('shows the ID with its blanks', () => {
    renderScreen(<MyDeviceCard />);
    expect(screen.getByTestId('my-id')).toHaveTextContent('042 918 375');
  });

  it.each(['abc23456', 'x', 'abcdefghijkmnpqr'])('masks the password "%s" as exactly eight bullets', (password) => {
    useAppStore.setState({ myPassword: password });
    renderScreen(<MyDeviceCard />);
    expect(screen.getByTestId('my-password').textContent).toBe('••••••••');
    expect(PASSWORD_MASK).toBe('\u2022'.repeat(8));
  });

  it('shows and hides the password with the eye button', () => {
    renderScreen(<MyDeviceCard />);
    fireEvent.click(screen.getByLabelText('비밀번호 보기'));
    expect(screen.getByTestId('my-password').textContent).toBe('abc23456');
    fireEvent.click(screen.getByLabelText('비밀번호 숨기기'));
    expect(screen.getByTestId('my-password').textContent).toBe(PASSWORD_MASK);
  });

  it('shows a new password at once after a refresh while it is shown', () => {
    renderScreen(<MyDeviceCard />);
    fireEvent.click(screen.getByLabelText('비밀번호 보기'));
    fireEvent.click(screen.getByLabelText('새 비밀번호'));
    const refreshed = useAppStore.getState().myPassword;
    expect(refreshed).toMatch(/^[a-km-np-z2-9]{8}$/);
    expect(screen.getByTestId('my-password').textContent).toBe(refreshed);
  });

  it('keeps the mask after a refresh while hidden', () => {
    renderScreen(<MyDeviceCard />);
    fireEvent.click(screen.getByLabelText('새 비밀번호'));
    expect(screen.getByTestId('my-password').textContent).toBe(PASSWORD_MASK);
  });

  it('copies the nine digits without blanks and hides the bubble 2000 ms after the first click', () => {
    vi.useFakeTimers();
    renderScreen(<MyDeviceCard />);
    fireEvent.click(screen.getByLabelText('ID 복사'));
    expect(writeText).toHaveBeenCalledWith('042918375');
    expect(screen.getByText('복사됨!')).toBeInTheDocument();
    act(() => {
      vi.advanceTimersByTime(1500);
    });
    fireEvent.click(screen.getByLabelText('ID 복사'));
    act(() => {
      vi.advanceTimersByTime(500);
    });
    expect(screen.queryByText('복사됨!')).toBeNull();
  });

  it('shows the bubble even when the clipboard refuses', () => {
    writeText.mockRejectedValue(new Error('denied'));
    renderScreen(<MyDeviceCard />);
    fireEvent.click(screen.getByLabelText('ID 복사'));
    expect(screen.getByText('복사됨!')).toBeInTheDocument();
  });
});
