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

module.exports = { WAIT_MS, launch, screenText, screenShows, toMainScreen };
