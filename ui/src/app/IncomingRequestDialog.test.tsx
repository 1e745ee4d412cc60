import { act, fireEvent, render, screen } from '@testing-library/preact';
import { useState } from 'preact/hooks';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { IncomingRequest, SessionId } from '../state/appStore';
import { IncomingRequestDialog, formatRequesterId } from './IncomingRequestDialog';

const REQUEST: IncomingRequest = {
  sessionId: 'sess-1',
  fromId: '123456789',
  fromInfo: { hostname: 'Lab PC', platform: 'Linux x86_64', ip: '10.1.2.3' },
};

/** Lets a test put a new request in front of the mounted dialog. */
const control: { show?: (request: IncomingRequest | null) => void } = {};

/** Holds the request like the controller does: answering clears it. */
function Host({ initial, answers }: { initial: IncomingRequest | null; answers: Array<[SessionId, boolean]> }) {
  const [request, setRequest] = useState(initial);
  control.show = setRequest;
  return (
    <IncomingRequestDialog
      request={request}
      onAccept={(id) => {
        answers.push([id, true]);
        setRequest(null);
      }}
      onReject={(id) => {
        answers.push([id, false]);
        setRequest(null);
      }}
    />
  );
}

function show(request: IncomingRequest | null) {
  act(() => control.show?.(request));
}

function tick(seconds: number) {
  for (let i = 0; i < seconds; i += 1) {
    act(() => {
      vi.advanceTimersByTime(1000);
    });
  }
}

function countdown(): string | null {
  return screen.queryByTestId('request-countdown')?.textContent ?? null;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('formatRequesterId', () => {
  it.each([
    ['123456789', '123 456 789'],
    ['abcdefghi', 'abc def ghi'],
    ['12345678', '12345678'],
    ['1234567890', '1234567890'],
    ['', ''],
  ])('shows %j as %j', (id, shown) => {
    expect(formatRequesterId(id)).toBe(shown);
  });
});

describe('IncomingRequestDialog', () => {
  it('draws nothing without a request', () => {
    const { container } = render(<Host initial={null} answers={[]} />);
    expect(container).toBeEmptyDOMElement();
  });

  it('shows the requester with its grouped ID, platform and address', () => {
    render(<Host initial={REQUEST} answers={[]} />);
    expect(screen.getByRole('dialog')).toHaveTextContent('원격 접속 요청');
    expect(screen.getByText('Lab PC')).toBeInTheDocument();
    expect(screen.getByText('ID: 123 456 789')).toBeInTheDocument();
    expect(screen.getByText('Linux x86_64')).toBeInTheDocument();
    expect(screen.getByText('10.1.2.3')).toBeInTheDocument();
    expect(countdown()).toBe('30s');
  });

  it.each([
    ['no fromInfo', { sessionId: 's', fromId: '1' }],
    ['empty values', { sessionId: 's', fromId: '1', fromInfo: { hostname: '', platform: '', ip: '' } }],
  ])('falls back for %s', (_name, request) => {
    render(<Host initial={request} answers={[]} />);
    for (const text of ['알 수 없는 장치', 'Unknown', 'Unknown IP']) {
      expect(screen.getByText(text)).toBeInTheDocument();
    }
  });

  it('shows markup from the requester as plain text', () => {
    render(<Host initial={{ sessionId: 's', fromId: '1', fromInfo: { hostname: '<b>bold</b>' } }} answers={[]} />);
    expect(screen.getByText('<b>bold</b>')).toBeInTheDocument();
    expect(document.querySelector('b')).toBeNull();
  });

  it('counts down each second and shrinks the strip', () => {
    render(<Host initial={REQUEST} answers={[]} />);
    expect(screen.getByTestId('request-progress').style.width).toBe('100%');
    tick(3);
    expect(countdown()).toBe('27s');
    expect(screen.getByTestId('request-progress').style.width).toBe('90%');
  });

  it('rejects by itself once the countdown reaches 0', () => {
    const answers: Array<[SessionId, boolean]> = [];
    render(<Host initial={REQUEST} answers={answers} />);
    tick(29);
    expect(answers).toEqual([]);
    tick(1);
    expect(answers).toEqual([['sess-1', false]]);
    expect(screen.queryByRole('dialog')).toBeNull();
    tick(60);
    expect(answers).toEqual([['sess-1', false]]);
  });

  it('rejects once at 0 even when the request is left in place', () => {
    const onReject = vi.fn();
    render(<IncomingRequestDialog request={REQUEST} onAccept={vi.fn()} onReject={onReject} />);
    tick(45);
    expect(onReject.mock.calls).toEqual([['sess-1']]);
    expect(countdown()).toBe('0s');
  });

  it('restarts at 30 for a request that replaces the shown one', () => {
    const answers: Array<[SessionId, boolean]> = [];
    render(<Host initial={REQUEST} answers={answers} />);
    tick(20);
    show({ ...REQUEST, sessionId: 'sess-2' });
    expect(countdown()).toBe('30s');
    tick(29);
    expect(answers).toEqual([]);
    tick(1);
    expect(answers).toEqual([['sess-2', false]]);
  });

  it('gives the next request its full 30 seconds after one ran out', () => {
    const answers: Array<[SessionId, boolean]> = [];
    render(<Host initial={REQUEST} answers={answers} />);
    tick(30);
    show({ ...REQUEST });
    expect(countdown()).toBe('30s');
    tick(29);
    expect(answers).toHaveLength(1);
    tick(1);
    expect(answers).toHaveLength(2);
  });

  it.each([
    ['the accept button', () => fireEvent.click(screen.getByRole('button', { name: '수락' })), true],
    ['the reject button', () => fireEvent.click(screen.getByRole('button', { name: '거절' })), false],
    ['the backdrop', () => fireEvent.click(screen.getByTestId('request-backdrop')), false],
  ])('answers once through %s and stops the countdown', (_name, click, accepted) => {
    const answers: Array<[SessionId, boolean]> = [];
    render(<Host initial={REQUEST} answers={answers} />);
    tick(5);
    click();
    tick(60);
    expect(answers).toEqual([['sess-1', accepted]]);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('does not reject on a click inside the panel', () => {
    const answers: Array<[SessionId, boolean]> = [];
    render(<Host initial={REQUEST} answers={answers} />);
    fireEvent.click(screen.getByText('Lab PC'));
    expect(answers).toEqual([]);
  });
});
