// The web page in a real browser: headless Chromium driven by puppeteer-core
// against the built page, served on a loopback port.
// usage: node page_test.js WEB_DIR SHOT_DIR
'use strict';
const path = require('path');
const webDir = path.resolve(process.argv[2]);
const shotDir = path.resolve(process.argv[3] || webDir);
const modules = path.join(__dirname, '../../web/node_modules');
const puppeteer = require(path.join(modules, 'puppeteer-core'));
const { serve } = require('../../web/serve.js');

const WAIT_MS = 20000;
let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAILED: ') + what);
  if (!ok) failures++;
}

// The widget's rows as the DOM has them.
function screenText(page) {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll('#screen .xterm-rows > div'), (row) => row.textContent).join('\n'));
}

async function until(page, text, what) {
  try {
    await page.waitForFunction(
      (t) => Array.from(document.querySelectorAll('#screen .xterm-rows > div'), (r) => r.textContent)
        .join('\n').includes(t),
      { timeout: WAIT_MS, polling: 50 }, text);
    return true;
  } catch {
    check(false, (what || 'the screen shows') + ' "' + text + '"; the screen was:\n' + await screenText(page));
    return false;
  }
}

async function gone(page, text, what) {
  try {
    await page.waitForFunction(
      (t) => !Array.from(document.querySelectorAll('#screen .xterm-rows > div'), (r) => r.textContent)
        .join('\n').includes(t),
      { timeout: WAIT_MS, polling: 50 }, text);
    check(true, what);
  } catch {
    check(false, what + '; the screen was:\n' + await screenText(page));
  }
}

async function alt(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
}

// The welcome screen as a user who has seen it: the music skipped, each
// box answered, no tour.
async function toMainScreen(page) {
  const steps = [
    ['Welcome to TAZU Library DEMO!', 'Space'], ['Skip Music?', 'y'], ['objectives in mind:', 'Enter'],
    ['50 lines video modes', 'Enter'], ['Keyboard macros and many more', 'Enter'],
    ['to speed-up your work!', 'Enter'], ['a Guided Tour?', 'n'],
  ];
  for (const [text, key] of steps) {
    if (!await until(page, text)) return false;
    await page.keyboard.press(key);
  }
  return until(page, 'To select from the pull-down menu:', 'the main screen');
}

// The cell (column, row) of the widget at the middle of the point.
async function clickCell(page, col, row) {
  const box = await page.$eval('#screen .xterm-screen', (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
  const size = await page.evaluate(() => {
    const rows = document.querySelectorAll('#screen .xterm-rows > div');
    return [rows[0].textContent.length, rows.length];
  });
  await page.mouse.click(box.x + (col + 0.5) * box.w / size[0], box.y + (row + 0.5) * box.h / size[1]);
}

// The colours of the rows' text and background, as rgb triples.
function screenColours(page) {
  return page.evaluate(() => {
    const seen = new Set();
    for (const span of document.querySelectorAll('#screen .xterm-rows span')) {
      const style = getComputedStyle(span);
      seen.add(style.color);
      if (style.backgroundColor !== 'rgba(0, 0, 0, 0)') seen.add(style.backgroundColor);
    }
    return Array.from(seen, (c) => (c.match(/\d+/g) || []).slice(0, 3).map(Number));
  });
}
const grey = ([r, g, b]) => r === g && g === b;

async function open(browser, base, query) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(r.status() + ' ' + r.url()); });
  await page.setViewport({ width: 1000, height: 760 });
  await page.goto(base + query);
  return { page, errors };
}

async function demonstration(browser, base) {
  const { page, errors } = await open(browser, base, '');
  if (!await toMainScreen(page)) return;
  const firstFrame = await page.evaluate(() => window.tazuFirstFrameMs);
  console.log('first frame ' + Math.round(firstFrame) + ' ms after opening the page');
  check(!(await screenColours(page)).every(grey), 'the colour main screen has colours');
  await page.screenshot({ path: path.join(shotDir, 'page.png') });

  await alt(page, 'v');
  if (await until(page, '  Boxes       ', 'Alt+V opens " Video "')) check(true, 'Alt+V opens " Video "');
  await page.keyboard.press('Escape');
  await gone(page, '  Boxes       ', 'Esc closes the pull-down');

  // " Video " is at columns 6-12 of the top row.
  await clickCell(page, 9, 0);
  if (await until(page, '  Boxes       ', 'a click on " Video " opens it')) check(true, 'a click on " Video " opens it');
  await page.keyboard.press('Enter');
  if (await until(page, 'frame type. For example...', 'Boxes runs')) {
    check(true, 'Enter runs Boxes');
    // Enter moves it on, box after box, to the main screen.
    const deadline = Date.now() + WAIT_MS;
    while (!(await screenText(page)).includes('To select from the pull-down menu:') && Date.now() < deadline) {
      await page.keyboard.press('Enter');
      await new Promise((r) => setTimeout(r, 150));
    }
    check((await screenText(page)).includes('To select from the pull-down menu:'), 'Boxes ends on the main screen');
  }

  await page.keyboard.press('Escape');
  if (await until(page, 'Exit Demo?')) {
    await page.keyboard.press('y');
    try {
      await page.waitForSelector('#end:not([hidden])', { timeout: WAIT_MS });
      const line = await page.$eval('#end', (el) => el.textContent);
      check(/The program has ended\./.test(line), 'Y ends the program and the page says so: ' + line.trim());
    } catch {
      check(false, 'the page says that the program has ended');
    }
  }
  await page.screenshot({ path: path.join(shotDir, 'page-end.png') });
  check(errors.length === 0, 'no error on the console' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await page.close();
}

async function monochrome(browser, base) {
  const { page, errors } = await open(browser, base, '?adapter=mda&colour=blue');
  const notices = await page.$eval('#notices', (el) => el.textContent);
  check(notices.includes('Not known in the address: ?colour (the options are'),
        'the unknown parameter alone is named: ' + notices.trim());
  if (!await toMainScreen(page)) return;
  const colours = await screenColours(page);
  check(colours.length > 0 && colours.every(grey), 'on ?adapter=mda the main screen is in greys: ' + JSON.stringify(colours));
  await page.screenshot({ path: path.join(shotDir, 'page-mda.png') });
  check(errors.length === 0, 'no error on the console with ?adapter=mda' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await page.close();
}

async function recording(browser, base) {
  const { page, errors } = await open(browser, base, 'tour.html');
  await page.waitForFunction(() => window.tazuPlayer, { timeout: WAIT_MS });
  // The player knows the length once it has loaded the recording.
  await page.evaluate(() => window.tazuPlayer.play());
  const duration = await page.waitForFunction(async () => {
    const d = await window.tazuPlayer.getDuration();
    return d > 0 ? d : false;
  }, { timeout: WAIT_MS, polling: 100 }).then((h) => h.jsonValue());
  console.log('the recording lasts ' + Math.round(duration) + ' s');
  const ended = page.evaluate(() => new Promise((resolve) => window.tazuPlayer.addEventListener('ended', resolve)));
  await page.evaluate((d) => window.tazuPlayer.seek(d - 3), duration);
  await page.evaluate(() => window.tazuPlayer.play());
  try {
    await Promise.race([ended, new Promise((_, reject) => setTimeout(reject, WAIT_MS))]);
    check(true, 'the recording plays to its end');
  } catch {
    check(false, 'the recording plays to its end');
  }
  const last = await page.$eval('#player', (el) => el.innerText);
  check(last.includes('This ends our Guided Tour!'), "the recording ends on the tour's last screen");
  await page.screenshot({ path: path.join(shotDir, 'tour.png') });
  check(errors.length === 0, 'no error on the console of the recording' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await page.close();
}

(async () => {
  const server = await serve(webDir, 0);
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
  try {
    await demonstration(browser, base);
    await monochrome(browser, base);
    await recording(browser, base);
  } catch (e) {
    check(false, 'the browser test ran through: ' + e.stack);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures ? failures + ' failed' : 'all passed');
  process.exit(failures ? 1 : 0);
})();
