// The views that older page scripts call (`game`, `buttons`, `texts`): what they find is pressed
// where they say it is, with the mouse, and the game answers as those scripts expect.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { buttons, call, desktop, openGame, press, useSiteAndBrowser, waitFor } from './fixture.mjs';

const web = useSiteAndBrowser();

const isRect = (rect) => Array.isArray(rect) && rect.length === 4 && rect.every(Number.isFinite);

test('game, buttons and texts answer as before: their rectangles take the presses, in CSS pixels', async () => {
  // A pixel ratio of 2: canvas pixels would land the presses far off.
  const context = await web.browser.newContext(desktop);
  const { page, problems } = await openGame(context, web.site.url + '?scene=MainMenu');
  const shown = await waitFor(page, async () => {
    const answer = await call(page, 'buttons');
    return answer.some((b) => b.name === 'Play') ? answer : undefined;
  }, 'the main menu\'s play button');
  for (const button of shown) assert.ok(typeof button.text === 'string' && isRect(button.rect), JSON.stringify(button));
  assert.deepEqual(shown.map((b) => [b.name, b.path]), (await buttons(page)).map((b) => [b.name, b.path]),
                   'the buttons that the interactables list');
  const play = shown.find((b) => b.name === 'Play');
  const label = (await call(page, 'texts')).find((t) => t.text === play.text);
  assert.ok(label && typeof label.name === 'string', 'the play button\'s label is among the texts');
  // The kit sets a label a little inside its plate, centred on it.
  const [lx, ly, lw, lh] = label.rect, [px, py, pw, ph] = play.rect;
  assert.ok(lx >= px && ly >= py && lx + lw <= px + pw && ly + lh <= py + ph, 'the label lies on its button');
  assert.ok(Math.abs(lx + lw / 2 - (px + pw / 2)) < 1 && Math.abs(ly + lh / 2 - (py + ph / 2)) < 1,
            'the label is centred on its button');
  assert.ok(lw >= 0.9 * pw && lh >= 0.9 * ph, 'the label takes its button\'s room');

  await press(page, play.rect, false);
  let game = await waitFor(page, async () => {
    const now = await call(page, 'game');
    return now.scene === 'Game' ? now : undefined;
  }, 'the game scene');
  assert.ok(Array.isArray(game.menus));
  game = await waitFor(page, async () => {
    const next = (await call(page, 'buttons'))
      .find((b) => b.path.includes('TutorialMenu') && ['Next', 'Continue'].includes(b.name));
    if (next) {
      await press(page, next.rect, false);
      await page.waitForTimeout(300);
    }
    const now = await call(page, 'game');
    return now.flow === 'game' && now.unique >= 0 && now.menus.length === 0 ? now : undefined;
  }, 'a board in play through the first tutorial', 15000);
  assert.equal(game.score, 0);
  assert.equal(typeof game.points, 'number');
  assert.ok(game.timeLeft > 0);
  assert.equal(typeof game.lastAction, 'string');
  assert.ok(game.pieces.length > 2 && game.pieces.every(isRect));
  assert.ok(game.twin >= 0 && game.twin !== game.unique && game.twin < game.pieces.length);

  await press(page, game.pieces[game.unique], false);
  await waitFor(page, async () => ((await call(page, 'game')).score === 1 ? true : undefined),
                'the score to rise after the unique piece');
  assert.deepEqual(problems, []);
  await context.close();
});
