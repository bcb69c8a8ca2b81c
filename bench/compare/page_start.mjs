// Where the page's start goes: for a first and a repeat visit in a fresh profile, plain and
// throttled (4x CPU, 1.6 Mbps, 150 ms round trips), the milliseconds from navigation start to each
// step (the downloads, the compiled binary, main(), storage and sprites ready, the game made, the
// first frame), medians over the rounds. Needs the built site (cmake --preset web) and tests/web's
// node modules (npm ci there).
//   node bench/compare/page_start.mjs [ROUNDS] [plain|throttled]
import { startSite } from '../../tests/web/server.mjs';
import { launch, median, phonePage, playerSiteDir, throttle, throttled } from '../../tests/web/fixture.mjs';

const rounds = Number(process.argv[2] || 5);
const only = process.argv[3];


async function visit(context, url, conditions) {
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await throttle(session, conditions);
  await page.goto(url);
  await page.waitForFunction(() => window.twinlessTest && window.twinlessTest.firstFrameAt, null,
                             { timeout: 60000, polling: 20 });
  const steps = await page.evaluate(() => {
    const at = {};
    const [navigation] = performance.getEntriesByType('navigation');
    at.html = navigation.responseEnd;
    for (const entry of performance.getEntriesByType('resource')) {
      const name = entry.name.split('/').pop();
      if (name.startsWith('twinless.')) at[name] = entry.responseEnd;
    }
    for (const mark of performance.getEntriesByType('mark')) at[mark.name.replace('twinless-', '')] = mark.startTime;
    const steps = ['Page started', 'Storage ready', 'Sprites ready', 'Game made'];
    for (const line of window.twinlessTest.log) {
      if (steps.includes(line.text) || line.text.startsWith('T ')) at[line.text] = line.at;
    }
    at.firstFrame = window.twinlessTest.firstFrameAt;
    return at;
  });
  return { page, steps };
}

async function firstAndRepeat(url, conditions) {
  const context = await launchContext();
  const first = await visit(context, url, conditions);
  await first.page.waitForFunction(async () => {
    const names = await caches.keys();
    const sprites = names.find((name) => name.includes('sprites'));
    return navigator.serviceWorker.controller !== null && sprites && (await (await caches.open(sprites)).keys()).length > 0;
  }, null, { timeout: 30000, polling: 100 });
  await first.page.close();
  const repeat = await visit(context, url, conditions);
  await repeat.page.close();
  await context.close();
  return { first: first.steps, repeat: repeat.steps };
}

let browser;
const launchContext = () => browser.newContext(phonePage);

const site = await startSite(playerSiteDir);
browser = await launch();
try {
  for (const [label, conditions] of [['plain', null], ['throttled', throttled]]) {
    if (only && only !== label) continue;
    const runs = [];
    for (let round = 0; round < rounds; round++) runs.push(await firstAndRepeat(site.url, conditions));
    for (const kind of ['first', 'repeat']) {
      const names = [...new Set(runs.flatMap((run) => Object.keys(run[kind])))];
      const table = names.map((name) => [name, median(runs.map((run) => run[kind][name] ?? NaN))])
        .sort((a, b) => a[1] - b[1]);
      console.log(`${label} ${kind} visit (ms from navigation, medians of ${rounds}):`);
      for (const [name, ms] of table) console.log(`  ${ms.toFixed(0).padStart(6)}  ${name}`);
    }
  }
} finally {
  await browser.close();
  await site.stop();
}
