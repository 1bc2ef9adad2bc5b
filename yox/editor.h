// The designer's state and the pieces of its work, file by file: the
// screen (screen.cpp), the cursor and typing (typing.cpp), the marked
// block (block.cpp), the menus (menus.cpp), the boxes it asks in
// (dialogs.cpp, help.cpp), the files (files.cpp), the text modes and the
// Video menu (video_modes.cpp) and the loop that reads the keys and the
// mouse (editor.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design.h"

namespace yox {

// The rectangle with two corners given in any order.
Rect Corners(int16_t row1, int16_t col1, int16_t row2, int16_t col2);

// What keys and the mouse do just now.
enum class Mode : uint8_t {
  kEdit,         // typing; with a block marked, its commands
  kMarking,      // the cursor keys stretch a block from the anchor
  kPlacing,      // a block being moved or copied follows the cursor keys and the mouse
  kPlacingBox,   // the cursor keys move the status box
};

// The colours of YOX's own boxes and menus, for a colour or a monochrome
// screen.
struct Look {
  bool colour;
  int16_t frame, menu_line;                  // the status box's
  int16_t normal, reverse, highlight;        // menus, questions, file boxes
  int16_t start_background, start_colour;    // a new design's background, the first colour to type in
  int16_t shadow;                            // the shadow colour (SetShadowColor) it draws shadows in
};
extern Look g_look;

struct Editor {
  Design design;
  Design saved;       // the design as its file holds it (a new one: as it started)
  std::string path;   // the file's DOS path; empty for one never saved
  // Undo steps: the design as it was before a change, and the cursor.
  struct Step {
    Design design;
    int16_t row, col;
  };
  std::vector<Step> undo;
  bool typing = false;  // the last step typed a character: the next one joins its undo step

  int16_t row = 0, col = 0;  // the cursor
  int16_t margin = 0;        // the column Enter goes back to: where typing began
  uint8_t colour = 0;        // what typing, boxes, lines and fills draw in
  bool insert = false;       // typing shifts the row's rest right
  bool symbols = false;      // letters type the symbols of the group under them
  bool down = false;         // typing moves the cursor down instead of right
  int group = 0;             // the symbol group, 0-2

  bool status_on = true;
  int16_t status_top = 0, status_left = 0;
  int16_t mouse_row = 0, mouse_col = 0;  // as the status box shows them

  Mode mode = Mode::kEdit;
  bool marked = false;       // a block is marked (also while marking)
  Rect block{};
  int16_t anchor_row = 0, anchor_col = 0;  // the corner a marking started from
  bool copying = false;      // placing a copy (else moving)
  int16_t place_row = 0, place_col = 0;  // where the placed block's top left goes

  bool outlines = false;  // the objects shown by outlines over the design

  bool quit = false;

  bool Modified() const { return !(design == saved); }
  int16_t Rows() const { return design.rows; }
  int16_t Columns() const { return design.columns; }
};

// ------------------------------------------------------------- screen.cpp

// Draws the design (the block reversed, a block being placed where it
// goes), the status box over it, and places the cursor.
void Draw(const Editor& ed);
// The design alone on the screen, and the screen read back into it: a
// drawing of the library between the two changes the design.
void PutDesign(const Design& design);
void TakeDesign(Design& design);
// The status box's rectangle.
Rect StatusRect(const Editor& ed);
// Keeps the status box on the screen.
void ClampStatus(Editor& ed);
// The same, and the box to the other end of the screen when the cursor has
// gone under it.
void KeepStatusClear(Editor& ed);
// The status box where a new screen of that many rows has it.
void HomeStatus(Editor& ed);

// ------------------------------------------------------------- typing.cpp

// An undo step: the design as it is before a change.
void Remember(Editor& ed);
void Undo(Editor& ed);
// The cursor to (row, col), kept on the screen; `margin` also moves the
// column Enter goes back to.
void MoveCursor(Editor& ed, int row, int col, bool margin = true);
// Handles a key that moves the cursor or edits text; false for any other.
bool TypingKey(Editor& ed, uint16_t key);
// Types a character at the cursor in the current colour.
void TypeChar(Editor& ed, uint8_t ch);
// The character a typed key gives (a symbol in symbol mode), 0 for none.
uint8_t CharOfKey(const Editor& ed, uint16_t key);

// -------------------------------------------------------------- block.cpp

void StartMarking(Editor& ed);
// Handles a key while a block is marked or being marked or placed; false
// when the key is none of the block's.
bool BlockKey(Editor& ed, uint16_t key);
void Unmark(Editor& ed);
void BoxBlock(Editor& ed);
void ColourBlock(Editor& ed);
void ShadowBlock(Editor& ed);
void FillBlockWith(Editor& ed);
void ClearBlock(Editor& ed);
void LineInBlock(Editor& ed);
void StartPlacing(Editor& ed, bool copy);
void PlaceAt(Editor& ed, int row, int col);
void DropBlock(Editor& ed);
// Every block command refuses, with a message, when no block is marked.
bool NeedBlock(Editor& ed);
// Runs a drawing of the library on the design, as an undo step: the design
// alone on the screen, drawn on, read back.
void DrawOnDesign(Editor& ed, const std::function<void()>& drawing);

// ------------------------------------------------------------ objects.cpp

// The Source menu: the marked block made an object of the design, the
// objects' settings, the outlines, and the source itself.
void MarkMenu(Editor& ed);
void MarkField(Editor& ed);
void MarkWindow(Editor& ed);
void MarkBox(Editor& ed);
void RemoveObjects(Editor& ed);
void ToggleOutlines(Editor& ed);
void NameScreen(Editor& ed);
void ChooseExitKeys(Editor& ed);
void TryScreen(Editor& ed);
void GenerateProgram(Editor& ed);
// The objects as a block operation leaves them: those wholly inside
// `from` moved (or, for boxes and windows, copied) by rows and columns,
// those that lay wholly where the block went gone; or with `cleared`,
// those wholly inside `from` gone.
void MoveObjects(Design& d, const Rect& from, int rows, int cols, bool copy);
void ClearObjects(Design& d, const Rect& area);
// The outlines of the objects drawn over a copy of the design.
void Outline(Design& shown);

// -------------------------------------------------------------- menus.cpp

// Builds the menu records for where the status box is; call after it moved.
void PlaceMenus(const Editor& ed);
// Whether the key opens a menu (Alt and a title's letter, F10).
bool MenuKey(uint16_t key);
// Runs the menus with that key, or with the mouse press on the menu line
// (key 0), and what was chosen.
void RunMenus(Editor& ed, uint16_t key);
// The status box's menu line with no press and no key: a tap on Alt opens
// the first menu.  True when a menu was open.
bool IdleMenus(Editor& ed);

// ------------------------------------------------------------ dialogs.cpp

// A colour from the colour chart (three on a monochrome screen), or -1.
int ChooseColour(int current);
// A frame type 0-11 from a list, or -1.
int ChooseFrame();
// A character typed (a symbol in symbol mode), or -1 for Esc.
int AskChar(const Editor& ed, const char* question);
// A file name typed into `name` (kNameSize bytes, given as it starts);
// false for Esc.
inline constexpr int kNameSize = 80;
bool AskName(const char* title, char* name);
// The same for any text, after the prompt (up to five characters), of
// the characters of the class (CC_).
bool AskText(const char* title, const char* prompt, uint16_t char_class, char* text);
// A question answered YES (true) or NO.
bool Ask(const char* question, bool yes_first);
// A message until a key or a click, which it takes.
void Tell(const char* message);
// A message for a moment, until a key or a click, which it leaves.
void Notice(const char* message);
// An error: a DOS code's message, or one of YOX's below.
enum : int16_t {
  kErrForeign = 1001,
  kErrOtherVersion,
  kErrDamaged,
  kErrNoSuchMode,
  kErrNoBlock,
  kErrNotALine,
  kErrNotAField,
};
void InstallErrors();
void ShowHelp();
void About();

// -------------------------------------------------------------- files.cpp

// Where the files of a design go: beside it, or for a new one in the
// current directory; ends in '\'.
std::string DesignDirectory(const Editor& ed);
// Writes the bytes, after asking when another file has the name (with
// `ask`); true once they are on the disk.
bool WriteAs(const char* path, const void* bytes, size_t length, bool ask);

// The design at a DOS path: 0, a DOS code, or one of kErr above.
int16_t ReadDesignFile(const char* path, Design* design);
// Takes a design read: its mode set, the cursor home, nothing to undo.
// False (nothing changed) when the adapter lacks its mode.
bool TakeNewDesign(Editor& ed, Design design, const std::string& path);
void NewDesign(Editor& ed);
void LoadDesign(Editor& ed);
void SaveDesign(Editor& ed);
void SaveDesignAs(Editor& ed);
void ExportDump(Editor& ed);
void ExportSource(Editor& ed);
// Quits, asking first when the changes would be lost (or, with `ask`,
// anyway).
void QuitYox(Editor& ed, bool ask);
// Keeps the changes of a design that was not saved in RESCUE.YOX beside it
// (in the current directory for a new one): its DOS path, or "" when there
// was nothing to keep or it could not be written.
std::string RescueDesign(const Editor& ed);

// ---------------------------------------------------------- video_modes.cpp

// The screen this program started on: colour or monochrome.
bool MonochromeScreen();
// Whether the adapter can show the mode.
bool AdapterHas(const TextMode& mode);
// Sets the mode; false, and back in the mode it was in, when the adapter
// did not take it.  The mouse is started again for it.
bool SetTextMode(const TextMode& mode);
void ChooseMode(Editor& ed);
void ChooseBackground(Editor& ed);
void ToggleStatus(Editor& ed);
void StartPlacingStatus(Editor& ed);

// ------------------------------------------------------------- editor.cpp

// Reads keys and the mouse until the user quits.
void RunEditor(Editor& ed);
// The editor at its start: an empty design or the one given.
Editor NewEditor();

}  // namespace yox
