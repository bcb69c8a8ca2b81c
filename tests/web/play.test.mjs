// Playing the page as a player does: finding what is on screen through the test hook and pressing
// it where it is drawn, with the mouse on a desktop and with a finger on a phone.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { startSite } from './server.mjs';
import {
  call, desktop, gameState, launch, openGame, phone, repo, setPageHidden, shotsDir, siteDir, waitForFirstFrame,
} from './page.mjs';

let site;
let browser;

before(async () => {
  mkdirSync(shotsDir, { recursive: true });
  site = await startSite(siteDir);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await site?.stop();
});

const centre = ([x, y, width, height]) => ({ x: x + width / 2, y: y + height / 2 });

// Presses the middle of a rectangle (CSS pixels) with the device's pointer.
async function press(page, rect, touch) {
  const { x, y } = centre(rect);
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Waits until `probe` answers something other than undefined, and answers it.
async function waitFor(page, probe, what, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    const answer = await probe();
    if (answer !== undefined) return answer;
    await page.waitForTimeout(30);
  }
  const { pieces, ...game } = await call(page, 'game');
  throw new Error(`waited ${timeout} ms for ${what}; the game: ${JSON.stringify(game)}`);
}

const game = (page) => call(page, 'game');

// Reads through a first-time tutorial, if one is open, with its own buttons.
async function closeTutorials(page, touch) {
  for (let step = 0; step < 20; step++) {
    const buttons = (await call(page, 'buttons')).filter((b) => b.path.includes('TutorialMenu'));
    const button = buttons.find((b) => b.name === 'Continue') || buttons.find((b) => b.name === 'Next');
    if (!button) return;
    await press(page, button.rect, touch);
    await page.waitForTimeout(400);
  }
}

// From the start scene into a game whose board is shown and takes taps.
async function startPlaying(page, touch) {
  let state = await game(page);
  if (state.scene === 'MainMenu') {
    const play = await waitFor(page, async () => (await call(page, 'buttons')).find((b) => b.name === 'Play'),
                               'the main menu\'s play button');
    await press(page, play.rect, touch);
    await waitFor(page, async () => ((await game(page)).scene === 'Game' ? true : undefined), 'the game scene');
  }
  return waitFor(page, async () => {
    await closeTutorials(page, touch);
    state = await game(page);
    return state.flow === 'game' && state.unique >= 0 && state.menus.length === 0 ? state : undefined;
  }, 'a board in play', 15000);
}

for (const [device, options] of [['desktop', desktop], ['phone', phone]]) {
  describe(device, () => {
    const touch = device === 'phone';

    test('a button pressed where it is drawn answers the press', async () => {
      const context = await browser.newContext(options);
      const { page, problems } = await openGame(context, site.url + '?scene=MainMenu');
      assert.equal((await gameState(page)).scene, 'MainMenu');
      // The buttons show once the title has dropped in.
      const buttons = await waitFor(page, async () => {
        const shown = await call(page, 'buttons');
        return shown.some((b) => b.name === 'Credits') ? shown : undefined;
      }, "the main menu's buttons");
      const credits = buttons.find((b) => b.name === 'Credits');
      // A press below the lowest button changes nothing.
      const lowest = buttons.reduce((a, b) => (b.rect[1] > a.rect[1] ? b : a));
      const [x, y, w, h] = lowest.rect;
      await press(page, [x, y + h + 40, w, 10], touch);
      await page.waitForTimeout(150);
      assert.equal((await gameState(page)).scene, 'MainMenu');
      await press(page, credits.rect, touch);
      await waitFor(page, async () => ((await gameState(page)).scene === 'Credits' ? true : undefined), 'the credits to open');
      assert.deepEqual(problems, []);
      await context.close();
    });
  });
}

for (const [device, options] of [['desktop', desktop], ['phone', phone]]) {
  test(`${device}: play a game to its end by tapping pieces where they are drawn; the points stay after a reload`, async () => {
    const touch = device === 'phone';
    const context = await browser.newContext(options);
    const { page, problems } = await openGame(context, site.url);
    assert.ok(['MainMenu', 'Game'].includes((await gameState(page)).scene));
    let state = await startPlaying(page, touch);
    assert.equal(state.score, 0);
    await page.screenshot({ path: join(shotsDir, `${device}-board.png`) });
    const pointsBefore = state.points;

    await press(page, state.pieces[state.unique], touch);
    state = await waitFor(page, async () => {
      const now = await game(page);
      return now.score === 1 ? now : undefined;
    }, 'the score to rise after the unique piece');

    // Wrong taps cost time: tapping twins ends the game.
    for (let tap = 0; tap < 40 && state.flow === 'game'; tap++) {
      if (state.menus.includes('TutorialMenu')) await closeTutorials(page, touch);
      else if (state.twin >= 0 && state.menus.length === 0) await press(page, state.pieces[state.twin], touch);
      await page.waitForTimeout(250);
      state = await game(page);
    }
    state = await waitFor(page, async () => {
      await closeTutorials(page, touch);
      const now = await game(page);
      return now.flow === 'results' ? now : undefined;
    }, 'the results', 20000);
    assert.equal(state.score, 1);
    assert.equal(state.points, pointsBefore + 1, 'the score became a point');
    await page.evaluate(() => window.twinlessTest.storageIdle());

    await page.reload();
    await waitForFirstFrame(page);
    state = await waitFor(page, async () => {
      const now = await game(page);
      return now.points !== undefined ? now : undefined;
    }, 'the saved points');
    assert.equal(state.points, pointsBefore + 1, 'the points are kept');
    const saved = await call(page, 'load', 'gameData.dat');
    assert.ok(saved.found, 'the game progress was saved');
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('?saveServer= keeps the documents on the server: they are read from it and saves reach it', async () => {
  // A save server on another origin: PUT NAME.php stores the body, GET NAME.php answers it (404
  // for a document never stored).
  const documents = new Map([['unlocked', '{"unlockedTypes":[0,1],"purchasePoints":42}']]);
  const requests = [];
  const server = createServer((request, response) => {
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.setHeader('Access-Control-Allow-Methods', 'GET, PUT');
    response.setHeader('Access-Control-Allow-Headers', 'Content-Type');
    if (request.method === 'OPTIONS') { response.writeHead(204).end(); return; }
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      const name = (/^\/saves\/(\w+)\.php$/.exec(request.url) || [])[1];
      requests.push(`${request.method} ${request.url}`);
      if (!name) { response.writeHead(400).end(); return; }
      if (request.method === 'PUT') { documents.set(name, body); response.writeHead(200).end(); return; }
      if (!documents.has(name)) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'Content-Type': 'application/json' }).end(documents.get(name));
    });
  });
  const port = await new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));
  const context = await browser.newContext(desktop);
  try {
    const { page } = await openGame(context, `${site.url}?scene=Game&saveServer=http://127.0.0.1:${port}/saves`);
    const state = await waitFor(page, async () => {
      const now = await game(page);
      return now.points === 42 ? now : undefined;
    }, 'the points stored on the server');
    assert.equal(state.points, 42);
    assert.deepEqual(requests.slice(0, 4).sort(), ['GET /saves/CollectionData.php', 'GET /saves/gameData.php',
                                                   'GET /saves/playerSettings.php', 'GET /saves/unlocked.php']);
    // Reading the first tutorial marks it seen in the game progress, which is saved.
    await startPlaying(page, false);
    await waitFor(page, async () => (documents.has('gameData') ? true : undefined), 'the game progress on the server');
    assert.ok(requests.includes('PUT /saves/gameData.php'));
    assert.doesNotThrow(() => JSON.parse(documents.get('gameData')), 'the server holds the JSON text');
    assert.deepEqual(await call(page, 'load', 'gameData.dat'), { found: false }, 'nothing went to the browser');
  } finally {
    await context.close();
    server.close();
  }
});

test('hiding the page during play opens the pause-game menu and stops the clock until the player goes on', async () => {
  const context = await browser.newContext(phone);
  const { page } = await openGame(context, site.url + '?scene=Game');
  await startPlaying(page, true);
  await setPageHidden(page, true);
  const paused = await waitFor(page, async () => {
    const now = await game(page);
    return now.menus.includes('PauseGameMenu') ? now : undefined;
  }, 'the pause-game menu');
  await setPageHidden(page, true);     // hidden twice: still one menu
  await page.waitForTimeout(500);
  assert.equal((await game(page)).timeLeft, paused.timeLeft, 'the clock stands still');
  await setPageHidden(page, false);
  await page.waitForTimeout(300);
  const state = await game(page);
  assert.deepEqual(state.menus, ['PauseGameMenu'], 'the menu waits for the player');
  assert.equal(state.timeLeft, paused.timeLeft);
  const log = await page.evaluate(() => window.twinlessTest.log.map((entry) => entry.text));
  assert.deepEqual(log.filter((line) => line.startsWith('Visablity Updated! ')),
                   ['Visablity Updated! hidden', 'Visablity Updated! hidden', 'Visablity Updated! visible']);
  const go = (await call(page, 'buttons')).find((b) => b.path.includes('PauseGameMenu') && b.name === 'Continue');
  assert.ok(go, 'the pause-game menu has its continue button');
  await press(page, go.rect, true);
  await waitFor(page, async () => ((await game(page)).menus.length === 0 ? true : undefined), 'the menu to close');
  await waitFor(page, async () => ((await game(page)).timeLeft < paused.timeLeft ? true : undefined), 'the clock to run');
  await context.close();
});

test('the main thread\'s time per frame of play is measured', async () => {
  // The phone's canvas is the largest (1170 x 2532 pixels). Correct taps raise the difficulty, so
  // the boards measured are bigger than the first.
  const context = await browser.newContext(phone);
  const { page } = await openGame(context, site.url + '?scene=Game');
  let state = await startPlaying(page, true);
  for (let tap = 0; tap < 6; tap++) {
    const score = state.score;
    await press(page, state.pieces[state.unique], true);
    state = await waitFor(page, async () => {
      await closeTutorials(page, true);
      const now = await game(page);
      return now.score > score && now.unique >= 0 && now.menus.length === 0 ? now : undefined;
    }, 'the next board');
  }
  const framesBefore = (await gameState(page)).frames;
  await page.waitForTimeout(3000);
  const framesAfter = (await gameState(page)).frames;
  const times = (await call(page, 'frameTimes')).slice(-(framesAfter - framesBefore)).sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.floor(times.length * q))];
  const report = { frames: times.length, pieces: state.pieces.length, median: at(0.5), p95: at(0.95), max: times[times.length - 1] };
  writeFileSync(join(repo, 'build', 'web-play-report.json'), JSON.stringify(report, null, 2) + '\n');
  console.log(`play on a phone canvas: ${report.frames} frames with ${report.pieces} pieces, main thread per frame ` +
              `median ${report.median} ms, p95 ${report.p95} ms, max ${report.max} ms`);
  // Software WebGL on a busy two-core machine draws this large canvas at about 10 frames a second:
  // the check is that frames keep coming, not how fast.
  assert.ok(times.length >= 10, 'the page kept drawing frames');
  await context.close();
});

test('?scene= opens a scene of the game and refuses a name it does not have', async () => {
  const context = await browser.newContext(desktop);
  const { page } = await openGame(context, site.url + '?scene=NoSuchScene');
  const state = await gameState(page);
  assert.notEqual(state.scene, 'NoSuchScene');
  const warnings = await page.evaluate(() => window.twinlessTest.log.filter((e) => e.level === 'warning').map((e) => e.text));
  assert.deepEqual(warnings, ['Ignoring scene NoSuchScene: the game has no such scene']);
  await context.close();
});
