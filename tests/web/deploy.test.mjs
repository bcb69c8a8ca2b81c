// A returning player gets a new deploy: version 1 is served with nginx's default headers and old
// file dates (so the browser's HTTP cache keeps its files for long), version 2 is copied over it,
// and the second visit after the deploy runs version 2, saying so once.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startSite } from './server.mjs';
import { desktop, launch, openGame, repo, siteDir } from './fixture.mjs';

let work;
let site;
let browser;

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'twinless-deploy-'));
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await site?.stop();
  if (work) rmSync(work, { recursive: true, force: true });
});

// A second build: the same site with a changed script, assembled again as the build does it.
function secondVersion(folder) {
  cpSync(siteDir, folder, { recursive: true });
  appendFileSync(join(folder, 'twinless.js'), "\nwindow['twinlessBuildMark'] = 'second';\n");
  execFileSync('cmake', [`-DSOURCE=${join(repo, 'web')}`, `-DSITE=${folder}`, `-DLOCALES=${join(repo, 'assets', 'locale')}`,
                         '-DGAME_VERSION=0.1.0', '-P', join(repo, 'src', 'app', 'web', 'BuildSite.cmake')]);
}

async function visit(context) {
  const { page, problems } = await openGame(context, site.url);
  const running = await page.evaluate(() => ({
    version: window.twinlessSite.version, updatedFrom: window.twinlessSite.updatedFrom,
    mark: window.twinlessBuildMark || null,
    notice: document.getElementById('notice').hidden ? null : document.getElementById('notice').textContent,
  }));
  return { page, problems, running };
}

// Waits until the worker of the page's registration is installed and ready to take over.
async function untilWorkerSettled(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && !registration.installing && (registration.waiting || registration.active) &&
      (await caches.keys()).length > 0;
  }, null, { timeout: 20000, polling: 100 });
}

// Waits until the registration has no waiting worker left: the new one is active.
async function untilNewWorkerInCharge(context) {
  const deadline = Date.now() + 20000;
  for (;;) {
    for (const worker of context.serviceWorkers()) {
      const settled = await worker.evaluate(() => self.registration.waiting === null &&
                                            self.registration.active?.state === 'activated').catch(() => false);
      if (settled) return;
    }
    assert.ok(Date.now() < deadline, 'the new version never took over');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

test('a deploy on a server without cache headers reaches the second visit after it', async () => {
  const served = join(work, 'site');
  cpSync(siteDir, served, { recursive: true });
  const longAgo = new Date('2020-01-01T00:00:00Z');
  for (const file of readdirSync(served)) utimesSync(join(served, file), longAgo, longAgo);
  const second = join(work, 'second');
  secondVersion(second);
  site = await startSite(served, { cacheControl: false });
  const context = await browser.newContext(desktop);

  const first = await visit(context);
  await untilWorkerSettled(first.page);
  const v1 = first.running.version;
  assert.deepEqual([first.running.mark, first.running.updatedFrom, first.running.notice], [null, null, null]);
  assert.deepEqual(first.problems, []);
  await first.page.close();

  cpSync(second, served, { recursive: true });
  const during = await visit(context);
  assert.equal(during.running.version, v1, 'the visit that finds the deploy still plays the version it started');
  await during.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  // The new worker installs while this page plays, and waits for the next launch.
  await during.page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
                                    null, { timeout: 20000, polling: 100 });
  // Closed as a player closes a tab (its pagehide runs), the page hands over to the new version.
  await during.page.close({ runBeforeUnload: true });
  await untilNewWorkerInCharge(context);

  const next = await visit(context);
  assert.notEqual(next.running.version, v1);
  assert.equal(next.running.mark, 'second', 'the new script runs, not an old copy from the HTTP cache');
  assert.equal(next.running.updatedFrom, v1);
  assert.match(next.running.notice, /^Updated to version 0\.1\.0 \([0-9a-f]{12}\)$/);
  assert.deepEqual(next.problems, []);
  await next.page.close();

  const later = await visit(context);
  assert.deepEqual([later.running.version, later.running.mark, later.running.notice],
                   [next.running.version, 'second', null], 'the update is told once');
  await later.page.close();
  await context.close();
});
