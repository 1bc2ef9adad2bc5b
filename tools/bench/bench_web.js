// Figures of the web page (make bench-web): the sizes of the program's
// .wasm and .js, raw and gzip-compressed; the time from opening the page to
// its first frame; and the CPU the tab uses while the program waits at the
// main screen; and how long Esc and Alt+V take to the screen there.  Goal
// for the idle tab: under 1% of one core; for Esc: as quick as Alt+V.
// usage: node tools/bench/bench_web.js WEB_DIR [SECONDS]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, toMainScreen, videoMenuTimes, median } = require('../../tests/web/browser.js');

const webDir = path.resolve(process.argv[2] || 'build-web');
const seconds = Number(process.argv[3] || 10);
const LOADS = 5;
const KEY_TRIES = 9;

function kb(n) { return (n / 1024).toFixed(1) + ' KB'; }

// CPU seconds used so far by the browser and every process under it
// (renderers, GPU, utility), from /proc.
function browserCpuSeconds(rootPid) {
  const parent = new Map(), ticks = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync('/proc/' + name + '/stat', 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p)) {
      if (p === rootPid) { total += t; break; }
      if (!parent.has(p)) break;
    }
  }
  return total / 100;  // USER_HZ
}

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

    // The headless browser's own share, with a blank tab, to compare with.
    const blank = await browser.newPage();
    const blankBefore = browserCpuSeconds(browser.process().pid), blankStart = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const blankCpu = (browserCpuSeconds(browser.process().pid) - blankBefore) / ((Date.now() - blankStart) / 1000);
    await blank.close();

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
    const pid = browser.process().pid;
    const before = await busy(), cpuBefore = browserCpuSeconds(pid), start = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const used = await busy() - before, wall = (Date.now() - start) / 1000;
    const cpu = browserCpuSeconds(pid) - cpuBefore;
    console.log(`idle tab at the main screen: ${(used * 1000).toFixed(1)} ms of the page's main thread in ` +
                `${wall.toFixed(1)} s = ${(100 * used / wall).toFixed(3)}% of one core; the whole headless ` +
                `browser meanwhile ${(100 * cpu / wall).toFixed(2)}% (with a blank tab instead: ${(100 * blankCpu).toFixed(2)}%)`);

    // From the key's keydown in the page to the widget's rows changed.
    const { altV, esc } = await videoMenuTimes(page, KEY_TRIES);
    const figure = (list) => {
      const shown = list.filter((x) => x !== null);
      return `median ${median(list)?.toFixed(1) ?? '-'} ms (${shown.length} of ${list.length} shown, ` +
             `${Math.min(...shown).toFixed(1)}-${Math.max(...shown).toFixed(1)} ms)`;
    };
    console.log(`to the screen at the main screen: Alt+V opening " Video " ${figure(altV)}; Esc closing it ${figure(esc)}`);
  } finally {
    await close();
  }
})().catch((e) => { console.error('bench_web: ' + e.message); process.exit(1); });
