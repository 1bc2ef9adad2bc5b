// A small program for looking at ScrollWindow, MouseButton and YesNo on the
// virtual PC, in the terminal or headless with a script:
//
//   build/tools/lab_dialog [--adapter=mda] [--headless --script FILE]
//
// A ScrollWindow over 50 lines with tags takes the keys and the mouse; the
// line under it shows the last result.  F2 asks a question with YesNo,
// Esc asks whether to leave.
#include <cstdio>
#include <string>
#include <vector>

#include "dialog_program.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

int DialogDemo() {
  auto [desk, normal, reverse, tagged] = OpenDesk(" ScrollWindow  -  Space tags, F2 asks, Esc leaves");

  std::vector<std::string> texts;
  for (int i = 0; i < 50; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "Line %02d %s", i, i % 7 == 3 ? "with a tail that is wider than the window" : "");
    texts.push_back(line);
  }
  std::vector<const char*> items;
  for (const std::string& t : texts) items.push_back(t.c_str());
  items.push_back(nullptr);
  std::vector<uint8_t> tags(texts.size(), 0);

  SWData sw;
  ScrollWindow(INIT, &sw);
  sw.UpperRow = 3, sw.LeftCol = 10, sw.LowerRow = 16, sw.RightCol = 45;
  sw.NormalColor = normal;
  sw.ReverseColor = reverse;
  sw.BarColor = reverse;
  sw.TagColor = tagged;
  sw.TitleColor = normal;
  sw.Items = items.data();
  sw.Tags = tags.data();
  sw.Title = " 50 lines ";
  const uint16_t exit_keys[] = {K_ESC, K_F2, 0};
  sw.ExitKeys = exit_keys;
  ScrollWindow(DRAW, &sw);

  for (;;) {
    int16_t result = ScrollWindow(ACTIVE, &sw);
    if (result == ILLEGAL_KEY && sw.Key != K_SPACE) SW_MoveTo(&sw);
    if (result == MOUSE_EVENT) MSE_LPress = 0;  // a click beside the window
    char status[80];
    std::snprintf(status, sizeof status, " %-12s Position %2u  Top %2u  ColOffset %2u ", ResultName(result),
                  sw.Position, sw.Top, sw.ColOffset);
    WriteScreenLen(desk, 18, 10, 60, status);
    if (result != EXIT_KEY) continue;
    if (sw.Key == K_F2) {
      int16_t answer = YesNo(reverse, normal, 1, "Would you like\na Guided Tour?");
      WriteScreenLen(desk, 19, 10, 60, answer ? " The answer was YES" : " The answer was NO");
    } else if (YesNo(reverse, normal, 0, "Exit Demo?") == 1) {
      break;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, DialogDemo); }
