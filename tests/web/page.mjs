// Opening the built page in headless Chromium and talking to the game through window.twinlessTest.
import { chromium } from 'playwright-core';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const siteDir = join(repo, 'build', 'web');
export const shotsDir = join(repo, 'build', 'web-shots');

export const desktop = { viewport: { width: 800, height: 600 }, deviceScaleFactor: 2 };
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export function launch(extraArgs = []) {
  return chromium.launch({
    executablePath: process.env.TWINLESS_CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run',
           // as a browser that users run: sound waits for a gesture
           '--autoplay-policy=user-gesture-required', ...extraArgs],
  });
}

// What the game logs for each document on a first visit, when nothing has been saved yet.
export const firstVisitLine = /^error on path (\w+): Path \1 does not exisit, but load attempted\.$/;

// Opens the page and waits for its first frame; `problems` collects page errors and console errors.
export async function openGame(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error' && !firstVisitLine.test(message.text())) problems.push(message.text());
  });
  await page.goto(url);
  await waitForFirstFrame(page);
  return { page, problems };
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.twinlessTest && window.twinlessTest.firstFrameAt !== null,
                             null, { timeout: 20000 });
}

export async function call(page, name, argument = '') {
  const answer = await page.evaluate(([n, a]) => window.twinlessTest.call(n, a), [name, argument]);
  return answer === null ? null : JSON.parse(answer);
}

export const gameState = (page) => call(page, 'state');
export const gameEvents = (page) => call(page, 'events');

// Waits until the game has received events that satisfy `predicate`, and answers them.
export async function waitForEvents(page, predicate, what) {
  const deadline = Date.now() + 5000;
  let events = [];
  while (Date.now() < deadline) {
    events = await gameEvents(page);
    if (predicate(events)) return events;
    await page.waitForTimeout(30);
  }
  throw new Error(`the game never received ${what}; it got ${JSON.stringify(events)}`);
}

export const ofKind = (events, kind) => events.filter((event) => event.kind === kind);

// Headless Chromium never hides a page, so the notice is delivered the way the browser would:
// the document's visibility changes and the event fires.
export async function setPageHidden(page, hidden) {
  await page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hide ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Distinct colours in a screenshot, counted on a coarse grid: a frame that draws the game has many.
export function distinctColours(image, step = 8) {
  const seen = new Set();
  for (let y = 0; y < image.height; y += step) {
    for (let x = 0; x < image.width; x += step) seen.add(image.pixel(x, y).join(','));
  }
  return seen.size;
}
