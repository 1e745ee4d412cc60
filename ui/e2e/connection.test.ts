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
  it('styles the page and its components from the built stylesheet', async () => {
    await page.goto(`${server.origin}/`);
    const styles = await page.evaluate(() => {
      const probe = (classes: string, tag = 'button') => {
        const element = document.createElement(tag);
        element.className = classes;
        document.body.appendChild(element);
        const style = getComputedStyle(element);
        return {
          background: style.backgroundColor,
          padding: style.padding,
          userSelect: style.userSelect,
          cursor: style.cursor,
          opacity: style.opacity,
        };
      };
      return {
        body: getComputedStyle(document.body).backgroundColor,
        bodySelect: getComputedStyle(document.body).userSelect,
        primary: probe('btn-primary'),
        disabledPrimary: (() => {
          const button = document.createElement('button');
          button.className = 'btn-primary';
          button.disabled = true;
          document.body.appendChild(button);
          const style = getComputedStyle(button);
          return { cursor: style.cursor, opacity: style.opacity };
        })(),
        ghostSmall: probe('btn-ghost !p-1.5'),
        ghost: probe('btn-ghost'),
      };
    });
    expect(styles.body).toBe('rgb(2, 6, 23)');
    expect(styles.bodySelect).toBe('none');
    expect(styles.primary.background).toBe('rgb(37, 99, 235)');
    expect(styles.primary.padding).toBe('10px 24px');
    expect(styles.disabledPrimary).toEqual({ cursor: 'not-allowed', opacity: '0.5' });
    expect(styles.ghost.padding).toBe('8px 16px');
    expect(styles.ghostSmall.padding).toBe('6px');
  });
});
