import { defineConfig } from 'vitest/config';

// Browser tests: real Chromium driven by playwright-core against real servers on loopback.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['e2e/**/*.test.ts'],
    globalSetup: ['./e2e/support/ensureDist.ts'],
    testTimeout: 60_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});
