// A small program for looking at the file selection boxes on the virtual
// PC, in the terminal or headless with a script:
//
//   build/tools/lab_filebox --drive=C:DIR [--adapter=mda] [--headless --script FILE]
//
// WFileBox, FileBox and FileBox3 open one after the other on the current
// directory of drive C: (the host directory DIR).  FileBox lists hidden
// and system files too; FileBox3 is sorted by size, largest first, with
// the directories first.  After each box the line under it shows what it
// returned and the path buffer; a key goes on to the next box, Esc there
// ends the program.
#include <cstdio>
#include <cstring>

#include "dialog_program.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

char g_path[kFileBoxPathSize];

// The outcome of a box on the bottom line; false when the user ends there.
bool ShowResult(const DeskColors& c, const char* box, int16_t result) {
  char line[240];
  std::snprintf(line, sizeof line, " %s: %d  \"%s\"", box, result, g_path);
  WriteScreenLen(c.reverse, int16_t(VideoInfo.Rows - 1), 0, VideoInfo.Columns, line);
  return GetKey() != K_ESC;
}

const char kHeader[] = " File boxes  -  Tab moves, Enter enters or chooses, Esc cancels";

// The desk as it was before the last box, the path buffer empty: each box
// starts in the current directory with *.*.
void ClearDesk(const DeskColors& c) {
  FillBlock(c.desk, 1, 0, int16_t(VideoInfo.Rows - 1), int16_t(VideoInfo.Columns - 1), 0xB1);
  std::memset(g_path, 0, sizeof g_path);
}

void Prepare(FBData& fb, const DeskColors& c) {
  ClearDesk(c);
  fb.Color = c.normal;
  fb.SelColor = c.reverse;
  fb.Path = g_path;
}

int FileBoxDemo() {
  TrapInt24();  // a drive without a diskette asks RETRY or CANCEL
  Int24ShadowOn();
  ErrorShadowOn();
  DeskColors c = OpenDesk(kHeader);

  FBData fb;
  WFileBox(INIT, &fb);
  Prepare(fb, c);
  fb.UpperRow = 2, fb.LowerRow = 21;
  WFileBox(DRAW, &fb);
  if (!ShowResult(c, "WFileBox", WFileBox(FB_RUN, &fb))) return 0;

  FileBox(INIT, &fb);
  Prepare(fb, c);
  fb.Attr = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_DIREC;
  FileBox(DRAW, &fb);
  Shadow(0, fb.UpperRow, fb.LeftCol, fb.LowerRow, fb.RightCol);
  if (!ShowResult(c, "FileBox", FileBox(FB_RUN, &fb))) return 0;

  FB3Data fb3;
  if (FileBox3(INIT, &fb3) != 0) {
    WriteScreen(c.reverse, int16_t(VideoInfo.Rows - 1), 0, " FileBox3: no memory for its entries ");
    GetKey();
    return 0;
  }
  ClearDesk(c);
  fb3.Color = c.normal;
  fb3.SelColor = c.reverse;
  fb3.Path = g_path;
  fb3.Sort = FB3_BY_SIZE | FB3_REVERSE | FB3_DIRS_FIRST;
  FileBox3(DRAW, &fb3);
  Shadow(0, fb3.UpperRow, fb3.LeftCol, fb3.LowerRow, fb3.RightCol);
  ShowResult(c, "FileBox3", FileBox3(FB_RUN, &fb3));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tazu::RunProgram(argc, argv, [] { return RunWithExitList(FileBoxDemo); });
}
