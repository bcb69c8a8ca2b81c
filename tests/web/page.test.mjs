// The web page end to end in headless Chromium: loading, the canvas, the sprites, input, audio,
// visibility, storage, the page's query, offline start, and what a visit costs in bytes and time.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { createServer as createTcpServer } from 'node:net';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';

import { decodePng } from './png.mjs';
import {
  call, desktop, distinctColours, firstVisitLine, gameState, launch, ofKind, openGame, phone, repo, setPageHidden, shotsDir,
  startCrossOriginServer, useSiteAndBrowser, waitForEvents, waitForFirstFrame,
} from './fixture.mjs';

// The scenes the page may open with: the main menu, or the game when the address asks for it.
const startScenes = ['MainMenu', 'Game'];

const web = useSiteAndBrowser();

// The page shows a scene of the game, drawn: texts and pictures, not a cleared canvas.
async function assertShowsGame(page, file) {
  const state = await gameState(page);
  assert.ok(startScenes.includes(state.scene), `the page opens a start scene, not ${state.scene}`);
  const colours = distinctColours(decodePng(await page.screenshot({ path: join(shotsDir, file) })));
  assert.ok(colours >= 4, `the frame holds a drawn scene (${colours} colours)`);
}

async function assertFillsViewport(page, ratio) {
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('canvas');
    const box = element.getBoundingClientRect();
    return { width: element.width, height: element.height, cssWidth: box.width, cssHeight: box.height,
             left: box.left, top: box.top, innerWidth, innerHeight };
  });
  assert.deepEqual([canvas.left, canvas.top, canvas.cssWidth, canvas.cssHeight],
                   [0, 0, canvas.innerWidth, canvas.innerHeight], 'the canvas covers the viewport');
  assert.deepEqual([canvas.width, canvas.height],
                   [Math.round(canvas.innerWidth * ratio), Math.round(canvas.innerHeight * ratio)],
                   'the backing store is the viewport at the device pixel ratio');
  const state = await gameState(page);
  assert.deepEqual([state.width, state.height, state.pixelRatio], [canvas.width, canvas.height, ratio]);
}

describe('desktop browser', () => {
  test('loads to a WebGL frame that fills the viewport at the device pixel ratio', async () => {
    for (const ratio of [1, 2]) {
      const context = await web.browser.newContext({ ...desktop, deviceScaleFactor: ratio });
      const { page, problems } = await openGame(context, web.site.url);
      assert.equal(await page.locator('#loading').isHidden(), true, 'the loading indicator is gone');
      assert.equal((await gameState(page)).webgl, true);
      assert.equal(await page.evaluate(() => document.getElementById('canvas').getContext('webgl') !== null), true,
                   'the canvas holds a WebGL context');
      await assertFillsViewport(page, ratio);
      await assertShowsGame(page, `desktop-dpr${ratio}.png`);

      await page.setViewportSize({ width: 500, height: 700 });
      await page.waitForFunction((r) => document.getElementById('canvas').width === Math.round(500 * r), ratio);
      await assertFillsViewport(page, ratio);
      assert.deepEqual(problems, []);
      await context.close();
    }
  });

  test('the browser draws every sprite where and as the desktop atlas has it', async () => {
    const atlasDir = join(repo, 'build', 'web-cmake', 'assets', 'atlas');
    const index = JSON.parse(readFileSync(join(atlasDir, 'atlas.json'), 'utf8'));
    const context = await web.browser.newContext(desktop);
    const { page } = await openGame(context, web.site.url);
    assert.equal((await gameState(page)).sprites, index.sprites.length);
    // The interface's pages are drawn before the game starts, a set's when it is shown: the
    // command asks for every page, and they arrive over the next frames.
    await call(page, 'sprites', 'all');
    await page.waitForFunction((count) => JSON.parse(window.twinlessTest.call('sprites', '')).length === count,
      index.sprites.length, { timeout: 30000, polling: 100 });
    const drawn = new Map((await call(page, 'sprites')).map((s) => [s.name, s]));
    // The canvas of 1600 x 1200 draws at density 2, one the desktop's tool makes too.
    const density = drawn.values().next().value.density;
    assert.ok(index.densities.includes(density), `density ${density}`);
    const file = (name) => (density === 1 ? name : name.replace(/\.png$/, `@${density}x.png`));
    const pages = index.pages.map((p) => decodePng(readFileSync(join(atlasDir, file(p.file)))));
    const wrong = [];
    for (const entry of index.sprites) {
      // The same sampling as the page's: every fourth pixel, colour weighted by coverage.
      const image = pages[entry.page];
      let alpha = 0, count = 0;
      const colour = [0, 0, 0];
      const [x0, y0] = [entry.x * density, entry.y * density];
      for (let y = y0; y < y0 + entry.height * density; y += 4) {
        for (let x = x0; x < x0 + entry.width * density; x += 4) {
          const [r, g, b, a] = image.pixel(x, y);
          alpha += a;
          colour[0] += r * a; colour[1] += g * a; colour[2] += b * a;
          count++;
        }
      }
      const expected = { coverage: alpha / (255 * count), colour: colour.map((c) => (alpha ? c / alpha : 0)) };
      const actual = drawn.get(entry.name);
      const close = actual && actual.density === density && Math.abs(actual.coverage - expected.coverage) <= 0.03 &&
        (expected.coverage < 0.02 || actual.colour.every((c, i) => Math.abs(c - expected.colour[i]) <= 12));
      if (!close) wrong.push(`${entry.name}: ${JSON.stringify(actual)} against ${JSON.stringify(expected)}`);
    }
    assert.deepEqual(wrong, []);
    const warnings = (await page.evaluate(() => window.twinlessTest.log.filter((e) => e.level !== 'message')))
      .map((e) => e.text).filter((text) => !firstVisitLine.test(text));
    assert.deepEqual(warnings, []);
    await context.close();
  });

  test('mouse presses and drags arrive in canvas pixels, Escape as the back key', async () => {
    const context = await web.browser.newContext(desktop);
    const { page, problems } = await openGame(context, web.site.url);
    await page.mouse.click(100, 150);
    let events = await waitForEvents(page, (e) => ofKind(e, 'pointerUp').length === 1, 'a click');
    assert.deepEqual(ofKind(events, 'pointerDown'), [{ kind: 'pointerDown', pointer: 0, x: 200, y: 300 }]);
    assert.deepEqual(ofKind(events, 'pointerUp'), [{ kind: 'pointerUp', pointer: 0, x: 200, y: 300 }]);
    assert.equal(ofKind(events, 'audioUnlocked').length, 1, 'the first click unlocks audio');
    assert.equal(await page.evaluate(() => window.twinlessTest.audioUnlocked), true);

    await page.mouse.move(50, 50);
    await page.mouse.down();
    await page.mouse.move(60, 70, { steps: 2 });
    await page.mouse.up();
    await page.mouse.move(10, 10);     // hovering without a press is not a drag
    await page.keyboard.press('Escape');
    await page.keyboard.press('a');
    events = await waitForEvents(page, (e) => ofKind(e, 'back').length === 1 && ofKind(e, 'pointerUp').length === 2,
                                 'a drag and Escape');
    const drag = events.slice(events.findIndex((e) => e.kind === 'pointerDown' && e.x === 100));
    assert.deepEqual(drag.map((e) => [e.kind, e.x, e.y]), [
      ['pointerDown', 100, 100], ['pointerMove', 110, 120], ['pointerMove', 120, 140], ['pointerUp', 120, 140],
      ['back', 0, 0],
    ]);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('the first gesture resumes audio that the browser held back; hiding the page holds it', async () => {
    for (const [options, gesture] of [[desktop, (page) => page.mouse.click(10, 10)],
                                      [phone, (page) => page.touchscreen.tap(10, 10)]]) {
      const context = await web.browser.newContext(options);
      const { page, problems } = await openGame(context, web.site.url);
      // The game's OpenAL device has one context, opened once there is something to hear (the
      // menu's music, which starts after the first frame). Headless Chromium may count the
      // navigation as a gesture and let it run; it is then held back as a browser that blocks
      // sound would.
      await page.waitForFunction(() => window.twinlessTest.audioStates().length > 0, null, { timeout: 5000 });
      assert.equal((await page.evaluate(() => window.twinlessTest.audioStates())).length, 1);
      await page.evaluate(() => window.twinlessTest.holdAudio());
      assert.deepEqual(await page.evaluate(() => window.twinlessTest.audioStates()), ['suspended']);
      await gesture(page);
      const audioState = (state) => page.waitForFunction(
        (s) => JSON.stringify(window.twinlessTest.audioStates()) === JSON.stringify([s]), state, { timeout: 5000 });
      await audioState('running');
      // A hidden page gets no frames, so its sound is held until it is shown again.
      await setPageHidden(page, true);
      await audioState('suspended');
      await setPageHidden(page, false);
      await audioState('running');
      assert.deepEqual(problems, [], 'the music and effects play without errors');
      await context.close();
    }
  });

  test("the browser's back button is the back key and the page stays", async () => {
    const context = await web.browser.newContext(desktop);
    const { page } = await openGame(context, web.site.url);
    const address = page.url();
    await page.mouse.click(20, 20);      // browsers honour the guard entry only after a gesture
    await waitForEvents(page, (e) => ofKind(e, 'audioUnlocked').length === 1, 'the first gesture');
    for (let press = 1; press <= 2; press++) {
      await page.evaluate(() => { window.stillHere = true; history.back(); });
      await waitForEvents(page, (e) => ofKind(e, 'back').length === press, `back press ${press}`);
    }
    assert.equal(page.url(), address);
    assert.equal(await page.evaluate(() => window.stillHere), true, 'no navigation happened');
    await context.close();
  });

  test('hiding the page pauses the game and showing it resumes, with the visibility notice logged', async () => {
    const context = await web.browser.newContext(desktop);
    const { page } = await openGame(context, web.site.url);
    await setPageHidden(page, true);
    await waitForEvents(page, (e) => ofKind(e, 'paused').length === 1, 'the page hidden');
    assert.equal((await gameState(page)).paused, true);
    await setPageHidden(page, false);
    const events = await waitForEvents(page, (e) => ofKind(e, 'resumed').length === 1, 'the page shown');
    assert.deepEqual(events.map((e) => e.kind), ['paused', 'resumed']);
    assert.equal((await gameState(page)).paused, false);
    const log = await page.evaluate(() => window.twinlessTest.log.map((entry) => entry.text));
    assert.ok(log.includes('Visablity Updated! hidden') && log.includes('Visablity Updated! visible'), log.join('\n'));
    await context.close();
  });

  test('saved files survive a reload and reach a new tab, which plays once it takes over; the last of quick saves wins', async () => {
    const context = await web.browser.newContext(desktop);
    const { page } = await openGame(context, web.site.url);
    assert.equal((await gameState(page)).storageMounted, true);
    assert.deepEqual(await call(page, 'load', 'progress.txt'), { found: false });
    assert.deepEqual(await call(page, 'save', 'progress.txt\n{"points":15}'), { saved: 'progress.txt' });
    await page.waitForFunction(() => window.twinlessTest.storage.persisted !== null, null, { timeout: 5000 });
    for (let i = 1; i <= 20; i++) await call(page, 'save', `counter.txt\n${i}`);
    await page.evaluate(() => window.twinlessTest.storageIdle());

    await page.reload();
    await waitForFirstFrame(page);
    assert.deepEqual(await call(page, 'load', 'progress.txt'), { found: true, text: '{"points":15}' });
    assert.deepEqual(await call(page, 'load', 'counter.txt'), { found: true, text: '20' });

    // One tab plays: a second one says so, and its button takes over; the first then stops,
    // saying the same, so the two never save over each other's progress.
    const second = await context.newPage();
    await second.goto(web.site.url);
    // The tab that lost the lock reloads on its way to waiting: asked again until it shows.
    const elsewhere = async (tab) => {
      for (let tries = 0; tries < 100; tries++) {
        const shown = await tab.evaluate(() => {
          const panel = document.getElementById('elsewhere');
          return panel && !panel.hidden && window.twinlessSite.oneTab === 'waiting' && !window.twinlessTest
            ? panel.textContent : null;
        }).catch(() => null);
        if (shown) return shown;
        await tab.waitForTimeout(100);
      }
      return null;
    };
    assert.equal(await elsewhere(second), 'Twinless is open in another tabPlay here');
    await second.getByRole('button', { name: 'Play here' }).click();
    await waitForFirstFrame(second);
    assert.deepEqual(await call(second, 'load', 'progress.txt'), { found: true, text: '{"points":15}' });
    assert.equal(await elsewhere(page), 'Twinless is open in another tabPlay here');
    assert.equal((await call(second, 'save', '../escape.txt\nx')).error !== undefined, true,
                 'names outside the data directory are refused');
    await context.close();
  });

  test('?saveServer= takes http and https addresses only', async () => {
    const cases = [
      ['?saveServer=https://saves.example.org/twinless/', 'https://saves.example.org/twinless', false],
      ['?saveServer=http://127.0.0.1:9000', 'http://127.0.0.1:9000', false],
      ['?saveServer=javascript:alert(1)', null, true],
      ['?saveServer=', null, true],
      ['', null, false],
    ];
    const context = await web.browser.newContext(desktop);
    for (const [query, expected, warned] of cases) {
      const { page } = await openGame(context, web.site.url + query);
      assert.equal((await gameState(page)).saveServer, expected, query);
      // (A server that cannot be reached is warned of too, by the requests that fail.)
      const warnings = await page.evaluate(
        () => window.twinlessTest.log.filter((e) => e.level === 'warning' && e.text.startsWith('Ignoring saveServer')).length);
      assert.equal(warnings > 0, warned, `warning for ${query || 'no query'}`);
      await page.close();
    }
    await context.close();
  });

  test('HTTP requests complete at the frame with status, body and a clear failure', async () => {
    // An echo server on another origin (as a save server is) and one that accepts but never answers.
    // The echo server also redirects (to the page's own origin) and answers a reply over the cap.
    const { server: echo, port: echoPort } = await startCrossOriginServer((request, body, response) => {
      if (request.url === '/moved') { response.writeHead(302, { Location: `${web.site.url}manifest.webmanifest` }).end(); return; }
      if (request.url === '/huge') {
        // No length announced: the page must count as it reads.
        response.writeHead(200, { 'Content-Type': 'application/json' });
        const chunk = Buffer.alloc(1 << 20, 32);
        for (let i = 0; i < 17; i++) response.write(chunk);
        response.end('{}');
        return;
      }
      response.writeHead(201).end(`${request.method} ${request.headers['content-type']} ${body}`);
    });
    const silent = createTcpServer(() => {});
    const listen = (server) => new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));
    const silentPort = await listen(silent);
    const closed = createTcpServer();
    const closedPort = await listen(closed);
    await new Promise((resolve) => closed.close(resolve));
    const context = await web.browser.newContext(desktop);
    try {
      const { page } = await openGame(context, web.site.url);
      const cases = [
        [`GET ${web.site.url}manifest.webmanifest`, (r) => r.succeeded && r.status === 200 && r.body.includes('"Twinless"')],
        [`GET ${web.site.url}missing.json`, (r) => !r.succeeded && r.status === 404 &&
          r.error === `GET ${web.site.url}missing.json answered 404`],
        [`PUT http://127.0.0.1:${echoPort}/gameData.php\n{"score":3}`, (r) => r.succeeded && r.status === 201 &&
          r.body === 'PUT application/json {"score":3}'],
        [`GET http://127.0.0.1:${silentPort}/slow`, (r) => !r.succeeded && r.status === 0 &&
          r.error.startsWith(`GET http://127.0.0.1:${silentPort}/slow got no reply: timed out`)],
        [`GET http://127.0.0.1:${closedPort}/refused`, (r) => !r.succeeded && r.status === 0 &&
          r.error.startsWith(`GET http://127.0.0.1:${closedPort}/refused got no reply: `)],
        // A redirect is refused, never followed to the other origin's document.
        [`GET http://127.0.0.1:${echoPort}/moved`, (r) => !r.succeeded && r.status === 0 && r.body === ''],
        [`GET http://127.0.0.1:${echoPort}/huge`, (r) => !r.succeeded && r.status === 0 &&
          r.error.endsWith('got no reply: the reply is larger than 16777216 bytes')],
      ];
      for (const [request] of cases) await call(page, 'fetch', request);
      const cancelled = await call(page, 'fetch', `GET http://127.0.0.1:${silentPort}/cancelled`);
      await call(page, 'fetchCancel', String(cancelled.id));
      await page.waitForFunction(() => JSON.parse(window.twinlessTest.call('fetchResults')).pending === 0,
                                 null, { timeout: 5000 });
      const { results } = await call(page, 'fetchResults');
      assert.equal(results.length, cases.length, 'the cancelled request never completes');
      for (const [request, expected] of cases) {
        const result = results.find((r) => r.request === request.split('\n')[0]);
        assert.ok(result && expected(result), `${request}: ${JSON.stringify(result)}`);
      }
    } finally {
      await context.close();
      echo.close();
      silent.close();
    }
  });

  test('starts offline after the first visit', async () => {
    const context = await web.browser.newContext(desktop);
    const { page } = await openGame(context, web.site.url + '?saveServer=http://127.0.0.1:9');
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
    });
    await context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    const state = await gameState(page);
    assert.equal(state.webgl, true);
    assert.equal(await page.evaluate(() => navigator.onLine), false);
    await context.close();
  });

  test('a first visit stays within its transfer budget; time to first frame is measured', async () => {
    const visits = [];
    for (let visit = 0; visit < 5; visit++) {
      // A new context has an empty cache; without the service worker only the page's own loads count.
      const context = await web.browser.newContext({ ...desktop, serviceWorkers: 'block' });
      const page = await context.newPage();
      const loads = [];
      page.on('requestfinished', (request) => loads.push(request));
      await page.goto(web.site.url);
      await waitForFirstFrame(page);
      await page.waitForLoadState('load');
      const files = [];
      // Blob addresses are made by the page itself (the sprites' picture), not downloaded.
      for (const request of loads.filter((r) => !r.url().startsWith('blob:'))) {
        const response = await request.response();
        const sizes = await request.sizes();
        const body = await response.body();
        files.push({ url: request.url().replace(web.site.url, '/'), raw: body.length,
                     gzip: gzipSync(body, { level: 9 }).length,
                     transfer: sizes.responseBodySize + sizes.responseHeadersSize });
      }
      const firstFrame = await page.evaluate(() => window.twinlessTest.firstFrameAt);
      await page.waitForTimeout(500);
      const frameTimes = await call(page, 'frameTimes');
      visits.push({ firstFrame, files, frameTimes });
      await context.close();
    }
    const { files } = visits[0];
    const total = (key) => files.reduce((sum, file) => sum + file[key], 0);
    const times = visits.map((v) => v.firstFrame).sort((a, b) => a - b);
    const frameTimes = visits.flatMap((v) => v.frameTimes).sort((a, b) => a - b);
    const frameP95 = frameTimes[Math.floor(frameTimes.length * 0.95)];
    const report = { files, rawBytes: total('raw'), gzipBytes: total('gzip'), transferBytes: total('transfer'),
                     firstFrameMs: { median: times[2], all: times },
                     frameFunctionMs: { frames: frameTimes.length, median: frameTimes[frameTimes.length >> 1], p95: frameP95 } };
    writeFileSync(join(shotsDir, '..', 'web-report.json'), JSON.stringify(report, null, 2) + '\n');
    console.log(`web page: ${files.length} files, ${report.rawBytes} bytes raw, ${report.gzipBytes} gzip -9, ` +
                `${report.transferBytes} transferred (nginx gzip); first frame after ${times[2].toFixed(0)} ms (median of 5); ` +
                `frame function p95 ${frameP95.toFixed(3)} ms over ${frameTimes.length} frames`);
    assert.ok(files.some((file) => file.url.endsWith('twinless.wasm')), 'the page loads its binary');
    assert.ok(report.rawBytes <= 1.5 * 1024 * 1024, `raw ${report.rawBytes} bytes`);
    assert.ok(report.gzipBytes <= 600 * 1024, `gzip ${report.gzipBytes} bytes`);
  });
});

test('a browser without WebGL gets a clear message instead of the game', async () => {
  const bare = await launch(['--disable-webgl', '--disable-3d-apis']);
  try {
    const page = await bare.newPage();
    await page.goto(web.site.url);
    await page.waitForFunction(() => window.twinlessTest && window.twinlessTest.failure);
    assert.match(await page.locator('#loading').innerText(), /needs WebGL/);
    assert.equal(await page.locator('#loading').isVisible(), true);
    await page.screenshot({ path: join(shotsDir, 'no-webgl.png') });
  } finally {
    await bare.close();
  }
});

describe('phone', () => {
  test('fills a phone screen at its pixel ratio', async () => {
    const context = await web.browser.newContext(phone);
    const { page, problems } = await openGame(context, web.site.url);
    await assertFillsViewport(page, 3);
    await assertShowsGame(page, 'phone.png');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('taps arrive as touches in canvas pixels, without emulated mouse events', async () => {
    const context = await web.browser.newContext(phone);
    const { page } = await openGame(context, web.site.url);
    await page.touchscreen.tap(100, 200);
    await page.touchscreen.tap(300, 700);
    const events = await waitForEvents(page, (e) => ofKind(e, 'pointerUp').length === 2, 'two taps');
    const pointerEvents = events.filter((e) => e.kind.startsWith('pointer'));
    assert.deepEqual(pointerEvents.map((e) => [e.kind, e.x, e.y]), [
      ['pointerDown', 300, 600], ['pointerUp', 300, 600], ['pointerDown', 900, 2100], ['pointerUp', 900, 2100],
    ]);
    assert.ok(pointerEvents.every((e) => e.pointer >= 1), 'touches are not the mouse');
    assert.equal(ofKind(events, 'audioUnlocked').length, 1, 'the first tap unlocks audio');
    await context.close();
  });

  test('the safe area keeps clear of a notch and a home indicator, in canvas pixels', async () => {
    const context = await web.browser.newContext(phone);
    const { page } = await openGame(context, web.site.url);
    assert.deepEqual((await gameState(page)).safeArea, [0, 0, 1170, 2532], 'no insets: the whole canvas');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 10, right: 0 } });
    await page.waitForFunction(() => JSON.parse(window.twinlessTest.call('state')).safeArea[1] > 0);
    assert.deepEqual((await gameState(page)).safeArea, [30, 141, 1140, 2289]);
    await context.close();
  });

  test('two fingers at once are two pointers', async () => {
    const context = await web.browser.newContext(phone);
    const { page } = await openGame(context, web.site.url);
    const cdp = await context.newCDPSession(page);
    const fingers = [{ x: 50, y: 100, id: 1 }, { x: 200, y: 400, id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...fingers[0], x: 60 }, fingers[1]] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const events = await waitForEvents(page, (e) => ofKind(e, 'pointerUp').length === 2, 'two fingers lifted');
    const downs = ofKind(events, 'pointerDown');
    assert.deepEqual(downs.map((e) => [e.x, e.y]), [[150, 300], [600, 1200]]);
    assert.notEqual(downs[0].pointer, downs[1].pointer);
    const moves = ofKind(events, 'pointerMove');
    assert.deepEqual(moves.map((e) => [e.pointer, e.x, e.y]), [[downs[0].pointer, 180, 300]]);
    assert.deepEqual(new Set(ofKind(events, 'pointerUp').map((e) => e.pointer)), new Set(downs.map((e) => e.pointer)));
    await context.close();
  });
});
