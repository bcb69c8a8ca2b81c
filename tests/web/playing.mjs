// Playing the page as a player does: pressing what is drawn, waiting for the game to get somewhere.
import { buttons, game } from './fixture.mjs';

export { game };

const centre = ([x, y, width, height]) => ({ x: x + width / 2, y: y + height / 2 });

// Presses the middle of a rectangle (CSS pixels) with the device's pointer.
export async function press(page, rect, touch) {
  const { x, y } = centre(rect);
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Waits until `probe` answers something other than undefined, and answers it.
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


// Reads through a first-time tutorial, if one is open, with its own buttons.
export async function closeTutorials(page, touch) {
  for (let step = 0; step < 20; step++) {
    const tutorial = (await buttons(page)).filter((b) => b.path.includes('TutorialMenu'));
    const button = tutorial.find((b) => b.name === 'Continue') || tutorial.find((b) => b.name === 'Next');
    if (!button) return;
    await press(page, button.rect, touch);
    await page.waitForTimeout(400);
  }
}

// From the start scene into a game whose board is shown and takes taps.
export async function startPlaying(page, touch) {
  let state = await game(page);
  if (state.scene === 'MainMenu') {
    const play = await waitFor(page, async () => (await buttons(page)).find((b) => b.name === 'Play'),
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
