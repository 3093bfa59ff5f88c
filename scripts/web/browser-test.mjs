// The web build played in headless Chromium (SwiftShader WebGL, a 1280 × 720 page):
//  1. the computer plays level 1 from the loading scene to a result (and the page's frame rate
//     and longest frame are measured meanwhile);
//     its first-start milestone reaches a stand-in of the analytics server on the same port;
//  2. the page loaded again keeps the coins that run ended with (the saves live in IndexedDB)
//     and the device id;
//  3. on level 1, on a phone's page, a finger drags the Front Kick card onto the enemy next to
//     the fighter, and the fighter plays it; on a desktop's page the mouse does the same;
// and no page ever writes an error to its console.
// Usage: node browser-test.mjs BUILD_FOLDER. Prints one line per step and ends with
// "N passed, N failed"; exits 1 on a failure.
import { Chromium } from './chromium.mjs';
import { serveFolder } from './serve.mjs';

const folder = process.argv[2] || 'build/web';
const Seed = 7;
// Level 1 takes the computer about 65 s of play (about 3900 frames at 60 a second); a slower
// page covers more game time per frame, so this is enough either way.
const LevelFrames = 4800;
// Seconds the page may take for them: on a busy machine SwiftShader draws far fewer frames.
const LevelSeconds = 600;
const Width = 1280;
const Height = 720;

// Records every animation frame's start, so the test can tell the page's frame rate and its
// longest frame (the game runs one frame per animation frame).
const FrameMeter = `
  window.brawlFrames = { starts: [] };
  (function tick(now) {
    window.brawlFrames.starts.push(now);
    requestAnimationFrame(tick);
  })(performance.now());
`;

// Frames a second, the longest frame and the 99th percentile of the frames after the first
// `settle` (the page's start-up and the first scene's making).
function frameFigures(starts, settle) {
  const lengths = starts.slice(1).map((start, i) => start - starts[i]);
  const later = lengths.slice(settle).sort((a, b) => a - b);
  return {
    fps: lengths.length / ((starts[starts.length - 1] - starts[0]) / 1000),
    longest: Math.max(...lengths),
    longestLater: later[later.length - 1],
    p99Later: later[Math.floor(later.length * 0.99)],
    frames: lengths.length,
  };
}

const results = [];
function check(what, condition, detail = '') {
  results.push(condition);
  console.log(`${condition ? 'ok' : 'FAILED'}: ${what}${detail ? ` (${detail})` : ''}`);
}

const errorsOf = (page) => page.console.filter((entry) => entry.level === 'error');

// Every page opened, so that the console check sees a page whose step failed too.
const pages = [];

// A page of Width × Height points; a phone's has two or more pixels to the point.
async function openPage(browser, url, { pixelsPerPoint = 1, phone = false } = {}) {
  const page = await browser.newPage();
  pages.push(page);
  // The tab in front and focused, as a player's would be.
  await page.send('Page.bringToFront');
  await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  await page.send('Emulation.setDeviceMetricsOverride',
                  { width: Width, height: Height, deviceScaleFactor: pixelsPerPoint, mobile: phone });
  if (phone) {
    // Only a phone's page has a touch screen.
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: FrameMeter });
  await page.goto(url);
  return page;
}

// The end of a run with a frame limit: its exit code, once its saves are in IndexedDB.
const runEnded = (page, seconds) => page.waitFor('window.brawlExitCode', seconds, 'end of the run');

// The analytics server's stand-in: every request it was sent, answered as the real one would,
// and as late as a server across a phone's network, so that frames pass while one is open.
const analytics = [];
const AnswerDelayMs = 300;
const AnalyticsRoutes = {
  '/api/dot/save': (request, response) => {
    analytics.push(new URL(request.url, 'http://page').searchParams);
    setTimeout(() => {
      response.writeHead(200, { 'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*' });
      response.end('{"code":0,"msg":"ok"}');
    }, AnswerDelayMs);
  },
};

const deviceIdOf = (page) => page.evaluate("FS.readFile('/brawl-data/device-id', { encoding: 'utf8' }).trim()");

async function autoplayLevelOne(browser, base) {
  const page = await openPage(browser, `${base}?autoplay&seed=${Seed}&frames=${LevelFrames}&analytics-url=${new URL(base).origin}`);
  await runEnded(page, LevelSeconds);
  const lines = page.console.map((entry) => entry.text);
  const coinsLine = lines.find((text) => text.includes('now on level')) || '';
  const levelLine = lines.find((text) => /^\s*level 1: /.test(text)) || '';
  check('the computer plays level 1 to a result', /level 1: (won|lost)/.test(levelLine), levelLine.trim());
  const coins = Number((coinsLine.match(/with (\d+) coins/) || [])[1]);
  const figures = frameFigures((await page.evaluate('window.brawlFrames')).starts, 120);
  console.log(`benchmark: level 1 by the computer in headless Chromium (SwiftShader WebGL, ${Width} x ${Height}): ` +
              `${figures.fps.toFixed(1)} fps over ${figures.frames} frames; longest frame ${figures.longest.toFixed(1)} ms, ` +
              `after the first 2 s ${figures.longestLater.toFixed(1)} ms (99% of frames within ${figures.p99Later.toFixed(1)} ms)`);
  const deviceId = await deviceIdOf(page);
  const firstStart = analytics.find((query) => query.get('dot_id') === '1001');
  check("the first start reaches the analytics server through the browser's fetch, with the device id",
        firstStart !== undefined && firstStart.get('phone_id') === deviceId,
        `${analytics.length} requests; device id ${deviceId}`);
  return { page, coins, won: levelLine.includes('won'), deviceId };
}

async function reloadKeepsSaves(browser, base, { coins, won, deviceId }) {
  const page = await openPage(browser, `${base}?autoplay&seed=${Seed}&frames=2`);
  await runEnded(page, 60);
  const line = page.console.map((entry) => entry.text).find((text) => text.includes('now on level')) || '';
  const kept = Number((line.match(/with (\d+) coins/) || [])[1]);
  check('a reload keeps the coins', Number.isFinite(coins) && kept === coins, `${coins} before, ${kept} after`);
  if (won) {
    check('the won level is kept too', /now on level 2/.test(line), line.trim());
  }
  const idNow = await deviceIdOf(page);
  check('the device id is made once and kept', idNow === deviceId, `${deviceId} before, ${idNow} after`);
  return page;
}

// Points of the 1280 × 720 page (y down; the phone's page draws at two pixels to the point): the
// hand's fourth card (Front Kick with this seed) and enemy 1, who stands beside the fighter when
// the first turn is the player's.
const FrontKickCard = { x: 740, y: 630 };
const EnemyOne = { x: 765, y: 355 };

// `device` 'touch' on a phone's page (two pixels to the point), 'mouse' on a desktop's.
async function dragPlaysACard(browser, base, device) {
  const phone = device === 'touch';
  const page = await openPage(browser, `${base}?scene=Level_1&seed=${Seed}&trace=/dev/stdout`,
                              { pixelsPerPoint: phone ? 2 : 1, phone });
  const momentum = (points) => (text) => text.includes(`"name":"APText","text":"${points}"`);
  await page.waitForConsole(momentum(3), 60, "the player's first turn");
  if (phone) {
    const renderer = page.console.map((entry) => entry.text).find((text) => text.includes('"event":"renderer"')) || '';
    check('the page draws with WebGL', renderer.includes('"name":"gl"'), renderer.slice(0, 120));
  }
  // The hand is dealt with a short animation after the momentum is given.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const kicked = page.waitForConsole((text) => text.includes('"object":"Player","trigger":"frontKick"'), 20, 'the kick');
  const paid = page.waitForConsole(momentum(2), 20, 'the momentum paid for the card');
  await page.drag(FrontKickCard, EnemyOne, { with: device });
  const what = `a ${device} drag plays a card`;
  try {
    await Promise.all([kicked, paid]);
    check(what, true, 'the fighter kicks, and 1 of 3 momentum is paid');
  } catch (error) {
    check(what, false, error.message);
  }
  return page;
}

async function main() {
  const server = await serveFolder(folder, 0, '127.0.0.1', AnalyticsRoutes);
  const base = `http://127.0.0.1:${server.address().port}/brawl.html`;
  const browser = await Chromium.launch({ width: Width, height: Height });
  // Each page is closed once its step is done, so no two games share the saves at once.
  const done = (page) => page.close();
  try {
    const first = await autoplayLevelOne(browser, base);
    await done(first.page);
    await done(await reloadKeepsSaves(browser, base, first));
    await done(await dragPlaysACard(browser, base, 'touch'));
    await done(await dragPlaysACard(browser, base, 'mouse'));
  } catch (error) {
    check('the browser test ran to its end', false, error.message);
  } finally {
    const errors = pages.flatMap(errorsOf);
    check('no page wrote an error to its console', errors.length === 0,
          errors.map((entry) => entry.text.slice(0, 200)).join(' | '));
    await browser.close();
    server.close();
  }
  const failed = results.filter((ok) => !ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

await main();
