// The page follows the browser's motion preference: a new player whose browser asks for reduced
// motion starts with it, in the game's settings and in the engine; one whose browser does not,
// without.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { call, desktop, openGame, useSiteAndBrowser, waitFor } from './fixture.mjs';

const web = useSiteAndBrowser();

for (const reducedMotion of ['reduce', 'no-preference']) {
  test(`a new player's reduced motion follows prefers-reduced-motion: ${reducedMotion}`, async () => {
    const context = await web.browser.newContext({ ...desktop, reducedMotion });
    const { page, problems } = await openGame(context, web.site.url + '?scene=Game');
    const access = await waitFor(page, async () => (await call(page, 'state')).access, 'the access settings');
    const calm = reducedMotion === 'reduce';
    assert.equal(access.reducedMotion, calm, JSON.stringify(access));
    assert.equal(access.engineReducedMotion, calm, JSON.stringify(access));
    assert.deepEqual(problems, []);
    await context.close();
  });
}
