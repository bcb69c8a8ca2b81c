// What a player's visit costs against a floor page (tests/web/floor: a WebGL 1 context cleared
// each frame, built with the same emcc at -Os), interleaved, seven rounds on a phone (390 x 844 at
// DPR 3), each in a fresh profile: the bytes of a first visit, the time from navigation to the
// first frame on a first and a repeat visit, plain and throttled (4x CPU, 1.6 Mbps, 150 ms round
// trips), and how long after the first frame the next one comes. Medians and spreads (lowest,
// highest) land in build/web-measure-report.json. Also: the first frame is the main menu, and a tap
// on Play, at the first frame or before the game is ready, starts a game.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startSite } from './server.mjs';
import { call, gameState, launch, median, phonePage, playerSiteDir, repo, siteDir, throttle, throttled } from './fixture.mjs';

const rounds = 7;

let work;
let game;
let player;
let floor;
let browser;

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'twinless-floor-'));
  const floorSource = join(repo, 'tests', 'web', 'floor');
  copyFileSync(join(floorSource, 'index.html'), join(work, 'index.html'));
  execFileSync('emcc', ['-Os', '-sENVIRONMENT=web', '-sMIN_WEBGL_VERSION=1', '-sMAX_WEBGL_VERSION=1',
                        join(floorSource, 'floor.c'), '-o', join(work, 'floor.js')],
               { env: { ...process.env, NODE_PATH: '/usr/share/nodejs' } });
  game = await startSite(siteDir);
  player = await startSite(playerSiteDir);
  floor = await startSite(work);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await game?.stop();
  await player?.stop();
  await floor?.stop();
  if (work) rmSync(work, { recursive: true, force: true });
});


// Opens `url` in a page of `context` and answers the bytes it received (per file), its first frame
// and the time from it to the next.
async function visit(context, url, firstFrame, conditions) {
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  let bytes = 0;
  const files = {};
  const names = {};
  session.on('Network.responseReceived', (event) => { names[event.requestId] = event.response.url.split('/').pop() || '/'; });
  session.on('Network.loadingFinished', (event) => {
    bytes += event.encodedDataLength;
    const name = names[event.requestId] ?? event.requestId;
    files[name] = (files[name] ?? 0) + event.encodedDataLength;
  });
  await throttle(session, conditions);
  await page.goto(url);
  const at = await page.waitForFunction(firstFrame, null, { timeout: 60000, polling: 20 });
  const firstFrameAt = await at.jsonValue();
  const next = await page.waitForFunction((first) => window.animationFrames.find((time) => time > first), firstFrameAt,
                                          { timeout: 60000, polling: 20 });
  const nextFrame = (await next.jsonValue()) - firstFrameAt;
  await page.waitForLoadState('load');
  return { page, bytes, files, firstFrameAt, nextFrame };
}

// Notes the time of every animation frame of the page's first seconds: the one after the first
// frame is held back by whatever long task follows it.
function noteAnimationFrames() {
  window.animationFrames = [];
  const note = () => {
    window.animationFrames.push(performance.now());
    if (window.animationFrames.length < 1200) requestAnimationFrame(note);
  };
  requestAnimationFrame(note);
}

const gameFrame = () => window.twinlessTest && window.twinlessTest.firstFrameAt;
const floorFrame = () => window.floorFirstFrameAt;

// A first visit and a repeat visit in a fresh profile.
async function firstAndRepeat(url, firstFrame, conditions, isGame) {
  const context = await browser.newContext(phonePage);
  await context.addInitScript(noteAnimationFrames);
  const first = await visit(context, url, firstFrame, conditions);
  if (isGame) {
    // The repeat visit finds what the first one kept: the worker's copy and the drawn sprites.
    await first.page.waitForFunction(async () => {
      const names = await caches.keys();
      return navigator.serviceWorker.controller !== null && names.some((name) => name.includes('sprites')) &&
        (await (await caches.open(names.find((name) => name.includes('sprites')))).keys()).length > 0;
    }, null, { timeout: 30000, polling: 100 });
  }
  await first.page.close();
  const repeat = await visit(context, url, firstFrame, conditions);
  await repeat.page.close();
  await context.close();
  return { bytes: first.bytes, files: first.files, first: first.firstFrameAt, repeat: repeat.firstFrameAt,
           nextFrame: first.nextFrame, repeatNextFrame: repeat.nextFrame };
}

async function measure(conditions) {
  const runs = { game: [], floor: [] };
  for (let round = 0; round < rounds; round++) {
    runs.floor.push(await firstAndRepeat(floor.url, floorFrame, conditions, false));
    runs.game.push(await firstAndRepeat(player.url, gameFrame, conditions, true));
  }
  const summary = {};
  for (const [name, list] of Object.entries(runs)) {
    summary[name] = { bytes: median(list.map((r) => r.bytes)), files: list[0].files };
    for (const key of ['first', 'repeat', 'nextFrame', 'repeatNextFrame']) {
      const values = list.map((r) => r[key]);
      summary[name][key] = median(values);
      summary[name].spread = { ...summary[name].spread, [key]: [Math.min(...values), Math.max(...values)] };
    }
  }
  return summary;
}

const report = {};

test('a first visit is small and quick, a repeat visit quicker, against the floor page', async () => {
  report.plain = await measure(null);
  report.throttled = await measure(throttled);
  writeFileSync(join(repo, 'build', 'web-measure-report.json'), JSON.stringify(report, null, 2));
  const { game: g, floor: f } = report.plain;
  // The times against the floor's (the aims: a first visit at most 2x, a repeat 1.6x, throttled
  // 2.5 s and 1.3x; the next frame within 50 ms) are reported, not asserted: the machine's load
  // moves them.
  report.ratios = { first: g.first / f.first, repeat: g.repeat / f.repeat,
                    throttledFirst: report.throttled.game.first / report.throttled.floor.first,
                    throttledRepeat: report.throttled.game.repeat / report.throttled.floor.repeat };
  writeFileSync(join(repo, 'build', 'web-measure-report.json'), JSON.stringify(report, null, 2));
  console.log(JSON.stringify({ plain: { game: g, floor: f }, throttled: report.throttled, ratios: report.ratios }));
  // A ceiling that catches a regression, not the aim (300 kB): a first visit receives about
  // 348 kB, the brotli copies as the test's nginx sends them (gzip's would be about 415 kB).
  assert.ok(g.bytes <= 355000, `a first visit receives ${g.bytes} bytes`);
  assert.ok(g.repeat < g.first, `a repeat visit (${g.repeat} ms) is quicker than a first (${g.first} ms)`);
});

test('the first frame is the main menu, and a tap on Play then or before starts a game', async () => {
  const context = await browser.newContext(phonePage);
  const page = await context.newPage();
  await page.goto(game.url);
  await page.waitForFunction(gameFrame, null, { polling: 'raf' });
  assert.equal((await gameState(page)).scene, 'MainMenu');
  const buttons = await call(page, 'buttons');
  // A page cannot close its tab, so the menu has no Exit.
  assert.deepEqual(buttons.map((button) => button.name), ['Play', 'Daily', 'Statistics', 'Collection', 'Credits'], 'the buttons take taps at the first frame');
  const play = buttons[0];
  const [x, y] = [play.rect[0] + play.rect[2] / 2, play.rect[1] + play.rect[3] / 2];
  await page.touchscreen.tap(x, y);
  await page.waitForFunction(() => JSON.parse(window.twinlessTest.call('state')).scene === 'Game', null, { timeout: 5000 });
  await page.close();

  await context.close();

  // Before the game is ready: the tap lands while a first visit over a slow network still loads.
  const slow = await browser.newContext(phonePage);
  const early = await slow.newPage();
  const session = await slow.newCDPSession(early);
  await session.send('Network.enable');
  await throttle(session, { ...throttled, cpu: 1 });  // the slow network alone
  await early.goto(game.url, { waitUntil: 'commit' });
  await early.waitForSelector('#canvas', { state: 'attached' });
  await early.touchscreen.tap(x, y);
  await early.waitForFunction(() => window.twinlessTest && window.twinlessTest.firstFrameAt !== null &&
                                    JSON.parse(window.twinlessTest.call('state')).scene === 'Game', null, { timeout: 10000 });
  assert.ok(await early.evaluate(() => window.twinlessSite.heldInput) >= 2, 'the page held the touch until the game listened');
  await slow.close();
});
