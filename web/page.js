// The demonstration's page: the terminal widget, the input typed while the
// program works, the speaker on Web Audio, the printer's file and the end
// of the program.  The program (tazudemo.js) calls Module.tazuPage.
'use strict';
(function () {
  const notices = document.getElementById('notices');
  function note(text, error) {
    const line = document.createElement('p');
    line.className = error ? 'notice error' : 'notice';
    line.textContent = text;
    notices.appendChild(line);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    note('This browser has no WebAssembly: the demonstration cannot run in it.', true);
    return;
  }

  // Options from the address; the program names a value it does not take.
  const options = {
    adapter: (v) => '--adapter=' + v,
    keyboard: (v) => '--keyboard=' + v,
    'no-mouse': () => '--no-mouse',
  };
  const args = ['--drive=C:/tazu/C', '--printer=/tazu/printer.txt'];
  const unknown = [];
  for (const [name, value] of new URLSearchParams(location.search)) {
    if (Object.prototype.hasOwnProperty.call(options, name)) args.push(options[name](value));
    else unknown.push(name);
  }
  if (unknown.length) {
    note('Not known in the address: ' + unknown.map((n) => '?' + n).join(', ') +
         ' (the options are ?adapter=, ?keyboard= and ?no-mouse); the defaults are used.');
  }

  const term = new Terminal({
    cols: 80, rows: 25, scrollback: 0,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace', fontSize: 16, lineHeight: 1,
    cursorBlink: true, macOptionIsMeta: true, minimumContrastRatio: 1, drawBoldTextInBrightColors: false,
    theme: { background: '#000000', foreground: '#aaaaaa' },
    // The rows drawn are hidden from assistive tools; this mode keeps the
    // screen's text in an accessibility tree for them.
    screenReaderMode: true,
  });
  term.open(document.getElementById('screen'));
  term.focus();
  // A click beside the screen gives the keys back to it.
  document.addEventListener('click', (e) => { if (!e.target.closest('a, button, input')) term.focus(); });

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

  let firstFrame = false;
  const page = {
    write(bytes) {
      term.write(bytes);
      // The first frame, once the widget has taken it and is about to paint.
      if (!firstFrame) {
        firstFrame = true;
        term.write('', () => requestAnimationFrame(() => performance.mark('first-frame')));
      }
    },
    resize(cols, rows) { term.resize(cols, rows); },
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
  };

  function showEnd(text) {
    document.getElementById('end-text').textContent = text;
    document.getElementById('end').hidden = false;
    document.getElementById('restart').focus();
  }
  document.getElementById('restart').addEventListener('click', () => location.reload());

  window.Module = {
    arguments: args,
    thisProgram: 'tazudemo',
    tazuPage: page,
    print: (text) => console.log(text),
    printErr: (text) => note(text),
    onAbort: (what) => showEnd('The program stopped: ' + what),
  };
  const program = document.createElement('script');
  program.src = 'tazudemo.js';
  program.onerror = () => note('The program (tazudemo.js) could not be loaded.', true);
  document.body.appendChild(program);
})();
