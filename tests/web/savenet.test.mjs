// The networked saves on the page, under the faults of scripts/test.d/savenet.sh: a real nginx save
// server and the misbehaving server of tests/saves, two runs of the page per fault (a finished game
// each), after which the server's documents must hold every finished game and what it held before
// (a 404 included), and the player's key must appear in neither the log nor the state report.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';

import { startSite } from './server.mjs';
import { call, desktop, launch, openGame, repo, siteDir } from './fixture.mjs';
import { closeTutorials, game, press, startPlaying, waitFor } from './playing.mjs';

let site;
let browser;
let servers;

// tests/saves/serve.py: one JSON line per command.
async function startServers(origin) {
  const child = spawn('python3', [join(repo, 'tests/saves/serve.py'), '--origin', origin],
                      { cwd: join(repo, 'tests/saves'), stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  const next = async () => JSON.parse((await lines.next()).value);
  const ports = await next();
  // Cases run side by side: one command at a time, so each answer goes to its own command.
  let queue = Promise.resolve();
  return {
    ...ports,
    do(command) {
      const answer = queue.then(() => {
        child.stdin.write(command + '\n');
        return next();
      });
      queue = answer.catch(() => {});
      return answer;
    },
    async stop() {
      const exited = new Promise((resolve) => child.once('exit', resolve));
      child.stdin.end();
      await exited;
    },
  };
}

before(async () => {
  site = await startSite(siteDir);
  browser = await launch();
  servers = await startServers(new URL(site.url).origin);
});

after(async () => {
  await servers?.stop();
  await browser?.close();
  await site?.stop();
});

// The JSON text inside a .dat file of the page's storage.
async function localDocument(page, name) {
  const file = await call(page, 'load', `${name}.dat`);
  if (!file.found) return null;
  return JSON.parse(file.text.slice(file.text.indexOf('{'), file.text.lastIndexOf('}') + 1));
}

// One finished game: a correct tap, then twins until the clock runs out.
async function playOneGame(page) {
  let state = await startPlaying(page, false);
  await press(page, state.pieces[state.unique], false);
  state = await waitFor(page, async () => {
    const now = await game(page);
    return now.score === 1 ? now : undefined;
  }, 'the score to rise after the unique piece');
  for (let tap = 0; tap < 60 && state.flow === 'game'; tap++) {
    if (state.menus.includes('TutorialMenu')) await closeTutorials(page, false);
    else if (state.twin >= 0 && state.menus.length === 0) await press(page, state.pieces[state.twin], false);
    await page.waitForTimeout(200);
    state = await game(page);
  }
  await waitFor(page, async () => {
    await closeTutorials(page, false);
    return (await game(page)).flow === 'results' ? true : undefined;
  }, 'the results', 20000);
}

// As the desktop suite: the four loads of a start-up, one retry and the first two saves are spoiled;
// a request left hanging costs the whole timeout, so those spoil only the start-up.
const spoiled = { timeout: [4, 0], drip: [4, 0] };

// Two runs of the page against a server with FAULT, under a player key of its own.
async function twoRunsWith(fault) {
  const key = Array.from(fault.padEnd(16, '.'), (c) => c.charCodeAt(0).toString(16).padStart(2, '0').slice(-2))
    .join('').slice(0, 32);
  await servers.do(`seed ${key}`);
  const context = await browser.newContext(desktop);
  try {
    for (let run = 1; run <= 2; run++) {
      let address = `http://127.0.0.1:${servers.proxy}`;
      if (fault === 'restart') {
        await servers.do('nginx-stop');
        address = `http://127.0.0.1:${servers.nginx}`;
        setTimeout(() => servers.do('nginx-start'), 800);
      } else if (fault === 'refused') {
        const { port } = await servers.do('free-port');
        address = `http://127.0.0.1:${port}`;
        await servers.do(`serve-later ${port} 1.5`);
      } else {
        const [gets, puts] = spoiled[fault] || [5, 2];
        await servers.do(`spoil ${fault} ${gets} ${puts} ${key}`);
      }
      const { page } = await openGame(context, `${site.url}?scene=Game&saveServer=${address}/saves/${key}`);
      await playOneGame(page);
      await waitFor(page, async () => ((await call(page, 'state')).savesInStep ? true : undefined),
                    'the server to hold what the game has', 20000);
      await page.evaluate(() => window.twinlessTest.storageIdle());
      const told = JSON.stringify(await page.evaluate(() => window.twinlessTest.log)) +
        JSON.stringify(await call(page, 'state'));
      assert.ok(!told.includes(key), `run ${run}: the key is in the log or the state report`);
      if (run === 2) {
        const local = {};
        for (const name of ['gameData', 'playerSettings', 'CollectionData', 'unlocked']) {
          local[name] = await localDocument(page, name);
        }
        assert.ok(local.gameData, 'the browser keeps its own copy');
        const { problems } = await servers.do(`check ${key} true ${JSON.stringify(local)}`);
        assert.deepEqual(problems, []);
      }
      await page.close();
    }
  } finally {
    await context.close();
  }
}

const title = (fault) => `page, save server fault "${fault}": after two runs the server holds every finished game`;

// Each fault spoils only its own player's requests, so the cases run side by side. They mostly wait
// on the game's clock and on network timeouts, but every page also draws: beyond a few pages per
// core the frames slow down so much that the end of a game takes longer than its patience. The
// ones that hang on the network longest go first.
const faults = ['timeout', 'drip', 'oversized', '500', '404', 'refused', 'html', 'garbage', 'notdoc', 'redirect'];
const sideBySide = Math.min(faults.length, availableParallelism() + 2);
describe('page, save server faults side by side', { concurrency: sideBySide }, () => {
  for (const fault of faults) test(title(fault), () => twoRunsWith(fault));
});

// A restart stops nginx for every player, so it runs alone, after the others.
test(title('restart'), () => twoRunsWith('restart'));
