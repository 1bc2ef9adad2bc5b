// Video Modes: which text modes each adapter has, then every mode this
// adapter allows in turn, and back to 80 x 25 with the mouse set up again.
#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/startup.h"
#include "demo/text_lines.h"
#include "demo/video/video_demos.h"
#include "tazu.h"

namespace {

// Written at (4, 19); "Active monitor:" is on row 11, the adapter's name
// goes after it at column 35.
constexpr const char* kModeTable[] = {
    "TAZU's screen-related functions support",
    "40x25, 80x25, 80x28, 80x43 and 80x50 text",
    "video modes.",
    "",
    "The table shows which modes each display",
    "adapter allows (* = supported):",
    "",
    "Active monitor:",
    "",
    "       40x25 80x25 80x28 80x43 80x50",
    "  MDA    -     *     -     -     -",
    "  CGA    *     *     -     -     -",
    "  EGA    *     *     -     *     -",
    "  VGA    *     *     *     -     *",
};

struct AdapterName {
  uint16_t first, last;
  const char* name;
};

constexpr AdapterName kAdapterNames[] = {
    {1, 1, "MDA"}, {2, 2, "CGA"}, {4, 5, "EGA"}, {6, 6, "PGC"}, {7, 8, "VGA"}, {10, 12, "MCGA"},
};

const char* NameOf(uint16_t adapter) {
  for (const AdapterName& a : kAdapterNames)
    if (adapter >= a.first && adapter <= a.last) return a.name;
  return nullptr;
}

// Switches with set_mode, fills the screen with X and says which mode this
// is until the user goes on; then dissolves it.
void ShowMode(void (*set_mode)(), const char* text, int16_t prompt_col, int16_t effect, int16_t box, int16_t fill) {
  ResetMouse();
  set_mode();
  RestartMouse();
  FillBlock(fill, 0, 0, int16_t(VideoInfo.Rows - 1), int16_t(VideoInfo.Columns - 1), 'X');
  MessageOn(box, text);
  DemoContinue(box, 11, prompt_col, 0);
  MessageOff();
  CursorOff();
  Dissolve(fill, effect, 1);
}

void Mode40() { SetVideoMode(1); }

}  // namespace

void VideoModesDemo() {
  const int16_t box = ScreenColour(0x20, 0x70), fill = ScreenColour(0x0E, 0x07);
  Dissolve(0x07, 0, 1);
  GSSBox(box, 1, 3, 17, 20, 61, 1, 0, 1);
  WriteLines(box, 4, 19, kModeTable);
  const uint16_t adapter = VideoConfig()->Adapter;
  if (const char* name = NameOf(adapter)) WriteScreen(box, 11, 35, name);
  DemoContinue(box, 19, 37, 1);
  if (adapter == 1) return;

  ShowMode(Mode40, "40 x 25 mode", 17, 1, box, fill);
  if (adapter == 7 || adapter == 8) ShowMode(SetVideo28, "80 x 28 mode", 37, 3, box, fill);
  if (adapter == 4 || adapter == 7 || adapter == 8)
    ShowMode(SetVideo4350, adapter == 4 ? "80 x 43 mode" : "80 x 50 mode", 37, 2, box, fill);

  ResetMouse();
  SetVideo25();
  RestartMouse();
  CursorOff();
}
