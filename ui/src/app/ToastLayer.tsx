import { useNotificationStore } from '../state/notificationStore';
import { ToastCard } from './ToastCard';

const SHRINK_WIDTH_KEYFRAMES = '@keyframes shrinkWidth { from { width: 100%; } to { width: 0%; } }';

/** The toasts in list order, oldest on top; nothing at all while there are none. */
export function ToastLayer() {
  const notifications = useNotificationStore((state) => state.notifications);
  if (notifications.length === 0) return null;
  return (
    <>
      <style>{SHRINK_WIDTH_KEYFRAMES}</style>
      <div class="fixed right-4 top-14 z-[100] flex flex-col gap-2" data-testid="toast-layer">
        {notifications.map((notification) => (
          <ToastCard key={notification.id} notification={notification} />
        ))}
      </div>
    </>
  );
}
