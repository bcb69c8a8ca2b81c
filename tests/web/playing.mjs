// Playing the page as a player does: pressing what is drawn, waiting for the game to get somewhere.
import { buttons, game, press, waitFor } from './fixture.mjs';

export { game, press, waitFor };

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
