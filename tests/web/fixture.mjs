// What every web test stands on: the built site on a real nginx, headless Chromium, the page
// opened to its first frame, and the game's automation protocol (docs/automation.md) spoken
// through window.twinlessTest.call.
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { startSite } from './server.mjs';

export const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
// The tests' page, whose binary speaks the automation protocol, and the player's, which does not.
export const siteDir = join(repo, 'build', 'web-test');
export const playerSiteDir = join(repo, 'build', 'web');
export const shotsDir = join(repo, 'build', 'web-shots');

// A phone on a slow network, as the page's speed is measured: 4x CPU, 1.6 Mbps, 150 ms round trips.
export const phonePage = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const throttled = { cpu: 4, latency: 150, bitsPerSecond: 1.6e6 };

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Slows the page of a CDP session down to `conditions` (none: as it is).
export async function throttle(session, conditions) {
  if (!conditions) return;
  await session.send('Emulation.setCPUThrottlingRate', { rate: conditions.cpu });
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: conditions.latency,
    downloadThroughput: conditions.bitsPerSecond / 8, uploadThroughput: conditions.bitsPerSecond / 8,
  });
}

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

// Starts the site and a browser before the tests of the file that calls it, and stops both after
// them; the answer's `site` and `browser` are set once the tests run.
export function useSiteAndBrowser() {
  const web = { site: null, browser: null };
  before(async () => {
    mkdirSync(shotsDir, { recursive: true });
    web.site = await startSite(siteDir);
    web.browser = await launch();
  });
  after(async () => {
    await web.browser?.close();
    await web.site?.stop();
  });
  return web;
}

// An HTTP server on another origin than the page's, as a save server is: it lets the page's fetch
// in (CORS), answers the preflight itself and hands every other request to `answer(request, body,
// response)` once its body has arrived. Resolves to the server and its port on 127.0.0.1.
export function startCrossOriginServer(answer) {
  const server = createServer((request, response) => {
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.setHeader('Access-Control-Allow-Methods', 'GET, PUT');
    response.setHeader('Access-Control-Allow-Headers', 'Content-Type');
    if (request.method === 'OPTIONS') { response.writeHead(204).end(); return; }
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => answer(request, body, response));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, port: server.address().port })));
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

// The first frame may come before the storage is mounted (a visit that never saved): tests, which
// read and write the saved files, wait for both.
export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.twinlessTest && window.twinlessTest.firstFrameAt !== null &&
                                   window.twinlessTest.storage.settled, null, { timeout: 20000 });
}

// One command of the protocol; its JSON answer.
export async function call(page, name, argument = '') {
  const answer = await page.evaluate(([n, a]) => window.twinlessTest.call(n, a), [name, argument]);
  return answer === null ? null : JSON.parse(answer);
}

export const gameState = (page) => call(page, 'state');
export const gameEvents = (page) => call(page, 'events');

// A rectangle of the screen (canvas pixels) in the page's CSS pixels, as the page's pointer takes
// them: [x, y, width, height].
const cssRect = ([x, y, width, height], ratio) => [x / ratio, y / ratio, width / ratio, height / ratio];

// The game in play as a player's finger needs it: the scene, the loop's stage, score, time left,
// menus, points, the board's pieces in CSS pixels, and the index of the unique piece and of a
// shown twin (-1 when there is none).
export async function game(page) {
  const state = await call(page, 'state');
  const view = { scene: state.scene, menus: state.menus ?? [], points: state.points, labels: state.labels ?? {} };
  if (!state.board) return view;
  const { pieces, uniqueIndex } = state.board;
  return {
    ...view, flow: state.flow, score: state.play.score, lastAction: state.play.lastAction, timeLeft: state.timeLeft,
    pieces: pieces.map((piece) => cssRect(piece.rect, state.pixelRatio)),
    unique: uniqueIndex,
    twin: pieces.findIndex((piece, i) => !piece.hidden && i !== uniqueIndex),
  };
}

// The buttons a player could press now: name, path and [x, y, width, height] in CSS pixels.
export async function buttons(page) {
  const { elements } = await call(page, 'interactables');
  const { pixelRatio } = await gameState(page);
  return elements.filter((e) => e.interactable && e.kind !== 'Slider').map((e) => ({
    name: e.path.split('/').pop(), path: e.path, rect: cssRect([e.x, e.y, e.width, e.height], pixelRatio),
  }));
}

const centre = ([x, y, width, height]) => ({ x: x + width / 2, y: y + height / 2 });

// Presses the middle of a rectangle (CSS pixels) with the device's pointer.
export async function press(page, rect, touch) {
  const { x, y } = centre(rect);
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Waits until `probe` answers something other than undefined, and answers it; a timeout tells what
// the game shows (its pieces left out).
export async function waitFor(page, probe, what, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    const answer = await probe();
    if (answer !== undefined) return answer;
    await page.waitForTimeout(30);
  }
  const { pieces, ...shown } = await game(page);
  throw new Error(`waited ${timeout} ms for ${what}; the game: ${JSON.stringify(shown)}`);
}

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
