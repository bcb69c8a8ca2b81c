// The page's idle main menu on a phone viewport: main-thread time a second (Chromium's task
// time over a quiet stretch), and how much of it the game's frame function took. Needs the built
// site (cmake --preset web) and tests/web's node modules (npm ci there).
//   node bench/compare/page_idle.mjs [SECONDS]
import { startSite } from '../../tests/web/server.mjs';
import { call, launch, openGame, phone, siteDir } from '../../tests/web/page.mjs';

const seconds = Number(process.argv[2] || 10);
const site = await startSite(siteDir);
const browser = await launch();
try {
  const context = await browser.newContext(phone);
  const { page } = await openGame(context, site.url);
  await page.waitForTimeout(3000);  // past the start-up and the sounds made after the first frame
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const framesBefore = (await call(page, 'state')).frames;
  const taskBefore = await metric('TaskDuration');
  const scriptBefore = await metric('ScriptDuration');
  await page.waitForTimeout(seconds * 1000);
  const task = ((await metric('TaskDuration')) - taskBefore) * 1000 / seconds;
  const script = ((await metric('ScriptDuration')) - scriptBefore) * 1000 / seconds;
  const frames = (await call(page, 'state')).frames - framesBefore;
  // The floor: a blank page of the same browser over the same stretch.
  const blank = await context.newPage();
  await blank.goto('about:blank');
  const blankCdp = await context.newCDPSession(blank);
  await blankCdp.send('Performance.enable');
  const blankMetric = async () =>
    (await blankCdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const blankBefore = await blankMetric();
  await blank.waitForTimeout(seconds * 1000);
  const blankTask = ((await blankMetric()) - blankBefore) * 1000 / seconds;
  const report = { seconds, mainThreadMsPerSecond: task, scriptMsPerSecond: script, gameFramesRun: frames,
                   blankPageMsPerSecond: blankTask };
  console.log(`page idle main menu (phone): ${task.toFixed(3)} ms of main-thread time a second ` +
              `(${script.toFixed(3)} ms in script), ${frames} game frames in ${seconds} s; ` +
              `a blank page ${blankTask.toFixed(3)} ms a second`);
  console.log(JSON.stringify(report));
} finally {
  await browser.close();
  await site.stop();
}
