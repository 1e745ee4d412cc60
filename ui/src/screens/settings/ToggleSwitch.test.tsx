import { fireEvent, render, screen } from '@testing-library/preact';
import { describe, expect, it, vi } from 'vitest';
import { ToggleSwitch } from './ToggleSwitch';

describe('ToggleSwitch', () => {
  it.each([
    { enabled: true, next: false, track: 'bg-primary-600', knob: 'translate-x-[22px]' },
    { enabled: false, next: true, track: 'bg-dark-600', knob: 'translate-x-0.5' },
  ])('drawn with enabled=$enabled it asks for $next on click', ({ enabled, next, track, knob }) => {
    const onChange = vi.fn();
    render(<ToggleSwitch label="테스트" enabled={enabled} onChange={onChange} />);
    const toggle = screen.getByRole('switch', { name: '테스트' });
    expect(toggle).toHaveClass(track);
    expect(toggle.firstElementChild).toHaveClass(knob);

    fireEvent.click(toggle);

    expect(onChange).toHaveBeenCalledExactlyOnceWith(next);
    expect(toggle).toHaveAttribute('aria-checked', String(enabled));
  });
});
