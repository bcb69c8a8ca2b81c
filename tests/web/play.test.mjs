// Playing the page as a player does: finding what is on screen through the test hook and pressing
// it where it is drawn, with the mouse on a desktop and with a finger on a phone.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { startSite } from './server.mjs';
import { call, desktop, gameState, launch, openGame, phone, siteDir } from './page.mjs';

let site;
let browser;

before(async () => {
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
  let last;
  while (Date.now() < deadline) {
    last = await probe();
    if (last !== undefined) return last;
    await page.waitForTimeout(30);
  }
  throw new Error(`waited ${timeout} ms for ${what}`);
}

const textOf = async (page, predicate) => (await call(page, 'texts')).find(predicate);

for (const [device, options] of [['desktop', desktop], ['phone', phone]]) {
  describe(device, () => {
    const touch = device === 'phone';

    test('a button pressed where it is drawn answers the press', async () => {
      const context = await browser.newContext(options);
      const { page, problems } = await openGame(context, site.url + '?scene=Demo');
      assert.equal((await gameState(page)).scene, 'Demo');
      const buttons = await call(page, 'buttons');
      assert.equal(buttons.length, 1, JSON.stringify(buttons));
      const counter = () => textOf(page, (t) => /\d/.test(t.text));
      const before = (await counter()).text;
      await press(page, buttons[0].rect, touch);
      await waitFor(page, async () => ((await counter()).text !== before ? true : undefined), 'the count to change');
      assert.match((await counter()).text, /1/);
      // A press beside the button changes nothing.
      const [x, y, w, h] = buttons[0].rect;
      await press(page, [x, y + h + 40, w, 10], touch);
      await page.waitForTimeout(150);
      assert.match((await counter()).text, /1/);
      assert.deepEqual(problems, []);
      await context.close();
    });
  });
}

test('?scene= opens a scene of the game and refuses a name it does not have', async () => {
  const context = await browser.newContext(desktop);
  const { page } = await openGame(context, site.url + '?scene=NoSuchScene');
  const state = await gameState(page);
  assert.notEqual(state.scene, 'NoSuchScene');
  const warnings = await page.evaluate(() => window.twinlessTest.log.filter((e) => e.level === 'warning').map((e) => e.text));
  assert.deepEqual(warnings, ['Ignoring scene NoSuchScene: the game has no such scene']);
  await context.close();
});
