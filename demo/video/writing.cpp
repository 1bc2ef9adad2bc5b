// Writing: what one call to the direct-writing functions can do, with the
// word "character" dumped into the gap of its line, a colour per letter.
#include <cstddef>

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "demo/video/video_demos.h"
#include "tazu.h"

namespace {

// Written at (4, 9); the gap on row 11 (columns 23-32) gets the word.
constexpr const char* kWritingText[] = {
    "TAZU writes directly to the video buffer. With only one call",
    "you specify the position, color and data to be displayed.",
    "",
    "The position is given as a row and a column, or as an offset",
    "into the video buffer.  The data can be a string, a single",
    "character repeated as often as you like, or a string that",
    "carries its own attributes, so that you can choose a different",
    "color for each          !",
    "",
    "Strings of a fixed length are padded with spaces, so no old",
    "text shows through behind a shorter one, and every function",
    "can write to any video page, not only to the one on display.",
};

constexpr int16_t kWordRow = 11, kWordCol = 24;
constexpr char kWord[] = "character";
constexpr uint8_t kWordColours[] = {0x43, 0x1A, 0x6E, 0x5A, 0x20, 0x31, 0x70, 0x63, 0x1C};
static_assert(sizeof kWordColours == sizeof kWord - 1);

}  // namespace

void WritingDemo() {
  const int16_t attr = ScreenColour(0x0A, 0x70);
  GSSBox(attr, 1, 3, 6, 20, 73, 1, 0, 1);
  WriteLines(attr, 4, 9, kWritingText);

  // The screen-dump form: character and attribute pairs, ended by a 0.
  uint8_t dump[2 * (sizeof kWord - 1) + 1];
  const bool colour = ColourScreen();
  for (std::size_t i = 0; i + 1 < sizeof kWord; ++i) {
    dump[2 * i] = uint8_t(kWord[i]);
    dump[2 * i + 1] = colour ? kWordColours[i] : (i % 2 == 0 ? 0x07 : 0x70);
  }
  dump[sizeof dump - 1] = 0;
  ScreenDump(kWordRow, kWordCol, dump);
  DemoContinue(attr, 19, 37, 1);
}
