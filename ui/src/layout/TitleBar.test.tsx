import { fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TitleBar } from './TitleBar';

type ShellGlobal = { webkit?: unknown };

describe('TitleBar', () => {
  const postMessage = vi.fn();

  beforeEach(() => {
    postMessage.mockReset();
    (window as ShellGlobal).webkit = { messageHandlers: { quorvane: { postMessage } } };
  });
  afterEach(() => {
    delete (window as ShellGlobal).webkit;
  });

  function commands(): string[] {
    return postMessage.mock.calls.map(([message]) => message.cmd);
  }

  it('shows the product name and the version badge', () => {
    render(<TitleBar />);
    expect(screen.getByText('Quorvane Lite')).toBeInTheDocument();
    expect(screen.getByText('v0.1.0')).toBeInTheDocument();
  });

  it('moves the window from the product name and the bar itself', () => {
    const { container } = render(<TitleBar />);
    fireEvent.mouseDown(screen.getByText('Quorvane Lite'), { button: 0 });
    fireEvent.mouseDown(container.firstElementChild!, { button: 0 });
    expect(commands()).toEqual(['plugin:window|start_dragging', 'plugin:window|start_dragging']);
  });

  it('does not move the window from the logo tile, the badge or the buttons', () => {
    const { container } = render(<TitleBar />);
    const logoIcon = container.querySelector('svg')!;
    fireEvent.mouseDown(logoIcon.parentElement!, { button: 0 });
    fireEvent.mouseDown(logoIcon, { button: 0 });
    fireEvent.mouseDown(screen.getByText('v0.1.0'), { button: 0 });
    for (const button of screen.getAllByRole('button')) {
      fireEvent.mouseDown(button, { button: 0 });
    }
    expect(commands()).toEqual([]);
  });

  it('asks the shell to toggle maximisation on a double click of the bar', () => {
    render(<TitleBar />);
    fireEvent.dblClick(screen.getByText('Quorvane Lite'));
    expect(commands()).toEqual(['plugin:window|toggle_maximize']);
  });

  it('marks exactly the bar, its left group and the product name', () => {
    const { container } = render(<TitleBar />);
    const bar = container.firstElementChild!;
    const marked = [...container.querySelectorAll('[data-drag-region]')];
    expect(marked).toEqual([bar, bar.firstElementChild, screen.getByText('Quorvane Lite')]);
  });

  it('leaves the window alone when the minimise, maximise or close button is clicked', () => {
    render(<TitleBar />);
    for (const button of screen.getAllByRole('button')) fireEvent.click(button);
    expect(screen.getAllByRole('button')).toHaveLength(3);
    expect(commands()).toEqual([]);
  });
});
