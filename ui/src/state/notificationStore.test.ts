import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  createNotificationStore,
  notify,
  notifyError,
  notifyInfo,
  notifySuccess,
  notifyWarning,
  useNotificationStore,
} from './notificationStore';

type Store = ReturnType<typeof createNotificationStore>;

let store: Store;
beforeEach(() => {
  vi.useFakeTimers({ now: 1_000_000 });
  store = createNotificationStore();
});
afterEach(() => {
  vi.useRealTimers();
});

function titles(target: Store = store): string[] {
  return target.getState().notifications.map((n) => n.title);
}

describe('addNotification', () => {
  it('appends a record with a UUID, the time of adding and 5000 ms by default, and returns the id', () => {
    const id = store.getState().addNotification({ type: 'info', title: 'a', message: 'm' });
    expect(store.getState().notifications).toEqual([
      { type: 'info', title: 'a', message: 'm', id, createdAt: 1_000_000, duration: 5000 },
    ]);
    expect(id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });

  it.each([
    { given: undefined, stored: 5000 },
    { given: null, stored: 5000 },
    { given: 1200, stored: 1200 },
    { given: 0, stored: 0 },
    { given: -5, stored: -5 },
  ])('stores a duration of $given as $stored', ({ given, stored }) => {
    store.getState().addNotification({ type: 'info', title: 'a', duration: given });
    expect(store.getState().notifications[0].duration).toBe(stored);
  });

  it('removes each toast its own duration after it was added', () => {
    store.getState().addNotification({ type: 'info', title: 'first' });
    vi.advanceTimersByTime(400);
    store.getState().addNotification({ type: 'info', title: 'second' });
    vi.advanceTimersByTime(400);
    store.getState().addNotification({ type: 'info', title: 'third', duration: 1000 });
    expect(titles()).toEqual(['first', 'second', 'third']);
    vi.advanceTimersByTime(1000);
    expect(titles()).toEqual(['first', 'second']);
    vi.advanceTimersByTime(3200);
    expect(titles()).toEqual(['second']);
    vi.advanceTimersByTime(400);
    expect(titles()).toEqual([]);
  });

  it.each([0, -1])('keeps a toast with duration %i until it is removed by hand', (duration) => {
    const id = store.getState().addNotification({ type: 'warning', title: 'stays', duration });
    vi.advanceTimersByTime(60_000);
    expect(titles()).toEqual(['stays']);
    store.getState().removeNotification(id);
    expect(titles()).toEqual([]);
  });
});

describe('removeNotification', () => {
  it('removes at once, and the later timer leaves toasts raised since alone', () => {
    const id = store.getState().addNotification({ type: 'info', title: 'closed' });
    store.getState().removeNotification(id);
    expect(titles()).toEqual([]);
    vi.advanceTimersByTime(4000);
    store.getState().addNotification({ type: 'info', title: 'later' });
    vi.advanceTimersByTime(1000);
    expect(titles()).toEqual(['later']);
  });

  it('changes nothing for an unknown id', () => {
    store.getState().addNotification({ type: 'info', title: 'a' });
    const before = store.getState().notifications;
    store.getState().removeNotification('nope');
    expect(store.getState().notifications).toEqual(before);
  });
});

describe('clearAll', () => {
  it('empties the list', () => {
    store.getState().addNotification({ type: 'info', title: 'a' });
    store.getState().addNotification({ type: 'error', title: 'b', duration: 0 });
    store.getState().clearAll();
    expect(titles()).toEqual([]);
  });
});

describe('notify and its shortcuts', () => {
  beforeEach(() => useNotificationStore.setState({ notifications: [] }));

  it.each([
    ['notifySuccess', notifySuccess, 'success'],
    ['notifyError', notifyError, 'error'],
    ['notifyWarning', notifyWarning, 'warning'],
    ['notifyInfo', notifyInfo, 'info'],
  ] as const)('%s raises a %s toast of 5000 ms on the page store', (_name, raise, kind) => {
    const id = raise('title', 'message');
    expect(useNotificationStore.getState().notifications).toEqual([
      { type: kind, title: 'title', message: 'message', id, createdAt: 1_000_000, duration: 5000 },
    ]);
  });

  it('notify takes the kind, including "connection", and allows a missing message', () => {
    notify('connection', 'only a title');
    const [toast] = useNotificationStore.getState().notifications;
    expect(toast).toMatchObject({ type: 'connection', title: 'only a title', duration: 5000 });
    expect(toast.message).toBeUndefined();
    vi.advanceTimersByTime(5000);
    expect(useNotificationStore.getState().notifications).toEqual([]);
  });
});
