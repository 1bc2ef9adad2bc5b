// A small program for looking at ListWindow on the virtual PC, in the
// terminal or headless with a script:
//
//   build/tools/lab_list [--adapter=mda] [--headless --script FILE]
//
// 48 names in newspaper columns with tags take the keys and the mouse; a
// letter jumps to the next name starting with it, Space tags, Enter or a
// double click chooses, Esc asks whether to leave.  The lines under the
// window show the last result and the choice.
#include <cstdio>

#include "dialog_program.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

const char* const kNames[] = {
    "Adam",    "Agnes",    "Albert",  "Alice",   "Anton",   "Barbara", "Bernd",   "Berta",
    "Carl",    "Clara",    "Dieter",  "Doris",   "Edith",   "Emil",    "Erika",   "Franz",
    "Frieda",  "Georg",    "Gisela",  "Hanna",   "Heinz",   "Helga",   "Ida",     "Ingrid",
    "Jakob",   "Johanna",  "Karl",    "Klaus",   "Lena",    "Ludwig",  "Magda",   "Martin",
    "Nora",    "Otto",     "Paula",   "Peter",   "Quirin",  "Rita",    "Rudolf",  "Sabine",
    "Stefan",  "Theresa",  "Ulrich",  "Ursula",  "Viktor",  "Walter",  "Xaver",   "Zenzi",
    nullptr,
};
constexpr int kNameCount = sizeof kNames / sizeof kNames[0] - 1;

int ListDemo() {
  auto [desk, normal, reverse, tagged] =
      OpenDesk(" ListWindow  -  letters search, Space tags, Enter chooses, Esc leaves");
  ListWindow(SET_BAR_CHARS, nullptr, 0xB0, 0xFE);  // as the demonstration's start-up sets them

  uint8_t tags[kNameCount] = {};
  LWData lw;
  ListWindow(INIT, &lw);
  lw.UpperRow = 3, lw.LeftCol = 4, lw.LowerRow = 13, lw.RightCol = 49;
  lw.NormalColor = normal;
  lw.ReverseColor = reverse;
  lw.BarColor = reverse;
  lw.TagColor = tagged;
  lw.TitleColor = normal;
  lw.Items = kNames;
  lw.Tags = tags;
  lw.Title = " 48 names ";
  const uint16_t exit_keys[] = {K_ESC, K_ENTER, 0};
  lw.ExitKeys = exit_keys;
  ListWindow(DRAW, &lw);

  for (;;) {
    int16_t result = ListWindow(ACTIVE, &lw);
    if (result == ILLEGAL_KEY && lw.Key != K_SPACE) LW_MoveTo(&lw);
    if (result == MOUSE_EVENT) MSE_LPress = 0;  // a click beside the window
    int count = 0;
    for (uint8_t t : tags) count += t;
    char status[80];
    std::snprintf(status, sizeof status, " %-12s Position %2u  Top %2u  tagged %2d ", ResultName(result), lw.Position,
                  lw.Top, count);
    WriteScreenLen(desk, 15, 4, 46, status);
    bool chosen = result == MOUSE_SELECT || (result == EXIT_KEY && lw.Key == K_ENTER);
    if (chosen) {
      char line[80];
      std::snprintf(line, sizeof line, " Chosen: %s", kNames[lw.Position]);
      WriteScreenLen(desk, 16, 4, 46, line);
    }
    if (result == EXIT_KEY && lw.Key == K_ESC && YesNo(reverse, normal, 0, "Exit Demo?") == 1) break;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return tazu::RunProgram(argc, argv, ListDemo); }
