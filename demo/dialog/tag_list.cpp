// Tag List: an explanatory box, then TagList over the program's fifteen
// items.  The items live for the whole run, and TagList writes the tags
// back only when the user confirms, so a cancelled run leaves the tags of
// the last confirmed one.
#include "demo/dialog/tag_list.h"

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"

namespace {

TLEntry items[] = {
    {0, "Item # One"},      {0, "Item # Two"},    {0, "Item # Three"},    {0, "Item # Four"},
    {0, "Item # Five"},     {0, "Item # Six"},    {0, "Item # Seven"},    {0, "Item # Eight"},
    {0, "Item # Nine"},     {0, "Item # Ten"},    {0, "Item # Eleven"},   {0, "Item # Twelve"},
    {0, "Item # Thirteen"}, {0, "Item # Fourteen"}, {0, "Item # Fifteen"}, {0, nullptr},
};

constexpr const char* kAbout[] = {
    "TagList displays a list of items",
    "in a box and lets the user tag",
    "any number of items using the",
    "spacebar or the mouse.",
    "",
    "This function is implemented",
    "using Fields2 function.",
};

}  // namespace

int16_t TagListDemo() {
  int16_t text = ScreenColour(0x0C, 0x0F);
  int16_t normal = ScreenColour(0x02, 0x07);
  int16_t reverse = ScreenColour(0x30, 0x70);
  GSSBox(text, 4, 7, 23, 17, 58, 1, 0, 0);
  Shadow(0, 7, 23, 17, 58);
  WriteLines(text, 8, 25, kAbout);
  DemoContinue(text, 16, 37, 1);
  Cls(text, 8, 24, 14, 57);
  CursorOn();
  int16_t result = TagList(normal, reverse, items);
  CursorOff();
  return result;
}
