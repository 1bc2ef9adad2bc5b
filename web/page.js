// A program's page (the demonstration, or YOX: <body data-program>): the
// terminal widget fitted to the window, the input typed while the program
// works, the keys a touch screen lacks, the speaker on Web Audio, the
// printer's file and the end of the program.  The program (NAME.js) calls
// Module.tazuPage.
'use strict';
(function () {
  const program = document.body.dataset.program || 'tazudemo';
  const notices = document.getElementById('notices');
  function note(text, error) {
    const line = document.createElement('p');
    line.className = error ? 'notice error' : 'notice';
    line.textContent = text;
    notices.appendChild(line);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    note('This browser has no WebAssembly: the program cannot run in it.', true);
    return;
  }

  // Options from the address; the program names a value it does not take.
  const options = {
    adapter: (v) => '--adapter=' + v,
    keyboard: (v) => '--keyboard=' + v,
    'no-mouse': () => '--no-mouse',
  };
  // YOX opens a design of drive C: given by name (never an option).
  if (program === 'yox') options.design = (v) => (v && !v.startsWith('-') ? v : null);
  const args = ['--drive=C:/tazu/C', '--printer=/tazu/printer.txt'];
  const unknown = [];
  for (const [name, value] of new URLSearchParams(location.search)) {
    if (!Object.prototype.hasOwnProperty.call(options, name)) {
      unknown.push(name);
      continue;
    }
    const arg = options[name](value);
    if (arg) args.push(arg);
    else note('?' + name + '=' + value + ' names no file; it is left out.');
  }
  if (unknown.length) {
    note('Not known in the address: ' + unknown.map((n) => '?' + n).join(', ') + ' (the options are ' +
         Object.keys(options).map((n) => '?' + n + (n === 'no-mouse' ? '' : '=')).join(', ') +
         '); the defaults are used.');
  }

  // The program loads and compiles while the page sets the screen up; it
  // calls the page (Module.tazuPage) only once it runs.
  const page = {};
  window.Module = {
    arguments: args,
    thisProgram: program,
    tazuPage: page,
    print: (text) => console.log(text),
    printErr: (text) => note(text),
    onAbort: (what) => showEnd('The program stopped: ' + what),
  };
  const script = document.createElement('script');
  script.src = program + '.js';
  script.onerror = () => note('The program (' + program + '.js) could not be loaded.', true);
  document.body.appendChild(script);

  const screen = document.getElementById('screen');
  // A first guess at the font size from the window (80 x 25 cells of about
  // 0.6 x 1.2 times it), which fit() puts right.
  const guess = Math.floor(Math.min((window.innerWidth - 40) / 49, (window.innerHeight - 160) / 30));
  const term = new Terminal({
    cols: 80, rows: 25, scrollback: 0,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    fontSize: Math.max(6, Math.min(24, guess)), lineHeight: 1,
    cursorBlink: false, macOptionIsMeta: true, minimumContrastRatio: 1, drawBoldTextInBrightColors: false,
    theme: { background: '#000000', foreground: '#aaaaaa' },
    // The rows drawn are hidden from assistive tools; this mode keeps the
    // screen's text in an accessibility tree for them.
    screenReaderMode: true,
    // Frame lines and blocks drawn by the widget to fill their cells, not
    // taken from the font (only the canvas renderer does).
    customGlyphs: true,
  });
  term.open(screen);
  if (window.CanvasAddon) {
    try {
      term.loadAddon(new CanvasAddon.CanvasAddon());
    } catch (e) {
      console.log('the canvas renderer is not available here: ' + e.message);
    }
  }
  window.tazuTerm = term;  // for the browser test and the benchmark

  // The widget brings its rows for assistive tools up to date at most once
  // a second; the page wants them in the frame the screen was drawn in.
  // (An inner part of the widget's version pinned in package-lock.json; the
  // browser test sees when it no longer works.)
  const rowsForReaders = term._core && term._core._accessibilityManager && term._core._accessibilityManager.value;
  if (rowsForReaders && rowsForReaders._liveRegionDebouncer) rowsForReaders._liveRegionDebouncer._debounceThresholdMS = 0;

  // What was typed waits here until the program looks, as the widget
  // delivered it (a key, a sequence, a paste): the widget hands over whole
  // sequences, so an Esc alone in a delivery is the Esc key.  A wait of the
  // program ends as soon as something comes.
  let input = [];
  let wake = null;
  function give(bytes) {
    if (bytes.length) input.push(Array.from(bytes));
    if (wake) wake();
  }
  const utf8 = new TextEncoder();
  term.onData((s) => give(utf8.encode(s)));
  term.onBinary((s) => give(Array.from(s, (c) => c.charCodeAt(0) & 0xff)));

  // Alt and Ctrl of the touch keys, latched until the next key.
  const latched = { alt: false, ctrl: false };
  let latchButtons = {};
  function release() {
    latched.alt = latched.ctrl = false;
    for (const b of Object.values(latchButtons)) b.setAttribute('aria-pressed', 'false');
  }
  // A key as the keyboard gives it to the widget, with the latched
  // modifiers: the widget turns it into the bytes it sends for that key.
  let pressing = false;
  function press(init) {
    const event = new KeyboardEvent('keydown', Object.assign({ bubbles: true, cancelable: true }, init, {
      altKey: !!init.altKey || latched.alt, ctrlKey: !!init.ctrlKey || latched.ctrl,
    }));
    release();
    pressing = true;
    try {
      term.textarea.dispatchEvent(event);
    } finally {
      pressing = false;
    }
  }
  // The key of a letter or digit, as a keyboard gives it.
  function keyOf(ch) {
    const upper = ch.toUpperCase();
    if (/^[A-Z]$/.test(upper)) return { key: ch, code: 'Key' + upper, keyCode: upper.charCodeAt(0), shiftKey: ch === upper };
    if (/^[0-9]$/.test(ch)) return { key: ch, code: 'Digit' + ch, keyCode: ch.charCodeAt(0) };
    return null;
  }

  // Text that comes as input events without a key the widget took (a
  // phone's keyboard, an input method's or dictation's insertion): in its
  // screen-reader mode the widget leaves it alone, so the page sends it.
  // A key the widget sent itself brings its character this way too; that
  // one is not sent again.
  const MODIFIERS = ['Alt', 'Control', 'Shift', 'Meta', 'AltGraph', 'Unidentified', 'Process'];
  let keySent = false;
  screen.addEventListener('keydown', (e) => {
    if (pressing) return;
    const composing = e.isComposing || e.keyCode === 229;
    if ((latched.alt || latched.ctrl) && !composing && !MODIFIERS.includes(e.key)) {
      // A key of a keyboard while Alt or Ctrl of the touch keys is latched.
      e.preventDefault();
      e.stopImmediatePropagation();
      const { key, code, keyCode, shiftKey, altKey, ctrlKey, metaKey } = e;
      press({ key, code, keyCode, shiftKey, altKey, ctrlKey, metaKey });
      return;
    }
    keySent = e.key.length === 1 && !composing && !e.ctrlKey && !e.altKey && !e.metaKey;
  }, true);
  screen.addEventListener('keyup', () => { keySent = false; }, true);
  screen.addEventListener('input', (e) => {
    if (e.inputType !== 'insertText' || !e.data) return;
    if (keySent) {
      keySent = false;
      return;
    }
    let text = e.data;
    if (latched.alt || latched.ctrl) {
      const first = Array.from(text)[0];
      const key = keyOf(first);
      if (key) press(key);
      else {
        give(utf8.encode((latched.alt ? '\x1b' : '') + first));
        release();
      }
      text = text.slice(first.length);
    }
    if (text) give(utf8.encode(text));
  }, true);

  // Ctrl+F12 leaves the screen for the page: the keys go to what follows
  // it, from where Tab reaches the page's links.
  const after = document.getElementById('after-screen');
  term.attachCustomKeyEventHandler((e) => {
    if (e.key !== 'F12' || !e.ctrlKey || e.altKey || e.shiftKey || e.metaKey) return true;
    if (e.type === 'keydown') {
      e.preventDefault();
      if (after) after.focus();
      else term.blur();
    }
    return false;
  });

  // The keys a touch screen lacks, on a touch screen.
  const keyRow = document.getElementById('pc-keys');
  const touch = window.matchMedia('(pointer: coarse)');
  function keyButton(label, name, act, pressed) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    b.dataset.key = name;
    if (name !== label) b.setAttribute('aria-label', name);
    if (pressed !== undefined) b.setAttribute('aria-pressed', 'false');
    // The focus stays where it is (on a phone: its keyboard stays up).
    b.addEventListener('pointerdown', (e) => e.preventDefault());
    b.addEventListener('click', act);
    keyRow.appendChild(b);
    return b;
  }
  function latch(which) {
    const on = !latched[which];
    latched[which] = on;
    latchButtons[which].setAttribute('aria-pressed', String(on));
  }
  function buildKeyRow() {
    if (!keyRow || keyRow.childElementCount) return;
    // label, name, the key's name (and code) and key code in keyboard events
    const keys = [
      ['Esc', 'Esc', 'Escape', 27], ['Tab', 'Tab', 'Tab', 9], ['Enter', 'Enter', 'Enter', 13],
      ['←', 'Left', 'ArrowLeft', 37], ['↑', 'Up', 'ArrowUp', 38], ['↓', 'Down', 'ArrowDown', 40], ['→', 'Right', 'ArrowRight', 39],
    ];
    for (let n = 1; n <= 10; n++) keys.push(['F' + n, 'F' + n, 'F' + n, 111 + n]);
    for (const [label, name, key, keyCode] of keys) keyButton(label, name, () => press({ key, code: key, keyCode }));
    latchButtons = {
      alt: keyButton('Alt', 'Alt', () => latch('alt'), false),
      ctrl: keyButton('Ctrl', 'Ctrl', () => latch('ctrl'), false),
    };
    // Ctrl+C stands in for Ctrl-Break, as on the keyboard.
    keyButton('Ctrl-Break', 'Ctrl-Break', () => press({ key: 'c', code: 'KeyC', keyCode: 67, ctrlKey: true }));
    keyButton('⌨', 'Keyboard', () => term.focus());
  }
  function showKeyRow() {
    if (!keyRow) return;
    if (touch.matches) buildKeyRow();
    keyRow.hidden = !touch.matches;
    fit();
  }

  // The screen takes the room it has: the largest whole font size at which
  // all its rows and columns fit in the width of the page and the height
  // of the window below what comes before it, above the touch keys.  On a
  // desktop the lines that say how to use it stay in view too while the
  // font keeps 12 px.
  const FONT_MIN = 4, FONT_MAX = 40, FONT_READABLE = 12;
  function framing(el) {
    const s = getComputedStyle(el);
    const px = (...names) => names.reduce((sum, n) => sum + parseFloat(s[n] || 0), 0);
    return [px('paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth'),
            px('paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth', 'marginBottom')];
  }
  function drawnSize(size) {
    if (term.options.fontSize !== size) term.options.fontSize = size;
    const r = term.element.querySelector('.xterm-screen').getBoundingClientRect();
    return [r.width, r.height];
  }
  // The largest font size for a screen of width x height: the size drawn
  // grows with the font's (each change of font costs the widget a new set
  // of glyphs, so the guess comes first, then a step down while too big).
  function largest(width, height) {
    const [w, h] = drawnSize(term.options.fontSize);
    let size = Math.floor(term.options.fontSize * Math.min(width / w, height / h));
    size = Math.max(FONT_MIN, Math.min(FONT_MAX, size));
    for (;;) {
      const [sw, sh] = drawnSize(size);
      if ((sw <= width && sh <= height) || size <= FONT_MIN) return size;
      size--;
    }
  }
  function fit() {
    const [frameW, frameH] = framing(screen);
    const width = screen.parentElement.clientWidth - frameW;
    const top = screen.getBoundingClientRect().top + window.scrollY;
    const height = window.innerHeight - top - frameH;
    if (keyRow && !keyRow.hidden) {
      largest(width, height - keyRow.offsetHeight - framing(keyRow)[1]);
      return;
    }
    const all = largest(width, height);
    if (after && largest(width, height - after.offsetHeight) >= FONT_READABLE) return;
    drawnSize(all);
  }
  let fitting = false;
  window.addEventListener('resize', () => {
    if (fitting) return;
    fitting = true;
    requestAnimationFrame(() => { fitting = false; fit(); });
  });
  if (touch.addEventListener) touch.addEventListener('change', showKeyRow);
  showKeyRow();

  term.focus();
  // A click beside the screen gives the keys back to it.
  document.addEventListener('click', (e) => { if (!e.target.closest('a, button, input, #pc-keys')) term.focus(); });

  // A turn for the browser without the clamping of chained setTimeout(0).
  const channel = new MessageChannel();
  let soon = [];
  channel.port1.onmessage = () => { const run = soon; soon = []; run.forEach((f) => f()); };

  // The speaker: a square wave, started by the first key or click (a
  // browser plays sound only after a gesture).  Machine time maps onto the
  // audio clock a little ahead, so that changes keep their spacing.  After
  // two seconds of silence the audio is suspended: a running context costs
  // CPU even when silent.
  let audio = null, wave = null, level = null, offset = null, quiet = null;
  function silence() {
    clearTimeout(quiet);
    quiet = setTimeout(() => { quiet = null; audio.suspend(); }, 2000);
  }
  function startAudio() {
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    wave = audio.createOscillator();
    wave.type = 'square';
    level = audio.createGain();
    level.gain.value = 0;
    wave.connect(level).connect(audio.destination);
    wave.start();
    silence();
  }
  for (const type of ['keydown', 'pointerdown']) window.addEventListener(type, startAudio, { capture: true });

  const printLink = document.getElementById('printout-link');
  let printUrl = null;

  // The widget blinks its cursor, as the PC does, only while the program
  // shows it (\e[?25h, \e[?25l): a blink costs a frame even when hidden.
  function cursorShown(bytes) {
    for (let i = bytes.length - 6; i >= 0; i--) {
      if (bytes[i] === 0x1b && bytes[i + 1] === 0x5b && bytes[i + 2] === 0x3f && bytes[i + 3] === 0x32 && bytes[i + 4] === 0x35) {
        if (bytes[i + 5] === 0x68) return true;
        if (bytes[i + 5] === 0x6c) return false;
      }
    }
    return null;
  }

  let firstFrame = false;
  Object.assign(page, {
    write(bytes) {
      const shown = cursorShown(bytes);
      if (shown !== null && shown !== term.options.cursorBlink) term.options.cursorBlink = shown;
      term.write(bytes);
      // The first frame, once the widget has taken it and is about to paint.
      if (!firstFrame) {
        firstFrame = true;
        term.write('', () => requestAnimationFrame(() => performance.mark('first-frame')));
      }
    },
    resize(cols, rows) {
      term.resize(cols, rows);
      fit();
    },
    // Up to `max` bytes of the first delivery, and whether they end it.
    takeInput(max) {
      if (!input.length) return { bytes: new Uint8Array(0), whole: false };
      const taken = input[0].splice(0, max);
      const whole = input[0].length === 0;
      if (whole) input.shift();
      return { bytes: Uint8Array.from(taken), whole };
    },
    wait(ms) {
      if (input.length) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        const done = () => { if (timer !== null) clearTimeout(timer); wake = null; resolve(); };
        wake = done;
        if (ms > 0) timer = setTimeout(done, ms);
        else { soon.push(done); channel.port2.postMessage(0); }
      });
    },
    printed(path, size) {
      if (printUrl) URL.revokeObjectURL(printUrl);
      printUrl = URL.createObjectURL(new Blob([Module.FS.readFile(path)], { type: 'text/plain' }));
      printLink.href = printUrl;
      printLink.textContent = 'Download what was printed (' + size + ' bytes)';
      document.getElementById('printout').hidden = false;
    },
    ended(code) {
      showEnd(code === 0 ? 'The program has ended.' : 'The program has ended (exit code ' + code + ').');
    },
    speaker(seconds, hz) {
      if (!audio) return;
      const sounding = hz > 0 && hz < audio.sampleRate / 2;
      if (sounding) {
        clearTimeout(quiet);
        if (audio.state !== 'running') {
          audio.resume();
          offset = null;  // its clock stood still meanwhile
        }
      }
      const now = audio.currentTime;
      if (offset === null || seconds + offset < now) offset = now + 0.05 - seconds;
      const at = seconds + offset;
      if (sounding) {
        wave.frequency.setValueAtTime(hz, at);
        level.gain.setTargetAtTime(0.08, at, 0.002);
      } else {
        level.gain.setTargetAtTime(0, at, 0.002);
        silence();
      }
    },
  });

  function showEnd(text) {
    document.getElementById('end-text').textContent = text;
    document.getElementById('end').hidden = false;
    document.getElementById('restart').focus();
  }
  document.getElementById('restart').addEventListener('click', () => location.reload());
})();
