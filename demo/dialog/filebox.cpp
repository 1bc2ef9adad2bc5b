// Filebox: WFileBox across the screen, FileBox twice at other sizes and
// places, then FileBox3 with every column.  What the user picks is not
// used; a cancelled box leads on like a chosen file.
#include "demo/dialog/filebox.h"

#include <cstring>

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"

namespace {

const char* const kIntro[] = {
    "By using Dialog functions like ScrollWindow, ListWindow",
    "MouseButton and LineEditor several types of file-selection",
    "boxes has been developed and are available in TAZU.",
    "",
    "Size, position and color can be easily modified.",
};

const char* const kDetails[] = {
    "You can even display file attributes and",
    "sort them by extension, size, date etc.",
};

// Read-only, hidden and system files, and the directories.
constexpr int16_t kEveryFile = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_DIREC;

struct Colours {
  int16_t explain, box, second;
};

// Each box starts in the current directory with "*.*".
char g_path[kFileBoxPathSize];

char* FreshPath() {
  std::memset(g_path, 0, sizeof g_path);
  return g_path;
}

void Explain(const Colours& c, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  GSSBox(c.explain, 5, row1, col1, row2, col2, 1, 0, 1);
}

void WideBox(const Colours& c) {
  FBData fb;
  WFileBox(INIT, &fb);
  fb.Color = c.box;
  fb.SelColor = c.second;
  fb.Path = FreshPath();
  fb.UpperRow = 5;
  fb.LowerRow = 17;
  fb.LeftCol = 0;
  fb.RightCol = VideoInfo.Columns == 40 ? 39 : 79;
  WFileBox(DRAW, &fb);
  WFileBox(FB_RUN, &fb);
}

void ListBox(const Colours& c, int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  FBData fb;
  FileBox(INIT, &fb);
  fb.Color = c.box;
  fb.SelColor = c.second;
  fb.UpperRow = row1;
  fb.LeftCol = col1;
  fb.LowerRow = row2;
  fb.RightCol = col2;
  fb.Path = FreshPath();
  fb.Attr = kEveryFile;
  FileBox(DRAW, &fb);
  Shadow(0, row1, col1, row2, col2);
  FileBox(FB_RUN, &fb);
}

// INIT gives rows 1-22 from column 5 with every column, and DRAW makes the
// box reach column 73.  Without memory for its entries the box draws
// nothing, and only the shadow and the caption are left.
void DetailedBox(const Colours& c) {
  FB3Data fb{};
  FileBox3(INIT, &fb);
  fb.Color = c.box;
  fb.SelColor = c.second;
  fb.Path = FreshPath();
  fb.Sort = FB3_BY_SIZE | FB3_REVERSE | FB3_DIRS_FIRST;
  FileBox3(DRAW, &fb);
  Shadow(0, 1, 5, 22, 73);
  WriteScreen(c.explain, 22, 15, " Sorted by size, reverse order, directories first ");
  FileBox3(FB_RUN, &fb);
}

}  // namespace

void FileboxDemo() {
  VideoConfig();
  const Colours c = {ScreenColour(0x6E, 0x70), ScreenColour(0x0A, 0x07), ScreenColour(0x20, 0x70)};
  FillBlock(ScreenColour(0x0E, 0x07), 0, 0, 24, 79, 0xB1);
  Explain(c, 7, 8, 15, 70);
  WriteLines(c.explain, 8, 11, kIntro);
  DemoContinue(c.explain, 14, 37, 1);

  Explain(c, 20, 5, 22, 49);
  WriteScreen(c.explain, 21, 7, "Files can be presented in several ways...");
  WideBox(c);
  ListBox(c, 2, 4, 16, 43);
  ListBox(c, 1, 38, 20, 71);

  Explain(c, 6, 16, 11, 62);
  WriteLines(c.explain, 7, 19, kDetails);
  DemoContinue(c.explain, 10, 37, 1);
  DetailedBox(c);
}
