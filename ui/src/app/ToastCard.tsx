import { CircleCheck, CircleX, Info, MonitorSmartphone, TriangleAlert, X, type LucideIcon } from 'lucide-preact';
import { useNotificationStore, type Notification, type NotificationKind } from '../state/notificationStore';

interface KindStyle {
  icon: LucideIcon;
  box: string;
  iconColour: string;
  bar: string;
}

// Full class names, so the stylesheet build finds every one of them.
export const KIND_STYLES: Record<NotificationKind, KindStyle> = {
  success: {
    icon: CircleCheck,
    box: 'bg-emerald-500/10 border-emerald-500/30',
    iconColour: 'text-emerald-400',
    bar: 'bg-emerald-500',
  },
  error: { icon: CircleX, box: 'bg-red-500/10 border-red-500/30', iconColour: 'text-red-400', bar: 'bg-red-500' },
  warning: {
    icon: TriangleAlert,
    box: 'bg-amber-500/10 border-amber-500/30',
    iconColour: 'text-amber-400',
    bar: 'bg-amber-500',
  },
  info: {
    icon: Info,
    box: 'bg-primary-500/10 border-primary-500/30',
    iconColour: 'text-primary-400',
    bar: 'bg-primary-500',
  },
  connection: {
    icon: MonitorSmartphone,
    box: 'bg-violet-500/10 border-violet-500/30',
    iconColour: 'text-violet-400',
    bar: 'bg-violet-500',
  },
};

const ACTION_SIZE = '!px-4 !py-1.5 !text-xs !rounded-lg';

export function ToastCard({ notification }: { notification: Notification }) {
  const removeNotification = useNotificationStore((state) => state.removeNotification);
  const style = KIND_STYLES[notification.type];
  const Icon = style.icon;
  const remove = () => removeNotification(notification.id);
  const hasActions = notification.action !== undefined || notification.secondaryAction !== undefined;

  return (
    <div
      class={`relative flex min-w-[320px] max-w-[420px] items-start gap-3 overflow-hidden rounded-xl border p-4 shadow-2xl shadow-black/30 backdrop-blur-xl animate-slide-up ${style.box}`}
      role="status"
      data-testid="toast"
      data-kind={notification.type}
    >
      {notification.duration > 0 && (
        <div class="absolute bottom-0 left-0 right-0 h-0.5 bg-dark-800">
          <div
            class={`h-full opacity-50 ${style.bar}`}
            data-testid="toast-time-bar"
            style={{ animation: `shrinkWidth ${notification.duration}ms linear forwards` }}
          />
        </div>
      )}
      <Icon size={20} class={`mt-0.5 flex-shrink-0 ${style.iconColour}`} />
      <div class="min-w-0 flex-1">
        <p class="text-sm font-semibold text-white">{notification.title}</p>
        {notification.message !== undefined && notification.message !== '' && (
          <p class="mt-0.5 text-xs leading-relaxed text-dark-300">{notification.message}</p>
        )}
        {hasActions && (
          <div class="mt-3 flex gap-2">
            {notification.action !== undefined && (
              <button
                type="button"
                class={`btn-primary ${ACTION_SIZE}`}
                onClick={() => {
                  notification.action?.onClick();
                  remove();
                }}
              >
                {notification.action.label}
              </button>
            )}
            {notification.secondaryAction !== undefined && (
              <button
                type="button"
                class={`btn-ghost border border-dark-600 ${ACTION_SIZE}`}
                onClick={() => {
                  notification.secondaryAction?.onClick();
                  remove();
                }}
              >
                {notification.secondaryAction.label}
              </button>
            )}
          </div>
        )}
      </div>
      <button
        type="button"
        class="btn-ghost !p-1 !rounded-lg opacity-50 hover:opacity-100"
        aria-label="닫기"
        onClick={remove}
      >
        <X size={14} />
      </button>
    </div>
  );
}
