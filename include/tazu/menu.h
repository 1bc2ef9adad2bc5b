// Menu, MouseMenu, MenuSystem, item lists, PopMenu and TagMenu.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------------- menu items

// One item of a pull-down (and of Menu/MouseMenu): its screen position, its
// text and its hot letter.
typedef struct MenuItem MenuItem;
struct MenuItem {
  int16_t Row;
  int16_t Col;
  const char* Text;  // pull-down texts are padded to the box's interior width
  int16_t Hot;       // hot letter in the low byte; 0 = none
};

// The name the source text YOX generates uses for the item record.
typedef MenuItem MenuOpt;

// ------------------------------------------------------------- MenuSystem

// A title on the menu bar.
typedef struct MSBarItem MSBarItem;
struct MSBarItem {
  int16_t FirstCol;  // columns the title covers on the bar row
  int16_t LastCol;
  uint16_t HotKey;   // key word as GetKey returns it (Alt+V is 0x2F00)
  const char* Text;  // written unchanged, with its own spaces around it
};

// The pull-down of one title: its frame, its items and where the screen
// under it is kept while it is open.
typedef struct MSPullDown MSPullDown;
struct MSPullDown {
  int16_t Top;
  int16_t Left;
  int16_t Bottom;
  int16_t Right;
  int16_t Count;    // number of items
  uint8_t* Buffer;  // the frame's rectangle (with shadows one row and column more), 2 bytes a cell
  MenuItem* Items;
};

// The menu record, owned by the caller.
typedef struct MSData MSData;
struct MSData {
  int16_t BarTextColor;  // titles not selected and the rest of the bar
  int16_t BarSelColor;   // the selected title
  int16_t ItemColor;     // items not selected; the frame unless a frame colour is set
  int16_t ItemSelColor;  // the selected item
  int16_t HotColor;      // hot letters; the interior with shadows
  MSBarItem* BarItems;
  MSPullDown* PullDowns;  // one per title, same order
  int16_t BarCount;
  int16_t BarSel;   // chosen title, 1-based; 0 none
  int16_t ItemSel;  // chosen item, 1-based; 0 none
};

// MenuSystem's own messages (besides INIT, DRAW, ACTIVE and PUT_KEY).
TAZU_CONST(int16_t, MS_SHADOW_ON = 20);
TAZU_CONST(int16_t, MS_SHADOW_OFF = 21);
TAZU_CONST(int16_t, MS_LINES_ON = 22);
TAZU_CONST(int16_t, MS_LINES_OFF = 23);
TAZU_CONST(int16_t, MS_FRAME = 24);
TAZU_CONST(int16_t, MS_BAR_ROW = 25);
TAZU_CONST(int16_t, MS_BAR_LEFT = 26);
TAZU_CONST(int16_t, MS_BAR_RIGHT = 27);
TAZU_CONST(int16_t, MS_ALT_ON = 29);
TAZU_CONST(int16_t, MS_ALT_OFF = 30);
TAZU_CONST(int16_t, MS_FRAME_COLOR = 31);
TAZU_CONST(int16_t, MS_FRAME_COLOR_OFF = 32);
TAZU_CONST(int16_t, MS_SHOW = 200);
TAZU_CONST(int16_t, MS_HIDE = 201);

// ACTIVE and PUT_KEY answer 1 (a choice: BarSel, ItemSel), 0 (nothing
// happened; a key that is no hot key stays in the buffer) or -1 (cancelled);
// every other message answers 0.
int16_t MenuSystem(int16_t msg, MSData* menu, int16_t arg);
#ifdef __cplusplus
int16_t MenuSystem(int16_t msg, MSData* menu, int16_t arg = 0);  // C++: arg may be left out
#endif

// ------------------------------------------------------ Menu and MouseMenu

// Moving-bar menus over items already placed on the screen: arrows move the
// highlight (wrapping), Enter or an item's hot letter chooses.  Both answer
// the chosen item (1-based) or -1 for Esc; MouseMenu also chooses by a left
// click on an item and answers -1 for a click outside left-right, top-bottom.
int16_t Menu(int16_t normal, int16_t selected, int16_t hot, int16_t count, const MenuItem* items);
int16_t MouseMenu(int16_t normal, int16_t selected, int16_t hot, int16_t count, const MenuItem* items, int16_t left,
                  int16_t right, int16_t top, int16_t bottom);

// ------------------------------------------------------------- item lists

// The two halves of Menu and MouseMenu, for programs that run their own
// loop over placed items.
//
// DrawItemList draws the count items (count read as a signed byte, as
// Menu does; none or fewer draws nothing) at their rows and columns in
// normal, each item's hot letter again in hot where the text holds it.
// Items are not clipped: callers keep them on the screen.
void DrawItemList(int16_t normal, int16_t hot, int16_t count, const MenuItem* items);
// The item (1-based) a press at (row, col) fell on: its row, and a column
// from its first to one past its last character; when several qualify the
// last wins.  0 when none does, and for a null or empty list.
int16_t CheckItemList(int16_t row, int16_t col, int16_t count, const MenuItem* items);

// -------------------------------------------------- PopMenu and TagMenu

// A pop-up menu: the items, a null pointer after the last, in a single-
// line box whose top left corner is (row, col), one item a row, padded to
// the longest so that the bar is one width.  The area under the box (and
// its shadow) is saved with Window and put back, with the cursor, before
// it answers.  Chosen as with MouseMenu: arrows (wrapping), Enter, an
// item's first letter (the last item holding it wins), a click on an item.
// Answers the item (1-based), -1 for Esc or a click outside the box, or
// NO_ITEMS (-2), drawing nothing, for a null or empty list, more than 127
// items, or a box that would leave the screen.
int16_t PopMenu(int16_t normal, int16_t selected, int16_t hot, int16_t row, int16_t col, const char* const* items);

// PopMenu's box with a tag mark (the check mark of TagItem) left of every
// tagged item; tags holds one byte an item, 1 = tagged.  Space, a hot
// letter or a click on an item flips its tag; Enter confirms.  Works on a
// copy: the tags are written back only on Enter.  Answers the number of
// tagged items after Enter, -1 for Esc or a click outside the box (tags
// unchanged), NO_ITEMS (-2) as PopMenu, or for null tags.
int16_t TagMenu(int16_t normal, int16_t selected, int16_t hot, int16_t row, int16_t col, const char* const* items,
                uint8_t* tags);

// Whether PopMenu and TagMenu cast a shadow (off at the start).
extern int16_t PMShadow;
void PopMenuShadowOn(void);
void PopMenuShadowOff(void);

#ifdef __cplusplus
}  // extern "C"
#endif
