// What the browser test and the page's benchmark share: the built page
// served on a loopback port, headless Chromium on it, and the screen's
// text read from the widget's rows.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../web/node_modules/puppeteer-core'));
const { serve } = require('../../web/serve.js');

const WAIT_MS = 20000;

// `scale`: the screen's device pixels per CSS pixel, as a phone's (given to
// the browser itself: emulated, a canvas's size in device pixels is wrong).
async function launch(pageDir, scale) {
  const server = await serve(pageDir, 0);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tazu-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--user-data-dir=' + profile,
                // A container's small /dev/shm is not enough for it.
                '--disable-dev-shm-usage'];
  // Chromium runs as root (CI) only without its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  if (scale) args.push('--force-device-scale-factor=' + scale);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
  });
  return {
    browser,
    base: 'http://127.0.0.1:' + server.address().port + '/',
    close: async () => {
      await browser.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The rows the widget shows, as text (in the page: tazuRows()).
function rowsInPage() {
  window.tazuRows = () => {
    const buffer = window.tazuTerm.buffer.active, rows = [];
    for (let y = 0; y < window.tazuTerm.rows; y++) rows.push(buffer.getLine(buffer.viewportY + y).translateToString());
    return rows.join('\n');
  };
}

async function screenText(page) {
  return page.evaluate(() => (window.tazuTerm ? window.tazuRows() : ''));
}

// True once `text` is on the screen, false after WAIT_MS.
async function screenShows(page, text) {
  try {
    await page.waitForFunction((t) => window.tazuTerm && window.tazuRows().includes(t),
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

// Milliseconds from the next keydown that is not a modifier's to the first
// frame the widget draws with `text` on its rows (with appears false: no
// longer on them), and to the rows for assistive tools doing the same, for
// the key `press` sends: { screen, tree }, each null when it did not happen
// within WAIT_MS.
async function keyTimes(page, text, appears, press) {
  await page.evaluate((text, appears, waitMs) => {
    window.tazuKeyTimes = new Promise((resolve) => {
      const tree = document.querySelector('#screen .xterm-accessibility-tree');
      const seen = { key: null, screen: null, tree: null };
      const onKey = (e) => { if (seen.key === null && !['Alt', 'Control', 'Shift'].includes(e.key)) seen.key = e.timeStamp; };
      let rendered = null, watcher = null, timer = null;
      const finish = () => {
        window.removeEventListener('keydown', onKey, true);
        rendered.dispose();
        watcher.disconnect();
        clearTimeout(timer);
        const since = (t) => (t === null ? null : t - seen.key);
        resolve({ screen: since(seen.screen), tree: since(seen.tree) });
      };
      const look = () => { if (seen.screen !== null && seen.tree !== null) finish(); };
      window.addEventListener('keydown', onKey, true);
      rendered = window.tazuTerm.onRender(() => {
        if (seen.key === null || seen.screen !== null || window.tazuRows().includes(text) !== appears) return;
        seen.screen = performance.now();
        look();
      });
      watcher = new MutationObserver(() => {
        if (seen.key === null || seen.tree !== null || tree.textContent.includes(text) !== appears) return;
        seen.tree = performance.now();
        look();
      });
      watcher.observe(tree, { subtree: true, childList: true, characterData: true });
      timer = setTimeout(finish, waitMs);
    });
  }, text, appears, WAIT_MS);
  await press();
  return page.evaluate(() => window.tazuKeyTimes);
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
    altV.push((await keyTimes(page, 'Video Modes', true, () => alt(page, 'v'))).screen);
    await new Promise((r) => setTimeout(r, 600));
    esc.push((await keyTimes(page, 'Video Modes', false, () => page.keyboard.press('Escape'))).screen);
    await new Promise((r) => setTimeout(r, 100));
  }
  return { altV, esc };
}

// The median of a list, null when any of it is.
function median(list) {
  const sorted = list.filter((x) => x !== null).sort((a, b) => a - b);
  return sorted.length === list.length ? sorted[sorted.length >> 1] : null;
}

// A new tab on `address`, with the rows readable (and `before` run before
// the page's own scripts).
async function open(browser, address, viewport, before) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(rowsInPage);
  if (before) await page.evaluateOnNewDocument(before);
  await page.setViewport(viewport || { width: 1000, height: 760 });
  await page.goto(address);
  return page;
}

module.exports = { WAIT_MS, launch, open, screenText, screenShows, toMainScreen, alt, keyTimes, videoMenuTimes, median };
