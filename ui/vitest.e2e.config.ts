import { defineConfig } from 'vitest/config';

// Browser tests: real Chromium driven by playwright-core against real servers on loopback.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['e2e/**/*.test.ts'],
    testTimeout: 60_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
