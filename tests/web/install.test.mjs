// Offline checks of what an audit tool would look at: the manifest and its icons, installability as
// Chromium judges it, the page's language, and a console that stays quiet over a game and a reload.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { decodePng } from './png.mjs';
import { startSite } from './server.mjs';
import { call, desktop, launch, phone, siteDir, waitForFirstFrame } from './fixture.mjs';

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

test('the manifest makes an installable app in the colours of the first frame', async () => {
  const manifest = JSON.parse(readFileSync(join(siteDir, 'manifest.webmanifest'), 'utf8'));
  assert.deepEqual([manifest.id, manifest.display, manifest.orientation, manifest.start_url],
                   ['./', 'standalone', 'any', './']);
  for (const [purpose, size] of [['any', 192], ['any', 512], ['maskable', 512]]) {
    const icon = manifest.icons.find((i) => i.purpose === purpose && i.sizes === `${size}x${size}`);
    assert.ok(icon, `a ${purpose} icon of ${size}`);
    const image = decodePng(readFileSync(join(siteDir, icon.src)));
    assert.deepEqual([image.width, image.height], [size, size]);
    // Round corners where nothing masks the icon; the whole square where the launcher masks it.
    assert.equal(image.pixel(0, 0)[3] ?? 255, purpose === 'any' ? 0 : 255, `${icon.src}'s corner`);
  }

  const context = await browser.newContext(desktop);
  const page = await context.newPage();
  await page.goto(site.url);
  await waitForFirstFrame(page);
  const session = await context.newCDPSession(page);
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  // The test's browser contexts are incognito ones, which Chromium never installs from.
  assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
  const top = decodePng(await page.screenshot()).pixel(4, 4);
  const hex = '#' + top.slice(0, 3).map((c) => c.toString(16).padStart(2, '0')).join('');
  const theme = await page.evaluate(() => document.querySelector('meta[name=theme-color]').content);
  assert.deepEqual([manifest.theme_color, manifest.background_color, theme], [hex, hex, hex]);
  await context.close();
});

test('the page speaks the language the game speaks', async () => {
  for (const [locale, lang, loading] of [['fr-FR', 'fr', 'Chargement de Twinless…'], ['en-GB', 'en', 'Loading Twinless…'],
                                         ['de-DE', 'de', 'Twinless wird geladen …'], ['es-MX', 'es', 'Cargando Twinless…'],
                                         ['pt-BR', 'en', 'Loading Twinless…']]) {
    const context = await browser.newContext({ ...desktop, locale });
    const page = await context.newPage();
    await page.goto(site.url, { waitUntil: 'domcontentloaded' });
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('loading-text').textContent]),
                     [lang, loading], locale);
    await context.close();
  }
});

// The choice made in the game's options outlives the visit: the next one loads in it, page and game alike.
test('a language chosen in the options is the next visit\'s, whatever the browser speaks', async () => {
  const context = await browser.newContext({ ...desktop, locale: 'en-GB' });
  const page = await context.newPage();
  await page.addInitScript(() => window.localStorage.setItem('twinless.language', 'es'));
  await page.goto(site.url, { waitUntil: 'domcontentloaded' });
  assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.getElementById('loading-text').textContent]),
                   ['es', 'Cargando Twinless…']);
  await waitForFirstFrame(page);
  const texts = (await call(page, 'texts')).map((text) => text.text);
  assert.ok(texts.includes('Jugar'), texts.join(', '));
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'es');
  await context.close();
});

test('the console stays quiet over a game and a reload; ?log=debug tells more', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => lines.push(`pageerror: ${error}`));
  await page.goto(site.url);
  await waitForFirstFrame(page);
  const play = (await call(page, 'buttons')).find((button) => button.name === 'Play');
  await page.touchscreen.tap(play.rect[0] + play.rect[2] / 2, play.rect[1] + play.rect[3] / 2);
  await page.waitForFunction(() => JSON.parse(window.twinlessTest.call('state')).scene === 'Game', null, { timeout: 5000 });
  for (let i = 0; i < 20; i++) {
    await page.touchscreen.tap(195, 420);
    await page.waitForTimeout(50);
  }
  await page.reload();
  await waitForFirstFrame(page);
  // GPU driver notes come from Chromium itself, not the page.
  const pageLines = lines.filter((line) => !line.includes('GL Driver Message'));
  assert.deepEqual(pageLines.filter((line) => /^(error|pageerror)/.test(line)), []);
  assert.deepEqual(pageLines.filter((line) => /Web event/.test(line)), [], 'no line per tap');

  // The back key on the main menu asks nothing: a page has no exit.
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  assert.deepEqual((await call(page, 'buttons')).map((button) => button.name), ['Play', 'Daily', 'Statistics', 'Collection', 'Credits']);

  // One tab of the site plays at a time.
  await page.close();
  const debug = await context.newPage();
  const debugLines = [];
  debug.on('console', (message) => debugLines.push(message.text()));
  await debug.goto(`${site.url}?log=debug`);
  await waitForFirstFrame(debug);
  assert.ok(debugLines.includes('Game made'), 'the game\'s messages at ?log=debug');
  await context.close();
});

test('the credits name what the page uses', async () => {
  const context = await browser.newContext(desktop);
  const page = await context.newPage();
  await page.goto(`${site.url}?scene=Credits`);
  await waitForFirstFrame(page);
  const texts = (await call(page, 'texts')).map((text) => text.text);
  for (const used of ['Emscripten', 'stb', 'Comfortaa']) assert.ok(texts.includes(used), `${used} is credited`);
  for (const unused of ['SDL2', 'libcurl', 'OpenAL Soft', 'GoogleTest and Google Benchmark']) {
    assert.ok(!texts.includes(unused), `${unused} is not`);
  }
  await context.close();
});
