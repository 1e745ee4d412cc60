import { act, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { notifyError, notifyInfo, notifySuccess, useNotificationStore, type NewNotification } from '../state/notificationStore';
import { ToastLayer } from './ToastLayer';

function add(notification: NewNotification): string {
  let id = '';
  act(() => {
    id = useNotificationStore.getState().addNotification(notification);
  });
  return id;
}

function toastTitles(): string[] {
  return screen.queryAllByTestId('toast').map((toast) => toast.querySelector('p')?.textContent ?? '');
}

beforeEach(() => {
  vi.useFakeTimers();
  useNotificationStore.setState({ notifications: [] });
});
afterEach(() => vi.useRealTimers());

describe('ToastLayer', () => {
  it('draws nothing at all without toasts, also after the last one leaves', () => {
    const { container } = render(<ToastLayer />);
    expect(container).toBeEmptyDOMElement();
    add({ type: 'info', title: 'a' });
    expect(container).not.toBeEmptyDOMElement();
    expect(container.querySelector('style')?.textContent).toContain('@keyframes shrinkWidth');
    act(() => {
      vi.advanceTimersByTime(5000);
    });
    expect(container).toBeEmptyDOMElement();
  });

  it('stacks toasts oldest on top and lets each go 5000 ms after it came', () => {
    render(<ToastLayer />);
    act(() => {
      notifySuccess('first');
      vi.advanceTimersByTime(300);
      notifyInfo('second');
      vi.advanceTimersByTime(300);
      notifyError('third');
    });
    expect(toastTitles()).toEqual(['first', 'second', 'third']);
    act(() => {
      vi.advanceTimersByTime(4400);
    });
    expect(toastTitles()).toEqual(['second', 'third']);
    act(() => {
      vi.advanceTimersByTime(600);
    });
    expect(toastTitles()).toEqual([]);
  });

  it('does not hold a toast while the pointer is on it', () => {
    render(<ToastLayer />);
    add({ type: 'info', title: 'a' });
    fireEvent.mouseEnter(screen.getByTestId('toast'));
    fireEvent.mouseOver(screen.getByTestId('toast'));
    act(() => {
      vi.advanceTimersByTime(5000);
    });
    expect(toastTitles()).toEqual([]);
  });
});

describe('ToastCard', () => {
  it.each([
    ['success', 'text-emerald-400', 'bg-emerald-500'],
    ['error', 'text-red-400', 'bg-red-500'],
    ['warning', 'text-amber-400', 'bg-amber-500'],
    ['info', 'text-primary-400', 'bg-primary-500'],
    ['connection', 'text-violet-400', 'bg-violet-500'],
  ] as const)('colours a %s toast with %s and a %s time bar', (kind, iconColour, barColour) => {
    render(<ToastLayer />);
    add({ type: kind, title: 't', duration: 1234 });
    const toast = screen.getByTestId('toast');
    expect(toast).toHaveClass(`bg-${barColour.slice(3)}/10`, `border-${barColour.slice(3)}/30`);
    expect(toast.querySelector('svg')).toHaveClass(iconColour);
    const bar = screen.getByTestId('toast-time-bar');
    expect(bar).toHaveClass(barColour);
    expect(bar.style.animation).toBe('shrinkWidth 1234ms linear forwards');
  });

  it.each([
    [undefined, ['t']],
    ['', ['t']],
    ['details', ['t', 'details']],
  ])('with the message %j shows the lines %j', (message, lines) => {
    render(<ToastLayer />);
    add({ type: 'info', title: 't', message });
    const toast = screen.getByTestId('toast');
    expect(Array.from(toast.querySelectorAll('p'), (p) => p.textContent)).toEqual(lines);
  });

  it('shows a toast of duration 0 without a time bar until it is closed', () => {
    render(<ToastLayer />);
    add({ type: 'warning', title: 'stays', duration: 0 });
    expect(screen.queryByTestId('toast-time-bar')).toBeNull();
    act(() => {
      vi.advanceTimersByTime(60_000);
    });
    expect(toastTitles()).toEqual(['stays']);
    fireEvent.click(screen.getByRole('button', { name: '닫기' }));
    expect(toastTitles()).toEqual([]);
  });

  it('closes at once by hand, and its timer later leaves newer toasts alone', () => {
    render(<ToastLayer />);
    add({ type: 'info', title: 'old' });
    fireEvent.click(screen.getByRole('button', { name: '닫기' }));
    expect(toastTitles()).toEqual([]);
    act(() => {
      vi.advanceTimersByTime(4000);
    });
    add({ type: 'info', title: 'new' });
    act(() => {
      vi.advanceTimersByTime(1000);
    });
    expect(toastTitles()).toEqual(['new']);
  });

  it.each(['action', 'secondaryAction'] as const)('runs %s and then removes the toast', (which) => {
    const order: string[] = [];
    render(<ToastLayer />);
    add({
      type: 'connection',
      title: 't',
      duration: 0,
      [which]: { label: '열기', onClick: () => order.push(`clicked with ${useNotificationStore.getState().notifications.length}`) },
    });
    fireEvent.click(within(screen.getByTestId('toast')).getByRole('button', { name: '열기' }));
    expect(order).toEqual(['clicked with 1']);
    expect(toastTitles()).toEqual([]);
  });

  it('shows markup in a title or message as plain text', () => {
    render(<ToastLayer />);
    add({ type: 'error', title: '<i>t</i>', message: '<script>x()</script>' });
    expect(screen.getByText('<i>t</i>')).toBeInTheDocument();
    expect(screen.getByText('<script>x()</script>')).toBeInTheDocument();
    expect(screen.getByTestId('toast').querySelector('i, script')).toBeNull();
  });
});
