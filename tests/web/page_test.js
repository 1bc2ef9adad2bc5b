// The web pages in a real browser: headless Chromium driven by
// puppeteer-core against the built pages, served on a loopback port.
// usage: node page_test.js PAGE_DIR SHOT_DIR
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const pageDir = path.resolve(process.argv[2]);
const shotDir = path.resolve(process.argv[3] || pageDir);
fs.mkdirSync(shotDir, { recursive: true });
const browserJs = require('./browser.js');
const { WAIT_MS, launch, screenText, screenShows, toMainScreen: walkToMainScreen, alt, keyTimes, videoMenuTimes, median } =
  browserJs;

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAILED: ') + what);
  if (!ok) failures++;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(page, text, what) {
  if (await screenShows(page, text)) return true;
  check(false, (what || 'the screen shows') + ' "' + text + '"; the screen was:\n' + await screenText(page));
  return false;
}

async function gone(page, text, what) {
  try {
    await page.waitForFunction((t) => !window.tazuRows().includes(t), { timeout: WAIT_MS, polling: 50 }, text);
    check(true, what);
    return true;
  } catch {
    check(false, what + '; the screen was:\n' + await screenText(page));
    return false;
  }
}

// Presses `key` until `text` is on the screen.
async function pressUntil(page, key, text, what) {
  const deadline = Date.now() + WAIT_MS;
  while (!(await screenText(page)).includes(text) && Date.now() < deadline) {
    await page.keyboard.press(key);
    await sleep(150);
  }
  const ok = (await screenText(page)).includes(text);
  check(ok, what + (ok ? '' : '; the screen was:\n' + await screenText(page)));
  return ok;
}

async function toMainScreen(page) {
  const missed = await walkToMainScreen(page);
  if (missed) check(false, 'through the welcome screen: "' + missed + '"; the screen was:\n' + await screenText(page));
  return !missed;
}

// Where the screen is drawn, in CSS pixels of the viewport.
function screenBox(page) {
  return page.$eval('#screen .xterm-screen', (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height, cols: window.tazuTerm.cols, rows: window.tazuTerm.rows,
             font: window.tazuTerm.options.fontSize, vw: window.innerWidth, vh: window.innerHeight,
             page: document.documentElement.scrollWidth };
  });
}

// A click in the middle of a cell (column, row) of the widget.
async function clickCell(page, col, row) {
  const box = await screenBox(page);
  await page.mouse.click(box.x + (col + 0.5) * box.w / box.cols, box.y + (row + 0.5) * box.h / box.rows);
}

// The colours of the screen's text and background, as rgb triples.
function screenColours(page) {
  return page.evaluate(() => {
    const buffer = window.tazuTerm.buffer.active, seen = new Set();
    const cell = buffer.getNullCell();
    for (let y = 0; y < window.tazuTerm.rows; y++) {
      const line = buffer.getLine(buffer.viewportY + y);
      for (let x = 0; x < line.length; x++) {
        line.getCell(x, cell);
        if (cell.isFgRGB()) seen.add(cell.getFgColor());
        if (cell.isBgRGB()) seen.add(cell.getBgColor());
      }
    }
    return Array.from(seen, (c) => [c >> 16, (c >> 8) & 0xff, c & 0xff]);
  });
}
const grey = ([r, g, b]) => r === g && g === b;

async function open(browser, base, query, viewport, before) {
  const page = await browserJs.open(browser, 'about:blank', viewport, before);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(r.status() + ' ' + r.url()); });
  await page.goto(base + query);
  return { page, errors };
}

function noErrors(errors, where) {
  check(errors.length === 0, 'no error on the console ' + where + (errors.length ? ': ' + errors.join(' | ') : ''));
}

async function demonstration(browser, base) {
  const { page, errors } = await open(browser, base, '', null, () => {
    // The frequencies the page gives its oscillator, as it gives them.
    window.testFrequencies = [];
    const set = AudioParam.prototype.setValueAtTime;
    AudioParam.prototype.setValueAtTime = function (value, at) {
      window.testFrequencies.push(value);
      return set.call(this, value, at);
    };
  });
  // A click on the page (not the screen) is the gesture that allows sound;
  // the welcome tune then plays through the oscillator.
  await page.click('h1');
  await page.focus('#screen .xterm-helper-textarea');
  if (!await until(page, 'Welcome to TAZU Library DEMO!')) return;
  await sleep(1500);
  const tones = await page.evaluate(() => window.testFrequencies.filter((hz) => hz > 20 && hz < 20000));
  check(new Set(tones).size >= 3, 'the welcome tune plays on Web Audio: ' + JSON.stringify(tones.slice(0, 8)));
  if (!await toMainScreen(page)) return;
  check(!(await screenColours(page)).every(grey), 'the colour main screen has colours');
  const read = await page.waitForFunction(() => {
    const tree = document.querySelector('#screen .xterm-accessibility-tree');
    return tree && tree.textContent.includes('To select from the pull-down menu:');
  }, { timeout: WAIT_MS, polling: 100 }).then(() => true, () => false);
  check(read, "assistive tools read the screen's text");
  await page.screenshot({ path: path.join(shotDir, 'page.png') });

  // The rows for assistive tools follow the screen in the frame it is
  // drawn in (the widget on its own takes up to a second).
  const opened = await keyTimes(page, 'Video Modes', true, () => alt(page, 'v'));
  if (await until(page, '  Boxes       ', 'Alt+V opens " Video "')) {
    check(true, 'Alt+V opens " Video "');
    const lag = opened.tree - opened.screen;
    check(opened.screen !== null && opened.tree !== null && lag < 100,
          'the accessibility tree has "Video Modes" with the frame that draws it: ' + Math.round(lag) + ' ms after it');
    const ax = await page.accessibility.snapshot({ interestingOnly: false });
    check(JSON.stringify(ax).includes('Video Modes'), 'the browser\'s accessibility tree holds "Video Modes"');
  }
  await page.keyboard.press('Escape');
  await gone(page, '  Boxes       ', 'Esc closes the pull-down');
  // The widget hands over whole sequences: an Esc alone is Esc at once,
  // with no wait for more, so it shows as quickly as Alt+V.
  const times = await videoMenuTimes(page, 5);
  const [altV, esc] = [median(times.altV), median(times.esc)];
  check(altV !== null && esc !== null && esc < altV + 25,
        `Esc reaches the screen about as quickly as Alt+V (medians ${esc?.toFixed(1)} and ${altV?.toFixed(1)} ms)`);

  // " Video " is at columns 6-12 of the top row.
  await clickCell(page, 9, 0);
  if (await until(page, '  Boxes       ', 'a click on " Video " opens it')) check(true, 'a click on " Video " opens it');
  await page.keyboard.press('Enter');
  if (await until(page, 'frame type. For example...', 'Boxes runs')) {
    check(true, 'Enter runs Boxes');
    await pressUntil(page, 'Enter', 'To select from the pull-down menu:', 'Enter box after box ends Boxes on the main screen');
  }

  // Ctrl+C stands in for Ctrl-Break: Boxes asks to return to the main screen.
  await alt(page, 'v');
  if (await until(page, 'Video Modes')) {
    await page.keyboard.press('b');
    if (await until(page, 'frame type. For example...', 'Boxes runs again')) {
      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      if (await until(page, 'main screen?', 'Ctrl+C asks the Ctrl-Break question')) {
        // The question empties the keyboard buffer once it is up, as the
        // scripts allow for: answered a moment later, as a user does.
        await sleep(400);
        await page.keyboard.press('y');
        if (await until(page, 'To select from the pull-down menu:', 'Yes returns to the main screen'))
          check(true, 'Ctrl+C is Ctrl-Break: its question, and Yes returns to the main screen');
      }
    }
  }

  // The file box lists the sample tree of drive C:.
  await alt(page, 'd');
  if (await until(page, 'Filebox')) {
    await page.keyboard.press('f');
    if (await until(page, 'Size, position and color can be easily modified.')) {
      await page.keyboard.press('Enter');
      if (await until(page, '≡ LOAD ≡')) {
        const text = await screenText(page);
        const listed = ['README.TXT', 'AUTOEXEC.BAT', 'DOCS', 'DATA'].every((n) => text.includes(n));
        check(listed, 'the file box shows the sample tree' + (listed ? '' : '; the screen was:\n' + text));
      }
    }
    await pressUntil(page, 'Escape', 'To select from the pull-down menu:', 'Esc leaves the file boxes');
  }

  // The order form printed: the page offers the printer's file.  Each
  // typed letter reaches the program once.
  await alt(page, 't');
  if (await until(page, 'Quit Demo')) {
    await page.keyboard.press('o');
    if (await until(page, '< PRINT ORDER FORM >')) {
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      if (await until(page, '< F1 HELP >')) {
        for (const k of ['Space', 'Tab', 'Tab', 'Space', 'Tab', 'ArrowRight', 'Tab']) await page.keyboard.press(k);
        await page.keyboard.type('Ann Smith');
        await page.keyboard.press('Tab');
        await page.keyboard.type('12 Elm Street');
        for (const k of ['Tab', 'Tab', 'Tab', 'Tab', 'Enter']) await page.keyboard.press(k);
        await until(page, 'To select from the pull-down menu:', 'the order form printed, the main screen');
        try {
          await page.waitForSelector('#printout:not([hidden])', { timeout: WAIT_MS });
          const printed = await page.$eval('#printout-link', (a) => fetch(a.href).then((r) => r.text()));
          check(printed.includes('Ann Smith') && printed.includes('12 Elm Street'),
                'the printed form is offered for download: ' + JSON.stringify(printed.slice(0, 200)));
        } catch {
          check(false, 'the page offers what was printed');
        }
      }
    }
  }

  // Text inserted as a phone's keyboard or an input method gives it (no
  // key events, only an input event) answers the program.
  await page.keyboard.press('Escape');
  if (await until(page, 'Exit Demo?')) {
    await page.keyboard.sendCharacter('n');
    await gone(page, 'Exit Demo?', 'an inserted "n" answers "Exit Demo?"');
  }

  // Ctrl+F12 takes the keys away from the screen; Tab then reaches the
  // page's links, and a click on the screen gives the keys back.
  await page.keyboard.down('Control');
  await page.keyboard.press('F12');
  await page.keyboard.up('Control');
  const left = await page.evaluate(() => document.activeElement.id);
  await page.keyboard.press('Tab');
  const next = await page.evaluate(() => document.activeElement.tagName + ' ' + (document.activeElement.textContent || '').trim());
  check(left === 'after-screen' && /^(A|BUTTON) /.test(next), 'Ctrl+F12 leaves the screen, Tab goes on to "' + next + '"');
  await clickCell(page, 40, 12);
  check(await page.evaluate(() => document.activeElement === window.tazuTerm.textarea), 'a click on the screen gives it the keys');

  await page.keyboard.press('Escape');
  if (await until(page, 'Exit Demo?')) {
    await page.keyboard.press('y');
    try {
      await page.waitForSelector('#end:not([hidden])', { timeout: WAIT_MS });
      const line = await page.$eval('#end', (el) => el.textContent);
      check(/The program has ended\./.test(line), 'Y ends the program and the page says so: ' + line.trim());
      await page.screenshot({ path: path.join(shotDir, 'page-end.png') });
      await page.click('#restart');
      if (await until(page, 'Welcome to TAZU Library DEMO!', 'Start again')) check(true, 'Start again starts the program anew');
    } catch {
      check(false, 'the page says that the program has ended');
    }
  }
  noErrors(errors, 'of the demonstration');
  await page.close();
}

// The screen inside the window, with its rows as the program sets them.
async function fitsIn(page, rows, what) {
  await sleep(100);  // the resize, then the next frame
  const b = await screenBox(page);
  const inside = b.rows === rows && b.x >= 0 && b.y >= 0 && b.x + b.w <= b.vw && b.y + b.h <= b.vh && b.page <= b.vw;
  check(inside, what + ': ' + b.cols + 'x' + b.rows + ' at ' + JSON.stringify([Math.round(b.x), Math.round(b.y), Math.round(b.w),
        Math.round(b.h)]) + ' in ' + b.vw + 'x' + b.vh + ', font ' + b.font + ' px');
  return b;
}

const VIEWPORTS = [
  { name: '1280x800', viewport: { width: 1280, height: 800 } },
  { name: '800x600', viewport: { width: 800, height: 600 } },
  // A phone: touch, three device pixels to the CSS pixel.
  { name: '390x844 touch', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }, scale: 3 },
];

// At each size: the screen fits in 25, 28 and 50 rows; the touch keys are
// there on the touch screen only.
async function sizes(browser, base, { name, viewport }) {
  const touch = !!viewport.hasTouch;
  const { page, errors } = await open(browser, base, '', viewport);
  if (!await toMainScreen(page)) return page.close();
  const main = await fitsIn(page, 25, name + ': the screen is inside the window at the main screen');
  if (touch) {
    check(main.font >= 8 && main.h / main.rows >= 8, name + ': the text is at least 8 px tall: ' + main.font + ' px, rows of ' +
          (main.h / main.rows).toFixed(1) + ' px');
  }
  await page.screenshot({ path: path.join(shotDir, 'page-' + name.replace(/ .*/, '') + '.png') });
  const keysShown = await page.$eval('#pc-keys', (el) => !el.hidden && el.offsetHeight > 0 && el.querySelectorAll('button').length);
  check(touch ? keysShown >= 20 : !keysShown, name + (touch ? ': the touch keys are under the screen' : ': no touch keys'));

  await alt(page, 'v');
  if (await until(page, 'Video Modes')) {
    await page.keyboard.press('v');
    if (await until(page, 'adapter allows')) {
      for (const [mode, rows] of [['80 x 28 mode', 28], ['80 x 50 mode', 50]]) {
        if (!await pressUntil(page, 'Enter', mode, name + ': Video Modes reaches "' + mode + '"')) break;
        await fitsIn(page, rows, name + ': the screen is inside the window in ' + rows + ' rows');
        if (rows === 50) await page.screenshot({ path: path.join(shotDir, 'page-' + name.replace(/ .*/, '') + '-50.png') });
      }
      await pressUntil(page, 'Enter', 'To select from the pull-down menu:', name + ': back at the main screen');
      await fitsIn(page, 25, name + ': and in 25 rows again');
    }
  }
  if (touch) await touchKeys(page, name);
  noErrors(errors, 'at ' + name);
  await page.close();
}

// Taps on the touch keys: Esc, and Alt latched for the next letter typed
// on the phone's own keyboard (inserted text).
async function touchKeys(page, name) {
  const tap = (key) => page.tap(`#pc-keys button[data-key="${key}"]`);
  await tap('Esc');
  if (await until(page, 'Exit Demo?', name + ': the touch Esc asks "Exit Demo?"')) {
    check(true, name + ': the touch Esc is Esc');
    await page.keyboard.sendCharacter('n');
    await gone(page, 'Exit Demo?', name + ': an inserted "n" answers it');
  }
  await tap('Alt');
  check(await page.$eval('#pc-keys button[data-key="Alt"]', (b) => b.getAttribute('aria-pressed')) === 'true',
        name + ': Alt stays down');
  await page.keyboard.sendCharacter('v');
  if (await until(page, '  Boxes       ', name + ': touch Alt, then "v" typed, opens " Video "')) {
    check(true, name + ': touch Alt, then "v" typed, is Alt+V');
    check(await page.$eval('#pc-keys button[data-key="Alt"]', (b) => b.getAttribute('aria-pressed')) === 'false',
          name + ': Alt is let go after the key');
    await tap('Esc');
    await gone(page, '  Boxes       ', name + ': the touch Esc closes it');
  }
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
  noErrors(errors, 'with ?adapter=mda');
  await page.close();
}

// A value the machine does not take is named; the program runs with the
// default.  Without the mouse a click does nothing, keys still work.
async function badValueNoMouse(browser, base) {
  const { page, errors } = await open(browser, base, '?adapter=hercules&no-mouse');
  if (await until(page, 'Welcome to TAZU Library DEMO!', 'the program runs with the default adapter')) {
    const notices = await page.$eval('#notices', (el) => el.textContent);
    check(notices.includes('hercules') && notices.includes('the default is used'),
          'the bad value is named on the page: ' + notices.trim());
  }
  if (await toMainScreen(page)) {
    await clickCell(page, 9, 0);
    await sleep(1000);
    check(!(await screenText(page)).includes('  Boxes       '), 'with ?no-mouse a click on " Video " does nothing');
    await alt(page, 'v');
    if (await until(page, '  Boxes       ', 'with ?no-mouse Alt+V opens " Video "')) check(true, 'with ?no-mouse Alt+V opens " Video "');
  }
  noErrors(errors, 'with a bad value');
  await page.close();
}

async function withoutWebAssembly(browser, base) {
  const { page } = await open(browser, base, '', null, () => { delete window.WebAssembly; });
  await page.waitForSelector('#notices p', { timeout: WAIT_MS });
  const notices = await page.$eval('#notices', (el) => el.textContent);
  check(notices.includes('This browser has no WebAssembly'), 'without WebAssembly the page says so: ' + notices.trim());
  await page.close();
}

// YOX on its page: it starts, its Main menu opens, what is typed shows, F1
// on the touch keys shows its keys; a sample design opens from the address.
async function yox(browser, base, touch) {
  const viewport = touch ? VIEWPORTS[2].viewport : null;
  const { page, errors } = await open(browser, base, 'yox.html', viewport);
  if (!await until(page, 'STATUS BOX', 'YOX starts with its status box')) return page.close();
  check(true, 'YOX starts' + (touch ? ' on the touch screen' : ''));
  if (touch) {
    await fitsIn(page, 25, 'YOX on the touch screen is inside the window');
    await page.tap('#pc-keys button[data-key="F1"]');
    if (await until(page, ' YOX keys ', 'the touch F1 shows YOX\'s keys')) {
      check(true, 'the touch F1 is F1: YOX\'s help');
      await page.tap('#pc-keys button[data-key="Esc"]');
      await gone(page, ' YOX keys ', 'the touch Esc leaves the help');
    }
    await page.screenshot({ path: path.join(shotDir, 'yox-390x844.png') });
  } else {
    await alt(page, 'm');
    if (await until(page, 'Export C source...', 'Alt+M opens YOX\'s Main menu')) {
      check(true, 'Alt+M opens YOX\'s Main menu');
      await page.keyboard.press('Escape');
      await gone(page, 'Export C source...', 'Esc closes it');
    }
    await page.keyboard.type('Hello from the page');
    await until(page, 'Hello from the page', 'what is typed shows on YOX\'s screen') && check(true, 'typing shows in YOX');
    await page.keyboard.sendCharacter('!');
    await until(page, 'Hello from the page!', 'inserted text reaches YOX') && check(true, 'inserted text reaches YOX');
    await page.screenshot({ path: path.join(shotDir, 'yox.png') });
    const sample = await open(browser, base, 'yox.html?design=MENU.YOX');
    if (await until(sample.page, 'MAIN MENU', '?design=MENU.YOX opens the sample')) check(true, '?design=MENU.YOX opens the sample design');
    noErrors(sample.errors, 'of YOX with a sample');
    await sample.page.close();
  }
  noErrors(errors, 'of YOX');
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
  noErrors(errors, 'of the recording');
  await page.close();
}

// The library's reference, reached by the program's page's link: the
// nine topics, and the search box leaving the entry of the name typed.
async function reference(browser, base) {
  const { page, errors } = await open(browser, base, '');
  const link = await page.$('header nav a[href="reference.html"]');
  check(link !== null, "the program's page links the reference");
  if (!link) return page.close();
  await Promise.all([page.waitForNavigation(), link.click()]);
  const topics = await page.$$eval('section.topic h2', (hs) => hs.map((h) => h.textContent));
  check(topics.join('|') === 'Dialog functions|Expanded memory|Extended memory|File|Keyboard|Mouse|User-interface|Video|Other',
    'the reference lists the nine topics: ' + topics.join(', '));
  const shown = () => page.$$eval('.entry', (es) => es.filter((e) => e.offsetParent !== null).map((e) => e.dataset.name));
  const before = (await shown()).length;
  await page.type('#search', 'WFileBox');
  const found = await shown();
  check(before > 200 && found.join('|') === 'WFileBox',
    'typing WFileBox in the search box leaves its entry alone (of ' + before + '): ' + found.join(', '));
  await page.screenshot({ path: path.join(shotDir, 'reference.png') });
  // The header a declaration is in, at its line.
  const where = await page.$eval('.entry[data-name="WFileBox"] .where a', (a) => [a.textContent, a.href]);
  await Promise.all([page.waitForNavigation(), page.click('.entry[data-name="WFileBox"] .where a')]);
  const line = Number(where[0].replace(/.*line /, ''));
  const target = await page.evaluate(() => { const t = document.querySelector(':target'); return t ? t.textContent : ''; });
  check(line > 0 && target.includes('WFileBox'), 'the reference\'s "' + where[0] + '" opens the header at that line: ' + target.trim());
  noErrors(errors, 'of the reference');
  await page.close();
}

// What the server answers for a path sent as it stands.
function status(base, pathname) {
  return new Promise((resolve, reject) => {
    const u = new URL(base);
    const req = http.get({ host: u.hostname, port: u.port, path: pathname }, (res) => {
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({ status: res.statusCode, body }));
    });
    req.on('error', reject);
  });
}

// Only the pages are served; every link of every page answers, and an
// anchor it names is there.
async function served(browser, base) {
  // The build's own files are not there, and no path leads out of the
  // folder to them.
  for (const p of ['/CMakeCache.txt', '/build.ninja', '/../CMakeCache.txt', '/%2e%2e/CMakeCache.txt',
                   '/vendor/..%2f..%2fCMakeCache.txt']) {
    const got = (await status(base, p)).status;
    check(p === '/CMakeCache.txt' ? got === 404 : got === 404 || got === 403, 'the server answers ' + p + ' with ' + got);
  }
  const pages = ['index.html', 'yox.html', 'tour.html', 'reference.html'];
  const links = new Map();  // address without its anchor -> the anchors asked for
  for (const name of pages) {
    const page = await browserJs.open(browser, base + name);
    const found = await page.$$eval('a[href], link[href], script[src]',
      (els) => els.map((e) => e.href || e.src).filter((u) => !u.startsWith('data:') && !u.startsWith('blob:')));
    check(found.every((u) => u.startsWith(base)), name + ' links nothing outside the page');
    for (const u of found) {
      const url = new URL(u);
      const anchor = url.hash.slice(1);
      url.hash = '';
      if (!links.has(url.href)) links.set(url.href, new Set());
      if (anchor) links.get(url.href).add(decodeURIComponent(anchor));
    }
    await page.close();
  }
  const broken = [];
  for (const [address, anchors] of links) {
    const { status: code, body } = await status(base, new URL(address).pathname);
    if (code !== 200) broken.push(code + ' ' + address);
    for (const a of anchors) if (!body.includes('id="' + a + '"')) broken.push('no #' + a + ' in ' + address);
  }
  check(links.size > 10 && broken.length === 0, 'the ' + links.size + ' addresses the four pages link answer 200 with ' +
        'their anchors' + (broken.length ? ': ' + broken.slice(0, 10).join(', ') : ''));
}

// On a phone the other pages are laid out at its width, not shrunk.
async function phonePages(browser, base) {
  for (const name of ['tour.html', 'reference.html', 'yox.html']) {
    const page = await browserJs.open(browser, base + name, VIEWPORTS[2].viewport);
    const laid = await page.evaluate(() => [window.innerWidth, document.documentElement.scrollWidth]);
    check(laid[0] === 390 && laid[1] <= 390, name + ' is laid out at the phone\'s width: ' + laid.join(' / '));
    if (name !== 'yox.html') await page.screenshot({ path: path.join(shotDir, name.replace('.html', '') + '-390x844.png') });
    await page.close();
  }
}

(async () => {
  const { browser, base, close } = await launch(pageDir);
  let phone = null;
  try {
    await demonstration(browser, base);
    for (const v of VIEWPORTS.filter((v) => !v.scale)) await sizes(browser, base, v);
    await monochrome(browser, base);
    await badValueNoMouse(browser, base);
    await withoutWebAssembly(browser, base);
    await yox(browser, base, false);
    await recording(browser, base);
    await reference(browser, base);
    await served(browser, base);
    // A phone's screen has its own pixel density, which the browser is
    // started with.
    phone = await launch(pageDir, 3);
    for (const v of VIEWPORTS.filter((v) => v.scale)) await sizes(phone.browser, phone.base, v);
    await yox(phone.browser, phone.base, true);
    await phonePages(phone.browser, phone.base);
  } catch (e) {
    check(false, 'the browser test ran through: ' + e.stack);
  } finally {
    await close();
    if (phone) await phone.close();
  }
  console.log(failures ? failures + ' failed' : 'all passed');
  process.exit(failures ? 1 : 0);
})();
