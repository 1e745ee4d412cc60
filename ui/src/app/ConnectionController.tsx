import { useLocation } from 'wouter-preact';
import { MainLayout } from '../layout/MainLayout';
import { useAppStore, type SessionId } from '../state/appStore';
import { notifyError, notifyInfo, notifySuccess, notifyWarning } from '../state/notificationStore';
import { useSignaling } from '../signaling/useSignaling';
import { IncomingRequestDialog } from './IncomingRequestDialog';
import { findRoute } from './routes';
import { handleSignalingMessage } from './signalingMessageHandler';
import { ToastLayer } from './ToastLayer';

function RoutedScreen({ path }: { path: string }) {
  const route = findRoute(path);
  if (route === null) return null;
  const Screen = route.screen;
  if (route.frame === 'fullWindow') return <Screen />;
  return (
    <MainLayout>
      <Screen />
    </MainLayout>
  );
}

/** The root view: the routed screen, the toasts, the request dialog, and every server message. */
export function ConnectionController() {
  const [path, navigate] = useLocation();
  const incomingRequest = useAppStore((state) => state.incomingRequest);

  const { respondToConnection } = useSignaling((message) =>
    handleSignalingMessage(message, {
      store: useAppStore.getState,
      notifySuccess,
      notifyInfo,
      notifyWarning,
      notifyError,
      navigate: (to) => navigate(to),
      now: () => Date.now(),
    }),
  );

  const accept = (sessionId: SessionId) => {
    respondToConnection(sessionId, true);
    useAppStore.getState().setIncomingRequest(null);
    notifySuccess('연결 수락됨', '원격 접속이 시작됩니다');
  };

  const reject = (sessionId: SessionId) => {
    respondToConnection(sessionId, false);
    useAppStore.getState().setIncomingRequest(null);
  };

  return (
    <>
      <RoutedScreen path={path} />
      <ToastLayer />
      <IncomingRequestDialog request={incomingRequest} onAccept={accept} onReject={reject} />
    </>
  );
}
