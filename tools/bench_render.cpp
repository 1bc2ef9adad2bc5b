// Bytes written to the terminal for typical frames: a full 80x25 redraw,
// a one-cell change, and an unchanged frame, at each colour depth; and the
// time a frame takes to compute.
#include <chrono>
#include <cstdio>

#include "renderer.h"
#include "tazu.h"
#include "tazupc.h"
#include "video_bios.h"

using tazu::host::ColorDepth;
using tazu::host::Renderer;

namespace {

void DrawBusyScreen() {
  // Every cell differs in character and colour from its neighbour.
  for (int16_t row = 0; row < 25; ++row)
    for (int16_t col = 0; col < 80; ++col)
      WriteChar(int16_t((row * 7 + col) & 0x7F), row, col, 1, int16_t(0x20 + (row * 80 + col) % 95));
}

}  // namespace

int main() {
  tazu::HeadlessMachine pc;
  struct {
    const char* name;
    ColorDepth depth;
  } depths[] = {{"truecolor", ColorDepth::kTrue}, {"256 colours", ColorDepth::k256}, {"16 colours", ColorDepth::k16}};
  std::printf("%-12s %14s %14s %14s %14s\n", "depth", "desktop full", "busy full", "one cell", "unchanged");
  for (auto& d : depths) {
    Renderer r(d.depth);
    Cls(0x17, 0, 0, 24, 79);
    WriteScreen(0x70, 4, 6, "You will now be able to see for yourself some of TAZU's capabilties.");
    size_t desktop = r.Frame(tazu::pc::CurrentDisplay(), 80, 25).size();
    r.Invalidate();
    DrawBusyScreen();
    size_t busy = r.Frame(tazu::pc::CurrentDisplay(), 80, 25).size();
    WriteChar(0x4F, 12, 40, 1, '*');
    size_t one = r.Frame(tazu::pc::CurrentDisplay(), 80, 25).size();
    size_t none = r.Frame(tazu::pc::CurrentDisplay(), 80, 25).size();
    std::printf("%-12s %14zu %14zu %14zu %14zu\n", d.name, desktop, busy, one, none);
  }

  Renderer r(ColorDepth::kTrue);
  const int kFrames = 2000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    WriteChar(int16_t(i & 0x7F), int16_t(i % 25), int16_t(i % 80), 1, 'x');
    r.Frame(tazu::pc::CurrentDisplay(), 80, 25);
  }
  double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kFrames;
  std::printf("one-cell frame: %.1f microseconds to compute\n", us);
  return 0;
}
