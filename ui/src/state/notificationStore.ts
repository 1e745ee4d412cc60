import { create } from 'zustand';
import { createStore, type StateCreator } from 'zustand/vanilla';
import { randomUuid } from './uuid';

export type NotificationKind = 'success' | 'error' | 'warning' | 'info' | 'connection';

export interface NotificationAction {
  label: string;
  onClick: () => void;
}

export interface Notification {
  type: NotificationKind;
  title: string;
  message?: string;
  action?: NotificationAction;
  secondaryAction?: NotificationAction;
  id: string;
  createdAt: number;
  duration: number;
}

export interface NewNotification {
  type: NotificationKind;
  title: string;
  message?: string;
  duration?: number | null;
  action?: NotificationAction;
  secondaryAction?: NotificationAction;
}

export interface NotificationStore {
  notifications: Notification[];
  addNotification: (notification: NewNotification) => string;
  removeNotification: (id: string) => void;
  clearAll: () => void;
}

export const DEFAULT_TOAST_DURATION_MS = 5000;

/** Timer functions the store uses for automatic removal; tests may hand in their own. */
export interface NotificationTimers {
  setTimeout: (callback: () => void, ms: number) => unknown;
  now: () => number;
}

const browserTimers: NotificationTimers = {
  setTimeout: (callback, ms) => globalThis.setTimeout(callback, ms),
  now: () => Date.now(),
};

function notificationStoreInitializer(timers: NotificationTimers): StateCreator<NotificationStore> {
  return (set) => {
    const removeNotification = (id: string) =>
      set((state) => ({ notifications: state.notifications.filter((entry) => entry.id !== id) }));

    return {
      notifications: [],
      addNotification: (notification) => {
        const id = randomUuid();
        const duration = notification.duration ?? DEFAULT_TOAST_DURATION_MS;
        const record: Notification = { ...notification, id, createdAt: timers.now(), duration };
        set((state) => ({ notifications: [...state.notifications, record] }));
        if (duration > 0) {
          // Never cancelled: removing by hand first just leaves nothing for it to remove.
          timers.setTimeout(() => removeNotification(id), duration);
        }
        return id;
      },
      removeNotification,
      clearAll: () => set({ notifications: [] }),
    };
  };
}

export function createNotificationStore(timers: NotificationTimers = browserTimers) {
  return createStore<NotificationStore>()(notificationStoreInitializer(timers));
}

export const useNotificationStore = create<NotificationStore>()(notificationStoreInitializer(browserTimers));

export function notify(kind: NotificationKind, title: string, message?: string): string {
  return useNotificationStore.getState().addNotification({ type: kind, title, message });
}

export function notifySuccess(title: string, message?: string): string {
  return notify('success', title, message);
}

export function notifyError(title: string, message?: string): string {
  return notify('error', title, message);
}

export function notifyWarning(title: string, message?: string): string {
  return notify('warning', title, message);
}

export function notifyInfo(title: string, message?: string): string {
  return notify('info', title, message);
}
