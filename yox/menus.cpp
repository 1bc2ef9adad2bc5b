// The menus on the status box's menu line, one row per item (its title,
// text, key, hot letter and what it runs), from which the pull-downs are
// built wherever the status box is.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "editor.h"
#include "tazu.h"
#include "tazukeys.h"
#include "yox_parts.h"

namespace yox {

namespace {

// A title: its text and the cells it covers on the menu line, and Alt with
// its first letter.
struct Title {
  const char* text;
  int16_t first, last;
  uint16_t hot_key;
};
constexpr Title kTitles[] = {
    {" Main ", 1, 6, K_ALT_M},     {" Edit ", 7, 12, K_ALT_E},      {" Source ", 13, 20, K_ALT_S},
    {" Video ", 21, 27, K_ALT_V},  {" F1 Help ", 28, 36, K_ALT_H},
};
constexpr int kTitleCount = int(std::size(kTitles));

struct Item {
  int16_t title;  // 1-based
  const char* text;
  const char* key;  // the key that does the same, shown at the right
  char hot;
  void (*run)(Editor&);
};
constexpr Item kItems[] = {
    {1, "New", "", 'N', NewDesign},
    {1, "Load...", "F3", 'L', LoadDesign},
    {1, "Save", "F2", 'S', SaveDesign},
    {1, "Save as...", "", 'a', SaveDesignAs},
    {1, "Export dump...", "", 'd', ExportDump},
    {1, "Export C source...", "", 'C', ExportSource},
    {1, "Quit", "Alt+X", 'Q', [](Editor& ed) { QuitYox(ed, false); }},
    {2, "Mark block", "F7", 'k', StartMarking},
    {2, "Box", "B", 'B', BoxBlock},
    {2, "Color", "C", 'C', ColourBlock},
    {2, "Shadow", "S", 'S', ShadowBlock},
    {2, "Fill", "F", 'F', FillBlockWith},
    {2, "Clear", "Del", 'r', ClearBlock},
    {2, "Line", "L", 'L', LineInBlock},
    {2, "Move", "M", 'M', [](Editor& ed) { StartPlacing(ed, false); }},
    {2, "Copy", "P", 'p', [](Editor& ed) { StartPlacing(ed, true); }},
    {2, "Undo", "Ctrl+U", 'U', Undo},
    {3, "Menu", "", 'M', MarkMenu},
    {3, "Field", "", 'F', MarkField},
    {3, "Window", "", 'W', MarkWindow},
    {3, "Box", "", 'B', MarkBox},
    {3, "Remove objects", "", 'R', RemoveObjects},
    {3, "Show objects", "Ctrl+O", 'S', ToggleOutlines},
    {3, "Screen name...", "", 'n', NameScreen},
    {3, "Exit keys...", "", 'E', ChooseExitKeys},
    {3, "Try the screen", "", 'T', TryScreen},
    {3, "Generate source...", "", 'G', GenerateProgram},
    {4, "Background color...", "", 'B', ChooseBackground},
    {4, "Mode...", "", 'M', ChooseMode},
    {4, "Status box on/off", "F8", 'S', ToggleStatus},
    {4, "Place status box", "F9", 'P', StartPlacingStatus},
    {5, "Keys", "F1", 'K', [](Editor&) { ShowHelp(); }},
    {5, "About YOX", "", 'A', [](Editor&) { About(); }},
};
constexpr int kItemCount = int(std::size(kItems));
constexpr int kTextSize = 32;

// The items of each title together, in order, each hot letter in its text
// as it is written there (MenuSystem highlights that very character).
constexpr bool ItemsInOrder() {
  for (int i = 1; i < kItemCount; ++i)
    if (kItems[i].title < kItems[i - 1].title) return false;
  for (const Item& item : kItems)
    if (std::string_view(item.text).find(item.hot) == std::string_view::npos) return false;
  return kItems[kItemCount - 1].title == kTitleCount;
}
static_assert(ItemsInOrder());

int FirstOf(int title) {
  int i = 0;
  while (i < kItemCount && kItems[i].title < title) ++i;
  return i;
}

char g_texts[kItemCount][kTextSize];
MenuItem g_items[kItemCount];
MSBarItem g_bar[kTitleCount];
MSPullDown g_pulls[kTitleCount];
uint8_t g_buffer[(kItemCount + 3) * (kTextSize + 3) * 2];
MSData g_menu;

// Every item of a title as wide as the widest: " text   key ".
void BuildTexts() {
  for (int t = 1; t <= kTitleCount; ++t) {
    const int first = FirstOf(t), end = FirstOf(t + 1);
    size_t width = 0;
    for (int i = first; i < end; ++i)
      width = std::max(width, std::strlen(kItems[i].text) + std::strlen(kItems[i].key) + 4);
    for (int i = first; i < end; ++i) {
      std::string s = std::string(" ") + kItems[i].text;
      s += std::string(width - s.size() - std::strlen(kItems[i].key) - 1, ' ') + kItems[i].key + " ";
      std::strncpy(g_texts[i], s.c_str(), kTextSize - 1);
    }
  }
}

void RunChoice(Editor& ed) {
  MSE_LPress = 0;  // the click that chose is taken, not left for what it runs
  if (g_menu.BarSel < 1 || g_menu.ItemSel < 1) return;
  const int i = FirstOf(g_menu.BarSel) + g_menu.ItemSel - 1;
  if (i < FirstOf(g_menu.BarSel + 1)) kItems[i].run(ed);
}

}  // namespace

void PlaceMenus(const Editor& ed) {
  static const bool built = (BuildTexts(), true);
  (void)built;
  const int16_t bar_row = int16_t(ed.status_top + kMenuLine.row);
  const int16_t bar_left = int16_t(ed.status_left + kMenuLine.col);
  const bool colour = g_look.colour;
  // The choice of the last run (BarSel, ItemSel) stays.
  g_menu.BarTextColor = g_look.menu_line;
  g_menu.BarSelColor = colour ? 0x0F : 0x07;
  g_menu.ItemColor = colour ? g_look.menu_line : int16_t(0x07);
  g_menu.ItemSelColor = colour ? 0x0F : 0x70;
  g_menu.HotColor = colour ? 0x2F : 0x0F;
  g_menu.BarItems = g_bar;
  g_menu.PullDowns = g_pulls;
  g_menu.BarCount = kTitleCount;
  for (int t = 0; t < kTitleCount; ++t) {
    g_bar[t] = {int16_t(bar_left + kTitles[t].first), int16_t(bar_left + kTitles[t].last), kTitles[t].hot_key,
                kTitles[t].text};
    const int first = FirstOf(t + 1), count = FirstOf(t + 2) - first;
    const int16_t width = int16_t(std::strlen(g_texts[first]) + 2);
    // Under the title when the box and its shadow fit below the bar, else
    // above the status box.
    int16_t top = int16_t(bar_row + 1);
    if (top + count + 2 > ed.Rows()) top = int16_t(ed.status_top - count - 2);
    int16_t left = int16_t(g_bar[t].FirstCol - 1);
    left = int16_t(std::min<int>(left, ed.Columns() - width - 1));
    for (int i = 0; i < count; ++i)
      g_items[first + i] = {int16_t(top + 1 + i), int16_t(left + 1), g_texts[first + i], kItems[first + i].hot};
    g_pulls[t] = {top, left, int16_t(top + count + 1), int16_t(left + width - 1), int16_t(count), g_buffer,
                  &g_items[first]};
  }
  // Hidden, the status box has no menu line a press could fall on.
  MenuSystem(MS_BAR_ROW, &g_menu, ed.status_on ? bar_row : int16_t(0xFF));
  MenuSystem(MS_BAR_LEFT, &g_menu, bar_left);
  MenuSystem(MS_BAR_RIGHT, &g_menu, int16_t(bar_left + kMenuLineCells - 1));
  MenuSystem(MS_SHADOW_ON, &g_menu);
  MenuSystem(MS_ALT_ON, &g_menu);
}

bool MenuKey(uint16_t key) {
  if (key == K_F10 || key == K_ALT_F) return true;
  for (const Title& t : kTitles)
    if (t.hot_key == key) return true;
  return false;
}

void RunMenus(Editor& ed, uint16_t key) {
  // F10 opens the first menu; Alt+F, the first letter of "F1 Help", its own.
  if (key == K_F10) key = K_ALT_M;
  if (key == K_ALT_F) key = K_ALT_H;
  const bool hidden = !ed.status_on;
  if (hidden) {
    ed.status_on = true;  // for as long as a menu is open
    PlaceMenus(ed);
    Draw(ed);
  }
  const int16_t result = key ? MenuSystem(PUT_KEY, &g_menu, int16_t(key)) : MenuSystem(ACTIVE, &g_menu);
  if (hidden) {
    ed.status_on = false;
    PlaceMenus(ed);
  }
  // Run with the status box as it was: "on/off" turns it on.
  if (result == 1) RunChoice(ed);
}

bool IdleMenus(Editor& ed) {
  if (!ed.status_on) return false;
  const int16_t result = MenuSystem(ACTIVE, &g_menu);
  if (result == 1) RunChoice(ed);
  return result != 0;
}

}  // namespace yox
