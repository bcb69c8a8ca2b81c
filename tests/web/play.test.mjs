// Playing the page as a player does: finding what is on screen through the test hook and pressing
// it where it is drawn, with the mouse on a desktop and with a finger on a phone.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import {
  buttons, call, desktop, gameState, openGame, phone, repo, setPageHidden, shotsDir, useSiteAndBrowser,
  waitForFirstFrame,
} from './fixture.mjs';
import { closeTutorials, game, press, startPlaying, waitFor } from './playing.mjs';

const web = useSiteAndBrowser();

for (const [device, options] of [['desktop', desktop], ['phone', phone]]) {
  describe(device, () => {
    const touch = device === 'phone';

    test('a button pressed where it is drawn answers the press', async () => {
      const context = await web.browser.newContext(options);
      const { page, problems } = await openGame(context, web.site.url + '?scene=MainMenu');
      assert.equal((await gameState(page)).scene, 'MainMenu');
      // The buttons show once the title has dropped in.
      const shownButtons = await waitFor(page, async () => {
        const shown = await buttons(page);
        return shown.some((b) => b.name === 'Credits') ? shown : undefined;
      }, "the main menu's buttons");
      const credits = shownButtons.find((b) => b.name === 'Credits');
      // A press below the lowest button changes nothing.
      const lowest = shownButtons.reduce((a, b) => (b.rect[1] > a.rect[1] ? b : a));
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
    const context = await web.browser.newContext(options);
    const { page, problems } = await openGame(context, web.site.url);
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

test('hiding the page during play opens the pause-game menu and stops the clock until the player goes on', async () => {
  const context = await web.browser.newContext(phone);
  const { page } = await openGame(context, web.site.url + '?scene=Game');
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
  const go = (await buttons(page)).find((b) => b.path.includes('PauseGameMenu') && b.name === 'Continue');
  assert.ok(go, 'the pause-game menu has its continue button');
  await press(page, go.rect, true);
  await waitFor(page, async () => ((await game(page)).menus.length === 0 ? true : undefined), 'the menu to close');
  await waitFor(page, async () => ((await game(page)).timeLeft < paused.timeLeft ? true : undefined), 'the clock to run');
  await context.close();
});

test('the main thread\'s time per frame of play is measured', async () => {
  // The phone's canvas is the largest (1170 x 2532 pixels). Correct taps raise the difficulty, so
  // the boards measured are bigger than the first.
  const context = await web.browser.newContext(phone);
  const { page } = await openGame(context, web.site.url + '?scene=Game');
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
  const context = await web.browser.newContext(desktop);
  const { page } = await openGame(context, web.site.url + '?scene=NoSuchScene');
  const state = await gameState(page);
  assert.notEqual(state.scene, 'NoSuchScene');
  const warnings = await page.evaluate(() => window.twinlessTest.log.filter((e) => e.level === 'warning').map((e) => e.text));
  assert.deepEqual(warnings, ['Ignoring scene NoSuchScene: the game has no such scene']);
  await context.close();
});
