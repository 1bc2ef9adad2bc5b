// Figures of the web pages (make bench-web): the sizes of what they load,
// raw and gzip-compressed; the time from opening a page to its first
// frame; the CPU the tab uses while the program waits at the main screen
// (goal: under 1% of one core); and how long Alt+V and Esc take from the
// key to the frame that shows what they do, and Alt+V to the rows for
// assistive tools.
// usage: node tools/bench/bench_web.js PAGE_DIR [SECONDS]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, open, toMainScreen, alt, keyTimes, median } = require('../../tests/web/browser.js');

const pageDir = path.resolve(process.argv[2] || 'build-web/page');
const seconds = Number(process.argv[3] || 10);
const LOADS = 5, KEYS = 10;

function kb(n) { return (n / 1024).toFixed(1) + ' KB'; }
function spread(xs, digits = 0) {
  const s = [...xs].sort((a, b) => a - b);
  return `median ${median(s).toFixed(digits)} ms (of ${s.length}, ${s[0].toFixed(digits)}-${s[s.length - 1].toFixed(digits)} ms)`;
}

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

// A key's figures, once the program waits again.
async function timeKeys(page, text, appears, press) {
  const taken = await keyTimes(page, text, appears, press);
  if (taken.screen === null || taken.tree === null) throw new Error('no frame with ' + text);
  await new Promise((r) => setTimeout(r, 300));  // the program waits again
  return taken;
}

(async () => {
  for (const name of ['tazudemo.wasm', 'tazudemo.js', 'yox.wasm', 'yox.js', 'vendor/xterm.js', 'vendor/addon-canvas.js', 'page.js']) {
    const data = fs.readFileSync(path.join(pageDir, name));
    console.log(`${name}: ${kb(data.length)} raw, ${kb(zlib.gzipSync(data, { level: 9 }).length)} gzip`);
  }
  const { browser, base, close } = await launch(pageDir);
  try {
    for (const address of ['', 'yox.html']) {
      const firsts = [];
      for (let i = 0; i < LOADS; i++) {
        const page = await open(browser, base + address);
        await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0,
                                   { timeout: 20000, polling: 10 });
        firsts.push(await page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime));
        await page.close();
      }
      console.log(`first frame after opening ${address || 'index.html'}: ${spread(firsts)}`);
    }

    // The headless browser's own share, with a blank tab, to compare with.
    const blank = await browser.newPage();
    const blankBefore = browserCpuSeconds(browser.process().pid), blankStart = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const blankCpu = (browserCpuSeconds(browser.process().pid) - blankBefore) / ((Date.now() - blankStart) / 1000);
    await blank.close();

    const page = await open(browser, base);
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

    // Keys to the screen at the main screen, each of them a few times.
    const altV = [], altVTree = [], escClose = [], escAsk = [];
    for (let i = 0; i < KEYS; i++) {
      const opened = await timeKeys(page, 'Video Modes', true, () => alt(page, 'v'));
      altV.push(opened.screen);
      altVTree.push(opened.tree);
      escClose.push((await timeKeys(page, 'Video Modes', false, () => page.keyboard.press('Escape'))).screen);
      escAsk.push((await timeKeys(page, 'Exit Demo?', true, () => page.keyboard.press('Escape'))).screen);
      await timeKeys(page, 'Exit Demo?', false, () => page.keyboard.press('n'));
    }
    console.log(`Alt+V to the screen (" Video " open): ${spread(altV, 1)}`);
    console.log(`Alt+V to the accessibility tree: ${spread(altVTree, 1)}`);
    console.log(`Esc to the screen (" Video " closed): ${spread(escClose, 1)}`);
    console.log(`Esc to the screen ("Exit Demo?" asked): ${spread(escAsk, 1)}`);
  } finally {
    await close();
  }
})().catch((e) => { console.error('bench_web: ' + e.message); process.exit(1); });
