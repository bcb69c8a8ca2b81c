// A visit that has never saved draws its first frame before the browser's storage is mounted. Its
// first save waits for the mount, and a player whose progress is there after all (the note that
// they saved was lost) has it before the first game. The storage is made slow to mount here, so
// that the first taps surely come before it.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { call, phone, useSiteAndBrowser } from './fixture.mjs';
import { closeTutorials, waitFor } from './playing.mjs';

const web = useSiteAndBrowser();

// Every IndexedDB database opens 1.5 s late.
function slowStorage() {
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    const request = open.apply(this, args);
    let handler = null;
    Object.defineProperty(request, 'onsuccess', { get: () => handler, set: (h) => { handler = h; } });
    request.addEventListener('success', (event) => setTimeout(() => handler && handler.call(request, event), 1500));
    return request;
  };
}

// Opens the page and taps Play at its first frame; answers the game once its board is dealt (a
// first game's tutorial is up by then), and whether the tap came before the storage was in.
async function playAtFirstFrame(page) {
  await page.goto(web.site.url);
  await page.waitForFunction(() => window.twinlessTest && window.twinlessTest.firstFrameAt !== null, null, { timeout: 20000 });
  const early = await page.evaluate(() => !window.twinlessTest.storage.settled);
  assert.deepEqual(await call(page, 'tap', 'Canvas/Safe/Buttons/Play'), { ok: true, hit: 'Canvas/Safe/Buttons/Play' });
  const state = await waitFor(page, async () => {
    const now = await call(page, 'state');
    return now.scene === 'Game' && now.flow === 'game' && now.board?.uniqueIndex >= 0 ? now : undefined;
  }, 'a board', 15000);
  return { state, early };
}

for (const [label, noteKept] of [['with the note that it saved', true], ['whose note was lost', false]]) {
  test(`a first visit saves at once, and the returning player ${label} has the progress before the first game`, async () => {
    const context = await web.browser.newContext(phone);
    await context.addInitScript(slowStorage);
    const page = await context.newPage();

    const first = await playAtFirstFrame(page);
    assert.ok(first.early, 'a first visit draws before its storage is mounted');
    assert.ok(first.state.menus.includes('TutorialMenu'), 'a first game opens with its tutorial');
    await closeTutorials(page, true);
    await page.evaluate(() => window.twinlessTest.storageIdle());
    assert.equal(await page.evaluate(() => localStorage.getItem('twinless-saved')), '1');
    if (!noteKept) await page.evaluate(() => localStorage.removeItem('twinless-saved'));

    const again = await playAtFirstFrame(page);
    assert.equal(again.early, !noteKept, noteKept ? 'a returning visit waits for its storage' : 'without the note it does not');
    assert.deepEqual(again.state.menus, [], 'the tutorial seen at the first visit is not shown again');
    const log = await page.evaluate(() => window.twinlessTest.log.map((line) => line.text));
    assert.equal(log.includes('Saved gameData found after the start: read again'), !noteKept, log.join('\n'));
    await context.close();
  });
}
