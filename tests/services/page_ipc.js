// Calls native commands through the IPC bridge exactly as a page would.
// Evaluated by the window harness as the body of an async function.
const call = (cmd, payload) =>
  window.webkit.messageHandlers.quorvane.postMessage({ cmd, payload }).then(
    (value) => ({ value }),
    (error) => ({ error: error instanceof Error ? error.message : String(error) }),
  );

const device = await call('get_device_info', {});
const statsBefore = await call('get_connection_stats', {});
const inputBefore = await call('send_input_event', { eventType: 'mouse_move', x: 10, y: 20.5 });
const connect = await call('connect_to_peer', { remoteId: '123 456 789', password: 'abcd2345' });
const stats = await call('get_connection_stats', {});
const input = await call('send_input_event', { eventType: 'mouse_down', x: 10, y: 20.5, button: null });
const missingX = await call('send_input_event', { eventType: 'mouse_move', y: 20.5 });
const wrongCase = await call('Get_Device_Info', {});
return {
  device,
  statsBefore,
  inputBefore,
  connect,
  stats,
  input,
  missingX,
  wrongCase,
  // Key order as the page sees it.
  deviceKeys: device.value && Object.keys(device.value),
  connectKeys: connect.value && Object.keys(connect.value),
};
