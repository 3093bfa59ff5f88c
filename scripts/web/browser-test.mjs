// The web build played in headless Chromium (SwiftShader WebGL, a 1280 × 720 page):
//  1. the computer plays level 1 from the loading scene to a result (and the page's frame rate
//     and longest frame are measured meanwhile);
//  2. the page loaded again keeps the coins that run ended with (the saves live in IndexedDB);
//  3. on level 1 a finger drags the Front Kick card onto the enemy next to the fighter, and the
//     fighter plays it;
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
const Width = 1280;
const Height = 720;

// Records every animation frame's start, so the test can tell the page's frame rate and its
// longest frame (the game runs one frame per animation frame).
const FrameMeter = `
  window.brawlFrames = { count: 0, longest: 0, first: 0, last: 0 };
  (function tick(now) {
    const meter = window.brawlFrames;
    if (meter.count > 0) {
      meter.longest = Math.max(meter.longest, now - meter.last);
    } else {
      meter.first = now;
    }
    meter.last = now;
    meter.count++;
    requestAnimationFrame(tick);
  })(performance.now());
`;

const results = [];
function check(what, condition, detail = '') {
  results.push(condition);
  console.log(`${condition ? 'ok' : 'FAILED'}: ${what}${detail ? ` (${detail})` : ''}`);
}

const errorsOf = (page) => page.console.filter((entry) => entry.level === 'error');

async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride', { width: Width, height: Height, deviceScaleFactor: 1, mobile: false });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: FrameMeter });
  await page.goto(url);
  return page;
}

// The end of a run with a frame limit: its exit code, once its saves are in IndexedDB.
const runEnded = (page, seconds) => page.waitFor('window.brawlExitCode', seconds, 'end of the run');

async function autoplayLevelOne(browser, base) {
  const page = await openPage(browser, `${base}?autoplay&seed=${Seed}&frames=${LevelFrames}`);
  const summary = page.waitForConsole((text) => text.includes('now on level'), 300, 'demo summary');
  await runEnded(page, 300);
  const coinsLine = await summary;
  const levelLine = page.console.map((entry) => entry.text).find((text) => /^\s*level 1: /.test(text)) || '';
  check('the computer plays level 1 to a result', /level 1: (won|lost)/.test(levelLine), levelLine.trim());
  const coins = Number((coinsLine.match(/with (\d+) coins/) || [])[1]);
  const meter = await page.evaluate('window.brawlFrames');
  const seconds = (meter.last - meter.first) / 1000;
  const fps = (meter.count - 1) / seconds;
  console.log(`benchmark: level 1 by the computer in headless Chromium (SwiftShader WebGL, ${Width} x ${Height}): ` +
              `${fps.toFixed(1)} fps over ${meter.count} frames, longest frame ${meter.longest.toFixed(1)} ms`);
  return { page, coins, won: levelLine.includes('won') };
}

async function reloadKeepsCoins(browser, base, coins, won) {
  const page = await openPage(browser, `${base}?autoplay&seed=${Seed}&frames=2`);
  const summary = page.waitForConsole((text) => text.includes('now on level'), 60, 'summary after the reload');
  await runEnded(page, 60);
  const line = await summary;
  const kept = Number((line.match(/with (\d+) coins/) || [])[1]);
  check('a reload keeps the coins', Number.isFinite(coins) && kept === coins, `${coins} before, ${kept} after`);
  if (won) {
    check('the won level is kept too', /now on level 2/.test(line), line.trim());
  }
  return page;
}

// Screen points of the 1280 × 720 page (y down): the hand's fourth card (Front Kick with this
// seed) and enemy 1, who stands beside the fighter when the first turn is the player's.
const FrontKickCard = { x: 740, y: 630 };
const EnemyOne = { x: 765, y: 355 };

async function touchPlaysACard(browser, base) {
  const page = await openPage(browser, `${base}?scene=Level_1&seed=${Seed}&trace=/dev/stdout`);
  const momentum = (points) => (text) => text.includes(`"name":"APText","text":"${points}"`);
  await page.waitForConsole(momentum(3), 60, "the player's first turn");
  // The hand is dealt with a short animation after the momentum is given.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const kicked = page.waitForConsole((text) => text.includes('"object":"Player","trigger":"frontKick"'), 20, 'the kick');
  const paid = page.waitForConsole(momentum(2), 20, 'the momentum paid for the card');
  await page.touchDrag(FrontKickCard, EnemyOne);
  try {
    await Promise.all([kicked, paid]);
    check('a touch drag plays a card', true, 'the fighter kicks, and 1 of 3 momentum is paid');
  } catch (error) {
    check('a touch drag plays a card', false, error.message);
  }
  return page;
}

async function main() {
  const server = await serveFolder(folder, 0, '127.0.0.1');
  const base = `http://127.0.0.1:${server.address().port}/brawl.html`;
  const browser = await Chromium.launch({ width: Width, height: Height });
  const pages = [];
  try {
    const first = await autoplayLevelOne(browser, base);
    pages.push(first.page);
    pages.push(await reloadKeepsCoins(browser, base, first.coins, first.won));
    pages.push(await touchPlaysACard(browser, base));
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
