// Bytes written to the terminal for the demonstration's own frames (the
// main screen redrawn whole, " Video " opened, Down in it, one changed
// cell, an unchanged screen), by our renderer at each colour depth and,
// where ncurses is there, by ncurses 6 for the same frames with the same
// colours (TERM=xterm-256color, one refresh a frame); and the time one
// frame takes to compute.
#include <sys/stat.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "cp437.h"
#include "headless/screen_text.h"
#include "headless/virtual_host.h"
#include "machine.h"
#include "terminal/renderer.h"
#include "video_bios.h"

#ifdef TAZU_HAVE_NCURSES
#include <ncurses.h>
#endif

int TazuMain();

using tazu::host::ColorDepth;
using tazu::host::Renderer;
namespace pc = tazu::pc;

namespace {

struct Frame {
  const char* name;
  std::vector<uint8_t> cells;
  pc::Display display;  // cells point into `cells`
  int from;             // the frame the terminal shows before, -1: a full redraw
};

// Runs the demonstration headless and takes its screen at the moments it
// waits for the next key.
std::vector<Frame> CaptureFrames() {
  std::vector<Frame> frames;
  auto take = [&frames](const char* name) {
    pc::Display d = pc::CurrentDisplay();
    int from = int(frames.size()) - 1;
    frames.push_back(Frame{name, std::vector<uint8_t>(d.cells, d.cells + size_t(d.columns) * d.rows * 2), d, from});
  };
  tazu::host::VirtualHost host;
  pc::MachineOptions opts;
  opts.sound = pc::SoundMode::kNone;
  opts.printer.clear();
  pc::Boot(opts, &host);
  // A user who has seen the welcome screen goes through it; at the main
  // screen the frames are taken as the menu answers its keys.  Each step
  // waits for its text and for the key before it to have been read.
  struct Step {
    const char* text;
    uint16_t key;
    const char* take;  // the frame taken when the text is there, or null
  };
  static constexpr Step kSteps[] = {
      {"Welcome to TAZU Library DEMO!", 0x3920, nullptr}, {"Skip Music?", 0x1579, nullptr},
      {"objectives in mind:", 0x1C0D, nullptr},           {"50 lines video modes", 0x1C0D, nullptr},
      {"Keyboard macros and many more", 0x1C0D, nullptr}, {"to speed-up your work!", 0x1C0D, nullptr},
      {"a Guided Tour?", 0x316E, nullptr},
      {"capabilties", 0x2F00, "full main screen"},        // then Alt+V
      {"Video Modes", 0x5000, "\" Video \" open"},        // then Down
      {"Video Modes", 0, "Down"},
  };
  static size_t next = 0;
  static int settle = 0;
  next = 0;
  pc::SetVector(0x1C, pc::RegisterRoutine([&](pc::Regs&) {
    if (next == std::size(kSteps) || pc::PendingKeyboardEvents() != 0) return;
    if (pc::Bda16(0x1A) != pc::Bda16(0x1C)) return;  // the last key is not read yet
    const Step& step = kSteps[next];
    if (tazu::host::ScreenText(pc::CurrentDisplay()).find(step.text) == std::string::npos) return;
    if (settle++ < 18) return;  // a second for the screen to be drawn whole
    settle = 0;
    ++next;
    if (step.take) take(step.take);
    if (step.key) pc::QueueKey(step.key);
    if (next == std::size(kSteps)) throw tazu::host::StopProgram(0, "frames taken");
  }));
  try {
    TazuMain();
  } catch (const tazu::host::StopProgram&) {
  }
  pc::Shutdown();
  if (frames.size() != 3) {
    std::fprintf(stderr, "bench_render: the demonstration did not reach its frames\n");
    std::exit(1);
  }
  // One cell of the main screen in another character and colour.
  Frame one = frames[0];
  one.name = "one cell";
  one.from = 0;
  size_t at = (12 * 80 + 40) * 2;
  one.cells[at] = '*';
  one.cells[at + 1] = 0x4E;
  frames.push_back(one);
  Frame same = one;
  same.name = "unchanged";
  same.from = 3;
  frames.push_back(same);
  for (Frame& f : frames) f.display.cells = f.cells.data();
  return frames;
}

// Each frame as our renderer writes it after the one before it.
std::vector<size_t> OurBytes(const std::vector<Frame>& frames, ColorDepth depth) {
  std::vector<size_t> bytes;
  for (const Frame& f : frames) {
    Renderer r(depth);
    if (f.from >= 0) r.Frame(frames[size_t(f.from)].display, 80, 25);
    bytes.push_back(r.Frame(f.display, 80, 25).size());
  }
  return bytes;
}

#ifdef TAZU_HAVE_NCURSES
// The same sequence through ncurses, with the colours our renderer uses at
// this depth as ncurses colour numbers; the first frame after clearok, as
// ncurses redraws a screen whole.
std::vector<size_t> NcursesBytes(const std::vector<Frame>& frames, ColorDepth depth) {
  static constexpr uint8_t kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  std::setlocale(LC_ALL, "C.UTF-8");
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  FILE* out = std::tmpfile();
  FILE* in = std::fopen("/dev/null", "r");
  SCREEN* screen = newterm("xterm-256color", out, in);
  if (!screen) return {};
  start_color();
  curs_set(0);
  refresh();
  auto written = [out] {
    std::fflush(out);
    struct stat st {};
    fstat(fileno(out), &st);
    return size_t(st.st_size);
  };
  std::vector<short> pairs(65536, 0);
  short next_pair = 1;
  auto color = [depth](uint32_t rgb, uint8_t index) {
    return depth == ColorDepth::k16 ? short(kAnsi[index & 7] + (index & 8)) : short(tazu::host::Nearest256(rgb));
  };
  auto draw = [&](const pc::Display& d) {
    for (int row = 0; row < d.rows; ++row) {
      for (int col = 0; col < d.columns; ++col) {
        const uint8_t* cell = d.cells + (row * d.columns + col) * 2;
        tazu::host::CellStyle s = tazu::host::StyleOf(cell[1], d);
        short fg = color(s.fg, s.fg_index), bg = color(s.bg, s.bg_index);
        short& pair = pairs[size_t(fg) * 256 + size_t(bg)];
        if (!pair) {
          pair = next_pair++;
          init_pair(pair, fg, bg);
        }
        std::string utf8(tazu::host::Cp437ToUtf8(cell[0]));
        wchar_t wide[2] = {0, 0};
        std::mbstowcs(wide, utf8.c_str(), 1);
        cchar_t cc;
        setcchar(&cc, wide, (s.blink ? A_BLINK : 0) | (s.underline ? A_UNDERLINE : 0), pair, nullptr);
        mvwadd_wch(stdscr, row, col, &cc);
      }
    }
  };
  std::vector<size_t> bytes;
  for (const Frame& f : frames) {
    if (f.from >= 0) {
      draw(frames[size_t(f.from)].display);
      refresh();
    } else {
      clearok(curscr, TRUE);
    }
    size_t before = written();
    draw(f.display);
    refresh();
    bytes.push_back(written() - before);
  }
  endwin();
  delscreen(screen);
  std::fclose(out);
  std::fclose(in);
  return bytes;
}
#endif

void PrintRow(const char* what, const std::vector<size_t>& bytes) {
  std::printf("  %-26s", what);
  for (size_t b : bytes) std::printf(" %9zu", b);
  std::printf("\n");
}

}  // namespace

int main() {
  std::vector<Frame> frames = CaptureFrames();
  std::printf("Bytes written for the demonstration's frames (80x25):\n  %-26s", "");
  for (const Frame& f : frames) std::printf(" %9.9s", f.name);
  std::printf("\n");
  struct {
    const char* name;
    ColorDepth depth;
  } const depths[] = {{"16 colours", ColorDepth::k16}, {"256 colours", ColorDepth::k256}, {"truecolor", ColorDepth::kTrue}};
  for (const auto& d : depths) {
    std::vector<size_t> ours = OurBytes(frames, d.depth);
    PrintRow((std::string("ours, ") + d.name).c_str(), ours);
    if (d.depth == ColorDepth::kTrue) continue;  // ncurses has no direct colour on xterm-256color
#ifdef TAZU_HAVE_NCURSES
    std::vector<size_t> theirs = NcursesBytes(frames, d.depth);
    if (theirs.size() != ours.size()) {
      std::printf("  ncurses could not start on xterm-256color\n");
      continue;
    }
    PrintRow((std::string("ncurses, ") + d.name).c_str(), theirs);
    std::printf("  %-26s", "ratio ours/ncurses");
    for (size_t i = 0; i < ours.size(); ++i) {
      if (theirs[i] == 0) std::printf(" %9s", ours[i] == 0 ? "0 = 0" : "inf");
      else std::printf(" %9.2f", double(ours[i]) / double(theirs[i]));
    }
    std::printf("\n");
#else
    std::printf("  (ncurses is not installed: `make bench` installs libncurses-dev where it can)\n");
#endif
  }

  // Time to compute a one-cell frame.
  Renderer r(ColorDepth::kTrue);
  const int kFrames = 2000;
  std::vector<uint8_t> cells = frames[0].cells;
  pc::Display d = frames[0].display;
  d.cells = cells.data();
  r.Frame(d, 80, 25);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    cells[size_t(i % 2000) * 2] = uint8_t('a' + i % 26);
    r.Frame(d, 80, 25);
  }
  double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kFrames;
  std::printf("one-cell frame: %.1f microseconds to compute\n", us);
  return 0;
}
