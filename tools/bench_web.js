// Figures of the web page (make bench-web): the sizes of the program's
// .wasm and .js, raw and gzip-compressed; the time from opening the page to
// its first frame; and the CPU the tab uses while the program waits at the
// main screen.  Goal for the idle tab: under 1% of one core.
// usage: node tools/bench_web.js WEB_DIR [SECONDS]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, toMainScreen } = require('../tests/web/browser.js');

const webDir = path.resolve(process.argv[2] || 'build-web');
const seconds = Number(process.argv[3] || 10);
const LOADS = 5;

function kb(n) { return (n / 1024).toFixed(1) + ' KB'; }

(async () => {
  for (const name of ['tazudemo.wasm', 'tazudemo.js', 'vendor/xterm.js', 'page.js']) {
    const data = fs.readFileSync(path.join(webDir, name));
    console.log(`${name}: ${kb(data.length)} raw, ${kb(zlib.gzipSync(data, { level: 9 }).length)} gzip`);
  }
  const { browser, base, close } = await launch(webDir);
  try {
    const firsts = [];
    for (let i = 0; i < LOADS; i++) {
      const page = await browser.newPage();
      await page.goto(base);
      await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0,
                                 { timeout: 20000, polling: 10 });
      firsts.push(await page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime));
      await page.close();
    }
    firsts.sort((a, b) => a - b);
    console.log(`first frame after opening the page: median ${Math.round(firsts[LOADS >> 1])} ms ` +
                `(of ${LOADS} loads, ${Math.round(firsts[0])}-${Math.round(firsts[LOADS - 1])} ms)`);

    const page = await browser.newPage();
    await page.goto(base);
    const missed = await toMainScreen(page);
    if (missed) throw new Error('did not reach the main screen: ' + missed);
    await new Promise((r) => setTimeout(r, 1000));
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const busy = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      return metrics.find((m) => m.name === 'TaskDuration').value;
    };
    const before = await busy(), start = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const used = await busy() - before, wall = (Date.now() - start) / 1000;
    console.log(`idle tab at the main screen: ${(used * 1000).toFixed(1)} ms of the page's main thread in ` +
                `${wall.toFixed(1)} s = ${(100 * used / wall).toFixed(3)}% of one core`);
  } finally {
    await close();
  }
})().catch((e) => { console.error('bench_web: ' + e.message); process.exit(1); });
