// The daily results' Share on the page: the browser's share sheet (the Web Share API) where the
// page has one, the clipboard where it does not, with the "Copied" note; pressed with the mouse, as
// a player does, so that the browser sees the gesture it asks for.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { buttons, call, desktop, gameState, openGame, press, useSiteAndBrowser, waitFor } from './fixture.mjs';

const web = useSiteAndBrowser();

// A fresh visit on 2027-01-03 plays the day's game to its end without a find and opens the score
// table; answers the page once Share is there to press.
async function dailyResults(context) {
  const { page, problems } = await openGame(context, web.site.url + '?scene=MainMenu');
  await call(page, 'date', '2027-01-03');
  const daily = await waitFor(page, async () => (await buttons(page)).find((b) => b.name === 'Daily'),
                              'the daily button');
  await press(page, daily.rect, false);
  await waitFor(page, async () => {
    const state = await gameState(page);
    const next = (await buttons(page))
      .find((b) => b.path.includes('TutorialMenu') && ['Next', 'Continue'].includes(b.name));
    if (next) {
      await press(page, next.rect, false);
      await page.waitForTimeout(300);
    }
    return state.flow === 'results' ? true : undefined;
  }, 'the daily game to end', 60000);
  for (let i = 0; i < 3; i++) {
    const next = await waitFor(page, async () => (await buttons(page)).find((b) => b.path === 'Canvas/NavArea/Nav/Next'),
                               'the results\' next button');
    await press(page, next.rect, false);
    await page.waitForTimeout(500);
  }
  const share = await waitFor(page, async () => (await buttons(page)).find((b) => b.name === 'Share'),
                              'the Share button of the daily results', 10000);
  return { page, problems, share };
}

const expectedText = () => `Twinless daily 2027-01-03 · Gems · 0 found · 1-day streak\n${new URL(web.site.url).origin}/`;

test('with the Web Share API the text goes to the share sheet, without a note', async () => {
  const context = await web.browser.newContext(desktop);
  await context.addInitScript(() => {
    window.sharedWithSheet = [];
    Object.defineProperty(Navigator.prototype, 'share', {
      configurable: true,
      value: function (data) { window.sharedWithSheet.push(data); return Promise.resolve(); },
    });
  });
  const { page, problems, share } = await dailyResults(context);
  await press(page, share.rect, false);
  const state = await waitFor(page, async () => {
    const now = await gameState(page);
    return now.share && now.share.outcome ? now : undefined;
  }, 'the share sheet\'s answer');
  assert.deepEqual(state.share, { text: expectedText(), outcome: 'shared' });
  assert.deepEqual(await page.evaluate(() => window.sharedWithSheet), [{ text: expectedText() }]);
  assert.equal(state.labels.toast, undefined, 'the sheet tells for itself');
  assert.deepEqual(problems, []);
  await context.close();
});

test('without it the text is written to the clipboard, and the page says Copied', async () => {
  const context = await web.browser.newContext(desktop);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(web.site.url).origin });
  await context.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'share', { configurable: true, value: undefined });
  });
  const { page, problems, share } = await dailyResults(context);
  await press(page, share.rect, false);
  const state = await waitFor(page, async () => {
    const now = await gameState(page);
    return now.share && now.share.outcome && now.labels.toast ? now : undefined;
  }, 'the clipboard\'s answer and the note');
  assert.deepEqual(state.share, { text: expectedText(), outcome: 'copied' });
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expectedText());
  assert.equal(state.labels.toast, 'Copied');
  assert.deepEqual(problems, []);
  await context.close();
});
