import '@testing-library/jest-dom/vitest';
import { cleanup } from '@testing-library/preact';
import { afterEach } from 'vitest';
import { FakeWebSocket } from './fakeWebSocket';

// Views bind to the page's one signaling client; in the scratch DOM its socket is a
// fake that stays connecting unless a test opens it, so nothing leaves the process.
globalThis.WebSocket = FakeWebSocket as unknown as typeof WebSocket;

afterEach(() => cleanup());
