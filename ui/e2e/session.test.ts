import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchChromium } from './support/browser';
import { REPO_ROOT, startSignalServer, type SignalServer } from './support/signalServer';

const VIEWPORT = { width: 1000, height: 680 };

async function openApp(browser: Browser, origin: string): Promise<Page> {
  // Separate contexts: the two pages stand for two machines and share nothing.
  const context = await browser.newContext({ viewport: VIEWPORT });
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await page.getByRole('complementary').getByText('서버 연결됨', { exact: true }).waitFor();
  return page;
}

const SCREENSHOT_DIR = join(REPO_ROOT, 'artifacts', 'screenshots');

/** Kept for a look by eye; finite animations are run to their end first. */
async function keepScreenshot(page: Page, name: string): Promise<void> {
  await mkdir(SCREENSHOT_DIR, { recursive: true });
  await page.screenshot({ path: join(SCREENSHOT_DIR, `browser-${name}.png`), animations: 'disabled' });
}

function pathOf(page: Page): string {
  return new URL(page.url()).pathname;
}

async function goTo(page: Page, path: string): Promise<void> {
  await page.evaluate((to) => history.pushState(null, '', to), path);
}

async function chatBubbles(page: Page): Promise<Array<{ sender: string; text: string }>> {
  return page.getByTestId('chat-bubble').evaluateAll((bubbles) =>
    bubbles.map((bubble) => ({
      sender: (bubble as HTMLElement).dataset.sender ?? '',
      text: bubble.querySelector('[data-testid="chat-text"]')?.textContent ?? '',
    })),
  );
}

async function sendChat(page: Page, text: string): Promise<void> {
  await page.getByPlaceholder('메시지를 입력하세요...').fill(text);
  await page.getByPlaceholder('메시지를 입력하세요...').press('Enter');
}

async function waitForBubble(page: Page, text: string): Promise<void> {
  await page.getByTestId('chat-text').filter({ hasText: text }).waitFor();
}

async function pictureColorsAt(page: Page, points: Array<[number, number]>): Promise<string[]> {
  return page.getByTestId('remote-screen').evaluate((canvas, at) => {
    const ctx = (canvas as HTMLCanvasElement).getContext('2d')!;
    return at.map(([x, y]) => {
      const [r, g, b] = ctx.getImageData(x, y, 1, 1).data;
      return `#${[r, g, b].map((channel) => channel.toString(16).padStart(2, '0')).join('')}`;
    });
  }, points);
}

describe('a remote session between two pages through the signaling server', () => {
  let server: SignalServer;
  let browser: Browser;

  beforeAll(async () => {
    server = await startSignalServer();
    browser = await launchChromium();
  });

  afterAll(async () => {
    await browser?.close();
    await server?.stop();
  });

  // Two pages, a server and the whole flow on a shared two-core machine: give it room.
  it('connects, chats both ways and ends with the peer taken home', async () => {
    const a = await openApp(browser, server.origin);
    const b = await openApp(browser, server.origin);
    const idA = (await a.getByTestId('my-id').textContent())!.trim();
    const idB = (await b.getByTestId('my-id').textContent())!.trim();
    expect(idB).toMatch(/^\d{3} \d{3} \d{3}$/);

    // A types B's nine digits; the field groups them as they come.
    const idField = a.getByPlaceholder('000 000 000');
    await idField.pressSequentially(idB.replace(/ /g, ''));
    expect(await idField.inputValue()).toBe(idB);
    await idField.press('Enter');

    // B answers in the dialog.
    const dialog = b.getByRole('dialog');
    await dialog.waitFor();
    expect(await dialog.textContent()).toContain(`ID: ${idA}`);
    await dialog.getByRole('button', { name: '수락' }).click();

    // A lands in the viewer with B as its peer and the placeholder desktop drawn.
    await a.waitForURL((url) => url.pathname === '/viewer');
    expect(await a.getByTestId('viewer-peer-id').textContent()).toBe(idB.replace(/ /g, ''));
    expect(await a.getByTestId('stat-latency').textContent()).toBe('15ms');
    expect(await a.getByTestId('stat-bandwidth').textContent()).toBe('2.4 Mbps');
    expect(
      await pictureColorsAt(a, [
        [20, 1060],
        [200, 400],
        [700, 470],
        [1400, 790],
        [603, 310],
      ]),
    ).toEqual(['#3b82f6', '#181825', '#1e1e2e', '#0f0f1a', '#ffffff']);

    // B stays where it was and shows the session chip.
    const chip = b.getByTestId('session-chip');
    await chip.waitFor();
    expect(await chip.textContent()).toMatch(/\(15ms\)$/);
    expect(pathOf(b)).toBe('/');
    await keepScreenshot(a, 'viewer');
    await keepScreenshot(b, 'home-with-session');

    // Both open the chat screen without ending the session.
    await goTo(a, '/chat');
    await b.getByRole('complementary').getByRole('button', { name: '채팅', exact: true }).click();
    await a.getByTestId('chat-bubble').first().waitFor();
    await b.getByTestId('chat-bubble').first().waitFor();
    expect(await a.getByText('온라인', { exact: true }).count()).toBe(1);

    await sendChat(a, '  연결 확인했습니다  ');
    await waitForBubble(b, '연결 확인했습니다');
    expect((await chatBubbles(b)).at(-1)).toEqual({ sender: 'remote', text: '연결 확인했습니다' });
    expect((await chatBubbles(a)).at(-1)).toEqual({ sender: 'local', text: '연결 확인했습니다' });

    await sendChat(b, '네, 화면 잘 보입니다');
    await waitForBubble(a, '네, 화면 잘 보입니다');
    expect((await chatBubbles(a)).at(-1)).toEqual({ sender: 'remote', text: '네, 화면 잘 보입니다' });
    const times = await a.getByTestId('chat-time').allTextContents();
    expect(times.at(-1)).toMatch(/^(오전|오후) \d{1,2}:\d{2}$/);
    await keepScreenshot(a, 'chat');

    // A goes back to the viewer and disconnects; B is taken home with a toast.
    await goTo(a, '/viewer');
    await a.getByRole('button', { name: '연결 해제' }).click();
    await a.waitForURL((url) => url.pathname === '/');
    await b.waitForURL((url) => url.pathname === '/');
    await b.getByTestId('toast').getByText('연결 종료', { exact: true }).waitFor();
    await chip.waitFor({ state: 'detached' });
    expect(await a.getByTestId('session-chip').count()).toBe(0);
    await keepScreenshot(b, 'home-after-disconnect');
  }, 120_000);
});
