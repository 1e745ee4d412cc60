import type { Browser, Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { launchChromium } from './support/browser';
import { startPageServer, type PageServer } from './support/pageServer';
import { ScriptedServer } from './support/scriptedServer';

let browser: Browser;
let server: PageServer;
let scripted: ScriptedServer;
let page: Page;
let consoleLines: string[];

beforeAll(async () => {
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
});

beforeEach(async () => {
  scripted = new ScriptedServer();
  server = await startPageServer({ onSocket: scripted.onSocket });
  page = await browser.newPage();
  consoleLines = [];
  page.on('console', (message) => consoleLines.push(message.text()));
});
afterEach(async () => {
  await page?.close();
  await server?.close();
});

function toastTitles(): Promise<string[]> {
  return page.locator('[data-testid=toast] p.font-semibold').allTextContents();
}

describe('the page against a scripted signaling server', () => {
  it('registers, shows the registration toast and answers an accepted request', async () => {
    await page.goto(`${server.origin}/`);
    const connection = await scripted.connection();
    const register = await connection.nextOfType('register');
    expect(register).toEqual({
      type: 'register',
      id: expect.stringMatching(/^\d{9}$/),
      hostname: 'Linux PC',
      platform: expect.any(String),
    });

    const toast = page.locator('[data-testid=toast]', { hasText: '서버 연결됨' });
    await toast.waitFor();
    expect(await toast.textContent()).toContain(`ID ${String(register.id)} 로 등록되었습니다`);

    connection.send({
      type: 'incoming_connection',
      sessionId: 'sess-42',
      fromId: '123456789',
      fromInfo: { hostname: '<b>Lab</b>', platform: 'Linux', ip: '192.0.2.7' },
    });
    const dialog = page.getByRole('dialog');
    await dialog.waitFor();
    expect(await dialog.textContent()).toContain('ID: 123 456 789');
    expect(await dialog.getByText('<b>Lab</b>').count()).toBe(1);

    await dialog.getByRole('button', { name: '수락' }).click();
    expect(await connection.nextOfType('connect_response')).toEqual({
      type: 'connect_response',
      sessionId: 'sess-42',
      accepted: true,
    });
    await dialog.waitFor({ state: 'detached' });
    await page.locator('[data-testid=toast]', { hasText: '연결 수락됨' }).waitFor();
    expect(connection.receivedOfType('connect_response')).toHaveLength(1);
  });

  it('stacks toasts oldest on top and lets them go after 5 s', async () => {
    await page.goto(`${server.origin}/`);
    const connection = await scripted.connection();
    await connection.nextOfType('register');
    await page.locator('[data-testid=toast]').first().waitFor();
    connection.send({ type: 'connect_pending', toId: '987654321' });
    connection.send({ type: 'connect_rejected' });
    connection.send({ type: 'error', message: 'slow down' });
    await page.locator('[data-testid=toast]').nth(3).waitFor();

    expect(await toastTitles()).toEqual(['서버 연결됨', '연결 요청 중', '연결 거절됨', '서버 오류']);
    const tops = await page
      .locator('[data-testid=toast]')
      .evaluateAll((cards) => cards.map((card) => card.getBoundingClientRect().top));
    expect([...tops].sort((a, b) => a - b)).toEqual(tops);

    await page.locator('[data-testid=toast-layer]').waitFor({ state: 'detached', timeout: 15_000 });
    expect(await page.locator('style', { hasText: 'shrinkWidth' }).count()).toBe(0);
  });

  it('opens the viewer on connect_accepted and goes home on peer_disconnected', async () => {
    await page.goto(`${server.origin}/Settings/`);
    const connection = await scripted.connection();
    await connection.nextOfType('register');
    connection.send({ type: 'connect_accepted', sessionId: 's', peerId: '987654321' });
    await page.waitForURL(`${server.origin}/viewer`);
    connection.send({ type: 'peer_disconnected' });
    await page.waitForURL(`${server.origin}/`);
    await page.goBack();
    expect(new URL(page.url()).pathname).toBe('/viewer');
  });
});

describe('the page without a signaling server', () => {
  it('retries after 1000 and then 2000 ms', async () => {
    await server.close();
    server = await startPageServer();
    await page.goto(`${server.origin}/`);
    await page.waitForEvent('console', {
      predicate: (message) => message.text() === '[WS] Reconnecting in 2000ms (attempt 2)',
      timeout: 15_000,
    });
    expect(consoleLines.filter((line) => line.startsWith('[WS] Reconnecting'))).toEqual([
      '[WS] Reconnecting in 1000ms (attempt 1)',
      '[WS] Reconnecting in 2000ms (attempt 2)',
    ]);
    expect(await page.locator('[data-testid=toast]').count()).toBe(0);
  });
});

describe('the theme', () => {
  beforeEach(async () => {
    await page.goto(`${server.origin}/no-screen-here`);
  });

  async function computed(markup: string, properties: string[]): Promise<Record<string, string>> {
    return page.evaluate(
      ({ markup, properties }) => {
        const holder = document.createElement('div');
        holder.innerHTML = markup;
        document.body.appendChild(holder);
        const target = holder.querySelector('[data-probe]') ?? holder.firstElementChild!;
        const style = getComputedStyle(target);
        return Object.fromEntries(properties.map((name) => [name, style.getPropertyValue(name)]));
      },
      { markup, properties },
    );
  }

  it.each([
    ['the body', '<p></p>', { 'user-select': 'none' }],
    ['btn-primary', '<button class="btn-primary"></button>', { 'background-color': 'rgb(37, 99, 235)', padding: '10px 24px', 'border-radius': '12px' }],
    ['a disabled btn-primary', '<button class="btn-primary" disabled></button>', { cursor: 'not-allowed', opacity: '0.5' }],
    ['btn-ghost', '<button class="btn-ghost"></button>', { padding: '8px 16px', color: 'rgb(203, 213, 225)' }],
    ['btn-ghost with !p-1.5', '<button class="btn-ghost !p-1.5"></button>', { padding: '6px' }],
    ['utilities over a component', '<button class="btn-primary bg-dark-800 p-4"></button>', { 'background-color': 'rgb(30, 41, 59)', padding: '16px' }],
    ['card', '<div class="card"></div>', { 'animation-name': 'fadeIn', 'border-radius': '16px', padding: '24px' }],
    ['the active sidebar-item', '<div class="sidebar-item active"></div>', { color: 'rgb(96, 165, 250)', 'border-left-width': '2px' }],
    ['a sidebar-item', '<div class="sidebar-item"></div>', { color: 'rgb(148, 163, 184)', display: 'flex' }],
    ['tooltip', '<div class="group"><span class="tooltip" data-probe></span></div>', { opacity: '0', 'pointer-events': 'none' }],
    ['status-offline', '<span class="status-offline"></span>', { width: '10px', 'background-color': 'rgb(100, 116, 139)' }],
    ['animate-slide-up', '<div class="animate-slide-up"></div>', { 'animation-name': 'slideUp', 'animation-duration': '0.3s' }],
  ])('styles %s', async (_name, markup, expected) => {
    expect(await computed(markup, Object.keys(expected))).toEqual(expected);
  });

  it('gives the body the near-black background', async () => {
    expect(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)).toBe('rgb(2, 6, 23)');
  });
});
