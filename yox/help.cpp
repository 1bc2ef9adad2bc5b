// The help screen: every key of the designer, a line each, in a window
// that scrolls; Esc leaves it.
#include <string>

#include "editor.h"
#include "tazu.h"

namespace yox {

namespace {

constexpr const char* kHelp[] = {
    "THE SCREEN",
    "  Arrows             move the cursor; Home, End: the row's start and end",
    "  PgUp, PgDn         the top and the bottom row",
    "  Ctrl+Home, End     the top left and the bottom right cell",
    "  Ctrl+Left, Right   the previous and the next word",
    "  Tab, Shift+Tab     the next and the previous tab stop (every 8 columns)",
    "  Enter              the next row, at the column where typing began",
    "  Mouse click        puts the cursor there",
    "",
    "TYPING",
    "  Any character      typed in the current color at the cursor",
    "  Ins                insert (the row's rest moves right) or overwrite",
    "  Del                deletes the character under the cursor",
    "  Backspace          deletes the character before the cursor",
    "  Ctrl+D             typing moves the cursor down or right (the arrow",
    "                     in the STATUS BOX; a click on it does the same)",
    "  F4                 symbol mode: a letter types the symbol under it",
    "                     in the STATUS BOX (its \x12 icon lit)",
    "  F5                 the next symbol group (a click on \x12 too)",
    "  F6                 the color to type and draw in (a click on the",
    "                     color sample too)",
    "  A click on a letter or a symbol in the STATUS BOX types it.",
    "",
    "BLOCKS",
    "  F7, then arrows    marks a block from the cursor; Enter or F7 ends,",
    "                     Esc lets it go.  Or drag the mouse over it.",
    "  With a block marked:",
    "    B                a box around it, of a frame type 0-11",
    "    C                its color",
    "    S                a shadow",
    "    F                filled with a character",
    "    R or Del         cleared to the background",
    "    L                a line along it (one row high or one column",
    "                     wide), joining the frames it ends on",
    "    M, P             moves it, or a copy of it: the arrows or the",
    "                     mouse put it; Enter or a click drops it",
    "    Esc              lets it go (a right click too)",
    "  Ctrl+U             undoes the last change (again: the one before)",
    "",
    "THE COLOR CHART",
    "  Arrows and Enter, a click on a box, or the color's two hex digits",
    "  (1E is yellow on blue); Esc leaves the color as it was.",
    "",
    "OBJECTS AND THE SOURCE (the Source menu, Alt+S)",
    "  Menu               with a block: each of its rows with a text is an",
    "                     item of the screen's menu; without: its colors",
    "                     and the hot letter of the item at the cursor",
    "  Field              a block one row high: a label, then an input",
    "                     field in a color of its own, of the screen's form",
    "  Window             the block as an area the screen saves and gives",
    "                     back; Box: the block's frame as a box",
    "  Remove objects     those inside the block, or under the cursor",
    "  Ctrl+O             shows the objects by outlines, or hides them",
    "  Screen name, Exit keys, Try the screen, Generate source...",
    "",
    "MENUS AND FILES",
    "  Alt+M, E, S, V, H  the menus Main, Edit, Source, Video and Help;",
    "                     F10 the first; or click on the menu line",
    "  F1                 this help; Esc leaves it",
    "  F2, F3             saves the design, loads one",
    "  F8                 the STATUS BOX off and on",
    "  F9, then arrows    moves the STATUS BOX (or drag it with the mouse)",
    "  Alt+X              quits; Esc asks first",
};

}  // namespace

void ShowHelp() {
  std::string text;
  for (const char* line : kHelp) text += std::string(line) + "\n";
  PushCursor();
  TextWindow(g_look.normal, g_look.reverse, 0, 0, int16_t(VideoInfo.Rows - 1), int16_t(VideoInfo.Columns - 1),
             text.c_str(), " YOX keys ");
  PopCursor();
}

}  // namespace yox
