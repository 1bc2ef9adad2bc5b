// What the browser test and the page's benchmark share: the built page
// served on a loopback port, headless Chromium on it, and the screen's
// text read from the widget's rows.
'use strict';
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../web/node_modules/puppeteer-core'));
const { serve } = require('../../web/serve.js');

const WAIT_MS = 20000;

async function launch(webDir) {
  const server = await serve(webDir, 0);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // As root (CI) Chromium runs only without its sandbox; a container's small
    // /dev/shm is not enough for it.
    args: ['--no-sandbox', '--disable-dev-shm-usage'],
  });
  return {
    browser,
    base: 'http://127.0.0.1:' + server.address().port + '/',
    close: async () => { await browser.close(); server.close(); },
  };
}

function screenText(page) {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll('#screen .xterm-rows > div'), (row) => row.textContent).join('\n'));
}

// True once `text` is on the screen, false after WAIT_MS.
async function screenShows(page, text) {
  try {
    await page.waitForFunction(
      (t) => Array.from(document.querySelectorAll('#screen .xterm-rows > div'), (r) => r.textContent)
        .join('\n').includes(t),
      { timeout: WAIT_MS, polling: 50 }, text);
    return true;
  } catch {
    return false;
  }
}

// The welcome screen as a user who has seen it: the music skipped, each
// box answered, no tour.  Null at the main screen, else the text missed.
async function toMainScreen(page) {
  const steps = [
    ['Welcome to TAZU Library DEMO!', 'Space'], ['Skip Music?', 'y'], ['objectives in mind:', 'Enter'],
    ['50 lines video modes', 'Enter'], ['Keyboard macros and many more', 'Enter'],
    ['to speed-up your work!', 'Enter'], ['a Guided Tour?', 'n'],
  ];
  for (const [text, key] of steps) {
    if (!await screenShows(page, text)) return text;
    await page.keyboard.press(key);
  }
  const main = 'To select from the pull-down menu:';
  return await screenShows(page, main) ? null : main;
}

// Milliseconds from the page's keydown of `key` (its name as the event
// gives it: 'Escape', 'v') to the widget's rows showing `text` (with
// shown false: no longer showing it), for the key `press` sends; null
// when the rows did not change so within WAIT_MS.
async function keyToScreen(page, key, text, shown, press) {
  await page.evaluate((key, text, shown, waitMs) => {
    window.tazuKeyToScreen = new Promise((resolve) => {
      const rows = document.querySelector('#screen .xterm-rows');
      let start = null;
      const seen = new MutationObserver(() => {
        if (start === null || rows.textContent.includes(text) !== shown) return;
        seen.disconnect();
        resolve(performance.now() - start);
      });
      window.addEventListener('keydown', function down(e) {
        if (e.key !== key) return;
        window.removeEventListener('keydown', down, true);
        start = performance.now();
      }, true);
      seen.observe(rows, { childList: true, subtree: true, characterData: true });
      setTimeout(() => { seen.disconnect(); resolve(null); }, waitMs);
    });
  }, key, text, shown, WAIT_MS);
  await press();
  return page.evaluate(() => window.tazuKeyToScreen);
}

async function alt(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
}

// At the main screen: Alt+V opening " Video " and Esc closing it again,
// `times` times; the milliseconds each took to the screen, in two lists
// (a try that did not reach the screen is null).  Esc goes once the Alt
// that came with the V counts as let go (half a second), so that it is
// an Esc alone.
async function videoMenuTimes(page, times) {
  const altV = [], esc = [];
  for (let i = 0; i < times; i++) {
    altV.push(await keyToScreen(page, 'v', '  Boxes       ', true, () => alt(page, 'v')));
    await new Promise((r) => setTimeout(r, 600));
    esc.push(await keyToScreen(page, 'Escape', '  Boxes       ', false, () => page.keyboard.press('Escape')));
    await new Promise((r) => setTimeout(r, 100));
  }
  return { altV, esc };
}

function median(list) {
  const sorted = list.filter((x) => x !== null).sort((a, b) => a - b);
  return sorted.length === list.length ? sorted[sorted.length >> 1] : null;
}

module.exports = { WAIT_MS, launch, screenText, screenShows, toMainScreen, alt, keyToScreen, videoMenuTimes, median };
