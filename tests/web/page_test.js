// The web page in a real browser: headless Chromium driven by puppeteer-core
// against the built page, served on a loopback port.
// usage: node page_test.js WEB_DIR SHOT_DIR
'use strict';
const path = require('path');
const webDir = path.resolve(process.argv[2]);
const shotDir = path.resolve(process.argv[3] || webDir);
const { WAIT_MS, launch, screenText, screenShows, toMainScreen: walkToMainScreen, alt, videoMenuTimes, median } =
  require('./browser.js');

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAILED: ') + what);
  if (!ok) failures++;
}

async function until(page, text, what) {
  if (await screenShows(page, text)) return true;
  check(false, (what || 'the screen shows') + ' "' + text + '"; the screen was:\n' + await screenText(page));
  return false;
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

// Presses `key` until `text` is on the screen.
async function pressUntil(page, key, text, what) {
  const deadline = Date.now() + WAIT_MS;
  while (!(await screenText(page)).includes(text) && Date.now() < deadline) {
    await page.keyboard.press(key);
    await new Promise((r) => setTimeout(r, 150));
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

// A click in the middle of a cell (column, row) of the widget.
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

async function open(browser, base, query, before) {
  const page = await browser.newPage();
  if (before) await page.evaluateOnNewDocument(before);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(r.status() + ' ' + r.url()); });
  await page.setViewport({ width: 1000, height: 760 });
  await page.goto(base + query);
  return { page, errors };
}

async function demonstration(browser, base) {
  const { page, errors } = await open(browser, base, '', () => {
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
  await new Promise((r) => setTimeout(r, 1500));
  const tones = await page.evaluate(() => window.testFrequencies.filter((hz) => hz > 20 && hz < 20000));
  check(new Set(tones).size >= 3, 'the welcome tune plays on Web Audio: ' + JSON.stringify(tones.slice(0, 8)));
  if (!await toMainScreen(page)) return;
  check(!(await screenColours(page)).every(grey), 'the colour main screen has colours');
  // The accessibility tree follows the drawn rows a little later.
  const read = await page.waitForFunction(() => {
    const tree = document.querySelector('#screen .xterm-accessibility-tree');
    return tree && tree.textContent.includes('To select from the pull-down menu:');
  }, { timeout: WAIT_MS, polling: 100 }).then(() => true, () => false);
  check(read, "assistive tools read the screen's text");
  await page.screenshot({ path: path.join(shotDir, 'page.png') });

  await alt(page, 'v');
  if (await until(page, '  Boxes       ', 'Alt+V opens " Video "')) check(true, 'Alt+V opens " Video "');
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
        await new Promise((r) => setTimeout(r, 400));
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

  // The order form printed: the page offers the printer's file.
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
    await new Promise((r) => setTimeout(r, 1000));
    check(!(await screenText(page)).includes('  Boxes       '), 'with ?no-mouse a click on " Video " does nothing');
    await alt(page, 'v');
    if (await until(page, '  Boxes       ', 'with ?no-mouse Alt+V opens " Video "')) check(true, 'with ?no-mouse Alt+V opens " Video "');
  }
  check(errors.length === 0, 'no error on the console with a bad value' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await page.close();
}

async function withoutWebAssembly(browser, base) {
  const { page } = await open(browser, base, '', () => { delete window.WebAssembly; });
  await page.waitForSelector('#notices p', { timeout: WAIT_MS });
  const notices = await page.$eval('#notices', (el) => el.textContent);
  check(notices.includes('This browser has no WebAssembly'), 'without WebAssembly the page says so: ' + notices.trim());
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
  check(errors.length === 0, 'no error on the console of the reference' + (errors.length ? ': ' + errors.join(' | ') : ''));
  await page.close();
}

(async () => {
  const { browser, base, close } = await launch(webDir);
  try {
    await demonstration(browser, base);
    await monochrome(browser, base);
    await badValueNoMouse(browser, base);
    await withoutWebAssembly(browser, base);
    await recording(browser, base);
    await reference(browser, base);
  } catch (e) {
    check(false, 'the browser test ran through: ' + e.stack);
  } finally {
    await close();
  }
  console.log(failures ? failures + ' failed' : 'all passed');
  process.exit(failures ? 1 : 0);
})();
