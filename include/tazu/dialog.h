// Dialog messages, MouseButton, ScrollWindow, ListWindow, LineEditor, Fields2, Fields,
// tag lists, Calendar, ScrollList, TextWindow, ListManager.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------ dialog messages

// Messages sent to a dialog function.  One code space is shared by all of
// them; where two names share a number, the element decides which it means.
TAZU_CONST(int16_t, INIT = 0);
TAZU_CONST(int16_t, DRAW = 1);
TAZU_CONST(int16_t, WRITE = 2);
TAZU_CONST(int16_t, ACTIVE = 3);
TAZU_CONST(int16_t, PUT_KEY = 4);
TAZU_CONST(int16_t, DRAW_BORDER = 5);
TAZU_CONST(int16_t, PUT_CHAR = 5);
TAZU_CONST(int16_t, POSITION_BEGIN = 6);
TAZU_CONST(int16_t, POSITION_END = 7);
TAZU_CONST(int16_t, POSITION_UP = 8);
TAZU_CONST(int16_t, POSITION_RIGHT = 8);
TAZU_CONST(int16_t, POSITION_DOWN = 9);
TAZU_CONST(int16_t, POSITION_LEFT = 9);
TAZU_CONST(int16_t, POSITION_SET = 10);
TAZU_CONST(int16_t, CLS = 11);
TAZU_CONST(int16_t, INSERT_SPACE = 11);
TAZU_CONST(int16_t, DELETE_CHAR = 12);
TAZU_CONST(int16_t, CLEAR_BUFFER = 14);
TAZU_CONST(int16_t, MOUSE_CHECK = 15);
TAZU_CONST(int16_t, REMEASURE = 16);
TAZU_CONST(int16_t, REDRAW = 19);
TAZU_CONST(int16_t, VALIDATE = 20);
TAZU_CONST(int16_t, SHADOW_ON = 20);
TAZU_CONST(int16_t, SET_COLORS = 21);
TAZU_CONST(int16_t, SHADOW_OFF = 21);
TAZU_CONST(int16_t, RESET = 100);
TAZU_CONST(int16_t, PAGE_UP = 101);
TAZU_CONST(int16_t, PAGE_DOWN = 102);
TAZU_CONST(int16_t, START_FIELD = 103);
TAZU_CONST(int16_t, SET_BAR_CHARS = 104);

// Codes a dialog function returns.
TAZU_CONST(int16_t, OK = 0);
TAZU_CONST(int16_t, EXIT_KEY = 1);          // a key of ExitKeys; the key is in Key
TAZU_CONST(int16_t, MOUSE_EVENT = 2);       // left press outside; MSE_LPress left set
TAZU_CONST(int16_t, BUFFER_END = 3);        // already at the last line or column
TAZU_CONST(int16_t, BUFFER_BEGIN = 4);      // already at the first line or column
TAZU_CONST(int16_t, ILLEGAL_KEY = 5);       // a key the element does not handle; in Key
TAZU_CONST(int16_t, BUFFER_FULL = 6);       // LineEditor
TAZU_CONST(int16_t, ILLEGAL_POSITION = 7);  // POSITION_SET outside the list or text
TAZU_CONST(int16_t, NEW_POSITION = 8);      // the cursor moved; see Position
TAZU_CONST(int16_t, MOUSE_SELECT = 9);      // chosen with the mouse
TAZU_CONST(int16_t, MOUSE_INSIDE = 15);     // MOUSE_CHECK: the press is inside
TAZU_CONST(int16_t, NEW_MOUSEPOS = 16);     // the cursor moved by the mouse
TAZU_CONST(int16_t, BLOCK_MARK = 17);       // lines marked by dragging
TAZU_CONST(int16_t, NOTHING_TO_DELETE = 18);  // LineEditor
TAZU_CONST(int16_t, NO_ITEMS = -2);         // the item list pointer is null

// ------------------------------------------------------ dialog defaults

// The colours every INIT copies into its record; SetDialogColor changes
// all three.
extern int16_t DialogNormalColor;     // 0x07
extern int16_t DialogReverseColor;    // 0x70
extern int16_t DialogHighlightColor;  // 0x0F
void SetDialogColor(int16_t normal, int16_t reverse, int16_t highlight);

// The default exit keys (Shift-Tab, Tab, keypad Enter, Enter, Esc), ended
// by 0.  The list lives for the whole run; elements point at it.
extern const uint16_t DialogExitKeys[6];

// The arrows at the ends of the scroll bars.
TAZU_CONST(uint8_t, BAR_ARROW_UP = 0x18);
TAZU_CONST(uint8_t, BAR_ARROW_DOWN = 0x19);
TAZU_CONST(uint8_t, BAR_ARROW_RIGHT = 0x1A);
TAZU_CONST(uint8_t, BAR_ARROW_LEFT = 0x1B);
// The first scroll-bar characters of ScrollWindow and ListWindow.
TAZU_CONST(uint8_t, BAR_BACKGROUND = 0xB0);  // light shade
TAZU_CONST(uint8_t, BAR_THUMB = 0xDB);       // full block

// ------------------------------------------------------------ MouseButton

// An on-screen push button, driven by the dialog messages INIT, DRAW,
// ACTIVE, MOUSE_CHECK and RESET.
typedef struct MBData MBData;
struct MBData {
  int16_t NormalColor;       // caption and frame while not active
  int16_t ReverseColor;      // while active
  int16_t UpperRow;          // the mouse-sensitive area (and frame), inclusive
  int16_t LeftCol;
  int16_t LowerRow;
  int16_t RightCol;
  int16_t TextRow;           // where the caption starts
  int16_t TextCol;
  const char* Text;          // the caption
  int16_t Frame;             // nonzero: DRAW frames the area
  int16_t Active;            // 1 while the button is the active one
  const uint16_t* ExitKeys;  // keys ending ACTIVE, ended by 0
  uint16_t Key;              // the key that last ended ACTIVE
};

// MouseButton's default exit keys (Esc, keypad Enter, Enter, Tab,
// Shift-Tab), ended by 0.
extern const uint16_t MouseButtonExitKeys[6];

int16_t MouseButton(int16_t msg, MBData* mb);
// MouseButton's DRAW on its own: the caption (and with Frame the frame, a
// double line while Active, else a single one) in ReverseColor while
// Active, else in NormalColor.  A null record draws nothing, a null
// caption only the frame.
void DrawMouseButton(const MBData* mb);
// MouseButton's MOUSE_CHECK on its own: MOUSE_INSIDE (15) while the left
// button is down inside the button's area (its edges included), else
// MOUSE_EVENT (2), also for a null record.
int16_t CheckMouseButton(const MBData* mb);

// ---------------------------------------------------------- ScrollWindow

typedef struct SWData SWData;
struct SWData {
  int16_t NormalColor;          // ordinary lines and the frame
  int16_t ReverseColor;         // the current line
  int16_t UpperRow;             // the frame, inclusive
  int16_t LeftCol;
  int16_t LowerRow;
  int16_t RightCol;
  int16_t BoxType;              // frame type; negative: no frame
  int16_t ScrollBars;           // draw bars when the list does not fit
  int16_t BarColor;             // bars and arrows
  const char* const* Items;     // the lines, ended by a null pointer
  uint8_t* Tags;                // optional: one byte an item, 1 = tagged
  int16_t TagColor;             // tagged lines
  const char* Title;            // optional, centred on the top frame row
  int16_t TitleColor;
  const uint16_t* ExitKeys;     // keys ending ACTIVE, ended by 0
  uint16_t ItemCount;           // computed: items before the null pointer
  uint16_t MaxItemLen;          // computed: the longest item
  uint16_t Top;                 // the item on the first line
  uint16_t Position;            // the current item
  uint16_t ColOffset;           // leading characters scrolled out of view
  int16_t VThumb;               // computed: row of the vertical thumb, -1 none
  int16_t HThumb;               // computed: column of the horizontal thumb, -1 none
  uint16_t Rows;                // computed: LowerRow - UpperRow - 1
  uint16_t Cols;                // computed: RightCol - LeftCol - 1
  int16_t VBarOn;               // computed: the vertical bar is drawn
  int16_t HBarOn;               // computed: the horizontal bar is drawn
  uint16_t Key;                 // the key that last ended ACTIVE
};

// ScrollWindow's bar characters, shared by all its windows (SET_BAR_CHARS).
extern uint8_t SWBarChar;
extern uint8_t SWThumbChar;

// arg1: the target of POSITION_SET, the background character of
// SET_BAR_CHARS; arg2: the thumb character of SET_BAR_CHARS.
int16_t ScrollWindow(int16_t msg, SWData* sw, int16_t arg1, int16_t arg2);
#ifdef __cplusplus
int16_t ScrollWindow(int16_t msg, SWData* sw, int16_t arg1 = 0, int16_t arg2 = 0);  // C++: arg1 and arg2 may be left out
#endif
// Moves to the next item starting with the character of Key: 0, or -1 when
// none matched.
int16_t SW_MoveTo(SWData* sw);

// ------------------------------------------------------------ ListWindow

// A framed list in newspaper columns: the items run down the first column
// and on at the top of the next; the window scrolls a column at a time.
typedef struct LWData LWData;
struct LWData {
  int16_t NormalColor;          // ordinary items and the frame
  int16_t ReverseColor;         // the current item
  int16_t UpperRow;             // the frame, inclusive
  int16_t LeftCol;
  int16_t LowerRow;
  int16_t RightCol;
  int16_t BoxType;              // frame type; negative: no frame
  int16_t ScrollBars;           // draw the bar when not all columns fit
  int16_t BarColor;             // the bar, its arrows and thumb
  const char* const* Items;     // the items, ended by a null pointer
  uint8_t* Tags;                // optional: one byte an item, 1 = tagged
  int16_t TagColor;             // tagged items
  const char* Title;            // optional, centred on the top frame row
  int16_t TitleColor;
  const uint16_t* ExitKeys;     // keys ending ACTIVE, ended by 0
  int16_t FixedWidth;           // nonzero: keep the caller's ColWidth
  uint16_t ItemCount;           // computed: items before the null pointer
  uint16_t ColWidth;            // cells a column, separator included
  uint16_t Top;                 // first item of the first visible column
  uint16_t Position;            // the current item
  uint16_t Rows;                // computed: items a column
  uint16_t VisibleCols;         // computed: columns that fit
  uint16_t TotalCols;           // computed: columns the list needs
  uint16_t PageSize;            // computed: Rows x VisibleCols
  int16_t HThumb;               // computed: column of the thumb, -1 none
  uint16_t Key;                 // the key that last ended ACTIVE
};

// ListWindow's bar characters, shared by all its windows (SET_BAR_CHARS).
extern uint8_t LWBarChar;
extern uint8_t LWThumbChar;
// ListWindow's default exit keys, the same five as DialogExitKeys.
extern const uint16_t ListWindowExitKeys[6];

// arg1: the target of POSITION_SET, the background character of
// SET_BAR_CHARS; arg2: the thumb character of SET_BAR_CHARS.
int16_t ListWindow(int16_t msg, LWData* lw, int16_t arg1, int16_t arg2);
#ifdef __cplusplus
int16_t ListWindow(int16_t msg, LWData* lw, int16_t arg1 = 0, int16_t arg2 = 0);  // C++: arg1 and arg2 may be left out
#endif
// Moves to the next item starting with the character of Key: 0, or -1 when
// none matched.
int16_t LW_MoveTo(LWData* lw);

// What every dialog function shares: the exit-key test and the hit test of
// a pending left press (in C++ also as tazu::dialog::InKeyList, PressCheck
// and LeftPress).

// Whether key is in a 0-terminated list (a null list holds nothing).
bool InKeyList(const uint16_t* list, uint16_t key);
// MOUSE_INSIDE when a left press is pending (MSE_LPress is 1) inside the
// inclusive rectangle, else MOUSE_EVENT.  A test, not a poll: it never
// lets the machine idle.
int16_t PressCheck(int16_t row1, int16_t col1, int16_t row2, int16_t col2);
// MSE_LPress as an element's input loop sees it.  Reading the word is a
// poll, and a poll that finds it as it was lets the machine idle, which
// may bring the release.  An element entered with a press pending (the
// caller saw it and passed it on) must act on it, so the first look of a
// loop takes the word as it stands; later looks are polls, so that a loop
// that finds nothing sleeps.
int16_t LeftPress(bool first_look);

#ifdef __cplusplus
}  // extern "C"
namespace tazu::dialog {
using ::InKeyList;
using ::LeftPress;
using ::PressCheck;
}  // namespace tazu::dialog
extern "C" {
#endif

// ------------------------------------------------------------ LineEditor

typedef struct LEData LEData;
struct LEData {
  int16_t PromptColor;          // the prompt
  int16_t PromptRow;
  int16_t PromptCol;
  const char* Prompt;           // optional
  int16_t TextColor;            // the input area
  int16_t Row;                  // the input area: one row from Col, Width cells
  int16_t Col;
  uint16_t Width;
  uint16_t MaxLen;              // capacity; the buffer holds MaxLen + 1 bytes
  uint16_t CharClass;           // accepted characters, CC_ bits
  int16_t SpecialMode;          // 1: SpecialChars end the edit; else accepted as they are
  const char* SpecialChars;     // optional, 7-bit characters
  char* Buffer;                 // the text, 0-terminated, zeros after it up to MaxLen
  const char* Literals;         // optional: the fixed characters of a formatted field
  const uint16_t* ExitKeys;     // keys ending ACTIVE, ended by 0
  int16_t InsertMode;           // 1 insert, 0 overwrite
  int16_t InsertShape;          // cursor shape: 0 hidden, 1 underline, 2 block
  int16_t OverwriteShape;
  int16_t BlockColor;           // 0: no block; else the colour of the marked stretch
  uint16_t BlockStart;          // first marked index
  uint16_t BlockEnd;            // last marked index, inclusive
  uint16_t Key;                 // the key that ended ACTIVE; after MOUSE_EVENT 1 if dragged
  uint16_t Cursor;              // index of the character under the cursor
  uint16_t ColOffset;           // index of the first character shown
  int16_t Changed;              // 1 once the text was edited since INIT or RESET
};

// LineEditor's exit keys: Shift-Tab, Tab, Esc, keypad Enter, Enter, 0.
extern const uint16_t LEExitKeys[6];
// The buffer of every LEData that keeps its INIT value: 40 characters.
extern char LEDefaultBuffer[41];

// arg: the key of PUT_KEY and PUT_CHAR, the 1-based column of POSITION_SET.
int16_t LineEditor(int16_t msg, LEData* le, int16_t arg);
#ifdef __cplusplus
int16_t LineEditor(int16_t msg, LEData* le, int16_t arg = 0);  // C++: arg may be left out
#endif

// A line typed at the keyboard: a LineEditor of `length` characters at
// (row, col) in attr (as wide as the screen leaves room for; longer text
// scrolls), starting empty, with its editing keys.  Enter ends it and gives
// the length of the text in buffer, which holds length + 1 bytes.  Esc
// clears the line; Esc on an empty line gives -1 and an empty buffer.  A
// click elsewhere is passed over.  -1 at once, the buffer untouched, for a
// null buffer or a length below 1.  Tab and Shift-Tab are passed over; a
// full line takes a typed character in its last cell, as LineEditor does.
// The cursor is put back as it was.
int16_t GetString(int16_t attr, int16_t row, int16_t col, int16_t length, char* buffer);

// Character classes of CharClass and CheckChar.
TAZU_CONST(uint16_t, CC_ANY = 0x001);       // every character
TAZU_CONST(uint16_t, CC_LETTER = 0x002);    // A-Z, a-z
TAZU_CONST(uint16_t, CC_DIGIT = 0x004);     // 0-9
TAZU_CONST(uint16_t, CC_CAPITAL = 0x008);   // a-z turned into capitals first
TAZU_CONST(uint16_t, CC_NUMERIC = 0x010);   // with CC_DIGIT: also + - .
TAZU_CONST(uint16_t, CC_FILENAME = 0x020);  // printable but for space and ^+=/[]":;,?*\<>|
TAZU_CONST(uint16_t, CC_SPANISH = 0x040);   // with CC_LETTER: also the Spanish letters and signs
TAZU_CONST(uint16_t, CC_PUNCT = 0x080);     // space and punctuation
TAZU_CONST(uint16_t, CC_PATH = 0x100);      // like CC_FILENAME, but : and \ allowed
TAZU_CONST(uint16_t, CC_WILDPATH = 0x200);  // like CC_PATH, and ? and * too
TAZU_CONST(uint16_t, CC_EXPONENT = 0x400);  // with CC_DIGIT: also + - . E e

// The character of key (capitalised under CC_CAPITAL) when the classes
// accept it, else 0.
int16_t CheckChar(uint16_t key, uint16_t classes);

// ------------------------------------------------------ TagItem and Select

// A check box: "( )" at (Row, Col), the check mark inside when tagged, the
// text from Col + 4.
typedef struct TIData TIData;
struct TIData {
  int16_t Color;                // the whole item
  int16_t Row;
  int16_t Col;                  // the opening bracket
  int16_t Tagged;               // 1 = tagged; space and clicks flip the low byte
  const char* Text;
  const uint16_t* ExitKeys;     // keys ending ACTIVE, ended by 0
  uint16_t Key;                 // the key that last ended ACTIVE
};

// A group of radio buttons of which one is chosen.
typedef struct SLData SLData;
struct SLData {
  int16_t Color;                // title and options
  int16_t TitleRow;
  int16_t TitleCol;
  const char* Title;            // optional, null = none
  const uint16_t* ExitKeys;     // keys ending ACTIVE, ended by 0
  uint16_t Count;               // computed by DRAW: the number of options
  uint16_t Selected;            // the chosen option
  uint16_t Key;                 // the key that last ended ACTIVE
};

// One option of a Select group; the array ends with a null Text.
typedef struct SLOption SLOption;
struct SLOption {
  int16_t Row;
  int16_t Col;                  // the opening bracket of the mark
  const char* Text;
};

int16_t TagItem(int16_t msg, TIData* ti);
// DRAW returns the number of options.
int16_t Select(int16_t msg, SLOption* options, SLData* sl);

// --------------------------------------------------------------- Fields2

// Field kinds of F2Field::Type.  Other values get no turn.
TAZU_CONST(int16_t, F2_LINEEDITOR = 1);    // Data: LEData
TAZU_CONST(int16_t, F2_SCROLLWINDOW = 2);  // Data: SWData
TAZU_CONST(int16_t, F2_MOUSEBUTTON = 3);   // Data: MBData
TAZU_CONST(int16_t, F2_TAGITEM = 4);       // Data: TIData
TAZU_CONST(int16_t, F2_SELECT = 5);        // Data: SLOption array, Extra: SLData
TAZU_CONST(int16_t, F2_LISTWINDOW = 6);    // Data: LWData
TAZU_CONST(int16_t, F2_CALENDAR = 7);      // Data: CalData
TAZU_CONST(int16_t, F2_USER = 100);        // F2_SetUserFunc's function with (msg, Data, Extra)

// Answers of a FieldCheck.  Any other answer keeps the field; after a
// MOUSE_EVENT turn the clicked field becomes current.
TAZU_CONST(int16_t, F2_STAY = 5);        // the field gets the next turn; a press is dropped
TAZU_CONST(int16_t, F2_NEXT = 8);        // the next field, the first after the last
TAZU_CONST(int16_t, F2_PREVIOUS = 9);    // the previous field, the last before the first
TAZU_CONST(int16_t, F2_GOTO = 10);       // the field in Index; a press is dropped
TAZU_CONST(int16_t, F2_LEAVE = 13);      // ACTIVE ends
TAZU_CONST(int16_t, F2_GOTO_LEAVE = 16); // the field in Index, then ACTIVE ends
TAZU_CONST(int16_t, F2_VALIDATE = 20);   // leave if every field accepts, else go to the first that refuses
TAZU_CONST(int16_t, F2_ROUTE_CLICK = 2); // the default check's answer to MOUSE_EVENT

typedef struct F2Info F2Info;
typedef int16_t (*FieldCheck)(F2Info* info);
typedef int16_t (*F2UserFunc)(int16_t msg, void* data, void* extra);

// One field; the array ends with a field whose Data is null.
typedef struct F2Field F2Field;
struct F2Field {
  int16_t Type;                 // F2_ kind
  void* Data;                   // the element's record (F2_SELECT: the options)
  void* Extra;                  // F2_SELECT: the SLData; F2_USER: the user record
  FieldCheck Check;             // null: DRAW installs F2_DefaultCheck
};

// The state of a form, passed to every FieldCheck.
struct F2Info {
  int16_t Message;              // the last turn's code, START_FIELD, or EXIT_KEY while validating
  uint16_t Key;                 // the field's last key; Tab while validating
  F2Field* FieldArray;
  int16_t Index;                // the current field; a check may set it for F2_GOTO
  int16_t Count;                // fields counted by DRAW and REDRAW
};

// colors: SET_COLORS' normal (a) and highlight (b) colours.  Returns info.
// ACTIVE on a form with no field (or before DRAW) ends at once with
// Message NO_ITEMS, and so does a form of which no field can take a turn.
F2Info* Fields2(int16_t msg, F2Field* fields, F2Info* info, int16_t a, int16_t b);
#ifdef __cplusplus
F2Info* Fields2(int16_t msg, F2Field* fields, F2Info* info, int16_t a = 0, int16_t b = 0);  // C++: a and b may be left out
#endif
// The function F2_USER fields are run with.
void F2_SetUserFunc(F2UserFunc func);
// The check of every field that has none of its own.
int16_t F2_DefaultCheck(F2Info* info);

// ---------------------------------------------------------------- Fields

// One input field of Fields: its label and where it goes, then the input
// area (Length cells from (Row, Col)), the caller's buffer of Length + 1
// bytes and the characters it accepts.  The array ends with a field whose
// Buffer is null.
typedef struct FieldDef FieldDef;
struct FieldDef {
  int16_t LabelRow;
  int16_t LabelCol;
  const char* Label;            // optional: null draws none
  int16_t Row;
  int16_t Col;
  int16_t Length;               // cells, and characters the buffer takes
  char* Buffer;                 // the text, 0-terminated; edited in place
  uint16_t CharClass;           // CC_ classes
};

// The older data-entry screen: draws every label in labelColor and every
// input area in fieldColor, then edits the fields one after another with
// LineEditor, from the first.  Tab, Enter and Down (a full field too) go
// to the next field, Shift-Tab and Up to the previous one (wrapping); a
// click on a field makes it current.  A key of exitKeys (ended by 0) ends
// the form, with the texts in the buffers; nothing else does (not even
// Esc, unless listed).  Answers the key that ended it, or 0, drawing
// nothing, for no field, no exit key, a field of no length, or a label or
// an input area that does not fit on the screen.  The screen is left as
// the form drew it; the cursor comes back as it was.  The exit keys are a
// list of unsigned, as the source text YOX generates declares them.
uint16_t Fields(int16_t labelColor, int16_t fieldColor, FieldDef* fields, const unsigned* exitKeys);
// The same with the exit keys in a list of key words, as every other exit
// key list of the library (in C++ also as Fields).
uint16_t Fields16(int16_t labelColor, int16_t fieldColor, FieldDef* fields, const uint16_t* exitKeys);
#ifdef __cplusplus
}  // extern "C"
// C++: Fields over a list of key words is Fields16.
inline uint16_t Fields(int16_t labelColor, int16_t fieldColor, FieldDef* fields, const uint16_t* exitKeys) {
  return Fields16(labelColor, fieldColor, fields, exitKeys);
}
extern "C" {
#endif

// ------------------------------------------- ScrollList and TextWindow
//
// Pop-ups over ScrollWindow: the area under the frame (row1, col1) -
// (row2, col2) is saved with Window and put back, with the cursor, before
// they answer.  Both answer NO_ITEMS (-2), drawing nothing, when the frame
// is off the screen or has no inside (fewer than three rows or columns).
// A title wider than the inside of the frame is cut to it.

// A list of strings (a null pointer after the last) in a ScrollWindow with
// an optional title, scrolled and paged with its keys and bars.  Enter or a
// double click chooses the current line, a letter goes to the next line
// starting with it (SW_MoveTo).  Answers the chosen line's index (0 the
// first), -1 for Esc or a press outside the frame, or NO_ITEMS also for a
// null or empty list, and for one it cannot answer for: more than 32,768
// items (the last index an answer holds is 32,767) or an item longer than
// 65,535 characters.
int16_t ScrollList(int16_t normal, int16_t reverse, int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                   const char* const* items, const char* title);

// Text (a newline ends each line) in a frame with an optional title,
// drawn as a ScrollWindow but with counts of its own, so that a text of any
// number of lines of any length is shown whole; scrolled rather than
// chosen from: Up and Down move the view a line, PgUp
// and PgDn a page, Home and End to the start and the end, Left and Right
// a column; a press on a scroll bar's arrow or beside its thumb does the
// same (held: again every 15 hundredths).  The bars are in barAttr.
// Answers EXIT_KEY after Esc or Enter, MOUSE_EVENT after a press outside
// the frame (left pending for the caller), -1 when no memory could be had
// for the lines, or NO_ITEMS also for a null text.
int16_t TextWindow(int16_t attr, int16_t barAttr, int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                   const char* text, const char* title);

// ----------------------------------------------------------- ListManager

// A list of strings kept in memory: ListManager copies each string it is
// given and keeps the copies in Items, a null pointer after the last, so
// that ScrollWindow and ScrollList can show it as it stands.
typedef struct LMData LMData;
struct LMData {
  char** Items;                 // the copies; null while the list never held one
  uint16_t Count;               // strings in the list
  uint16_t Capacity;            // pointers Items has room for, the null one included
  void* (*Alloc)(size_t);       // where the memory comes from (INIT: malloc and free);
  void (*Free)(void*);          //   a program or a test may put in its own
};

// ListManager's messages (besides INIT, which empties the record without
// freeing anything and sets the C heap: send LM_CLEAR first to reuse one).
TAZU_CONST(int16_t, LM_ADD = 40);     // text: a copy goes at the end; answers its index
TAZU_CONST(int16_t, LM_REMOVE = 41);  // index: the string goes, those after it move up; OK
TAZU_CONST(int16_t, LM_FIND = 42);    // text: the index of the first equal string, else -1
TAZU_CONST(int16_t, LM_COUNT = 43);   // answers Count
TAZU_CONST(int16_t, LM_CLEAR = 44);   // every string and the table given back; OK

// LM_ADD answers -1, the list as it was, when memory is short or the list
// already holds 32767 strings, and NO_ITEMS (-2) for a null text; LM_REMOVE
// answers ILLEGAL_POSITION for an index outside the list; LM_FIND -1 for a
// null text.  A null record answers NO_ITEMS; other messages answer OK.
int16_t ListManager(int16_t msg, LMData* lm, const char* text, int16_t index);
#ifdef __cplusplus
int16_t ListManager(int16_t msg, LMData* lm, const char* text = nullptr, int16_t index = 0);  // C++: text and index may be left out
#endif

// -------------------------------------------------- TagList2 and TagList

// A double-framed box with a list to tag and OK and Cancel buttons under
// it.  Only one is on the screen at a time: its elements are library-wide.
typedef struct TLData TLData;
struct TLData {
  int16_t NormalColor;          // box, list lines, buttons
  int16_t CursorColor;          // the list's current line
  int16_t ReverseColor;         // tagged lines, the list's bars, the active button
  int16_t UpperRow;             // the box, inclusive
  int16_t LeftCol;
  int16_t LowerRow;
  int16_t RightCol;
  const char* const* Items;     // the list, ended by a null pointer
  uint8_t* Tags;                // one byte an item, 1 = tagged; changed as the user works
};

// TagList2's message that runs the dialog: 0 confirmed, -1 cancelled.
TAZU_CONST(int16_t, TL_RUN = 2);

// INIT, DRAW, RESET and TL_RUN.  DRAW makes a box that is too small for a
// one-line list and the buttons larger, and moves a box that does not fit
// onto the screen; the record tells where the box went.
int16_t TagList2(int16_t msg, TLData* tl);
// The OK and Cancel prompts and their columns from the box's LeftCol for
// later DRAWs; the strings stay the caller's.  A null list puts back
// "\xF0 OK \xF0" and "\xF0 CANCEL \xF0" at 5 and 15.
void TL_SetUserLang(const char* const* prompts, uint8_t ok_col, uint8_t cancel_col);

// One entry of TagList; the array ends with a null Text.
typedef struct TLEntry TLEntry;
struct TLEntry {
  int16_t Tag;                  // low byte 1 = tagged
  const char* Text;
};

// Runs a tag list over copies of the entries' tags: 0 confirmed (the
// tags written back), -1 cancelled (entries unchanged), -2 no memory for
// the copies.
int16_t TagList(int16_t normal, int16_t reverse, TLEntry* entries);

// Where TagList's copies come from (default: the C heap).  A program or a
// test may put in its own, e.g. one that runs short; null restores it.
typedef struct TagListHeap TagListHeap;
struct TagListHeap {
  void* (*Alloc)(size_t);
  void (*Free)(void*);
};
void SetTagListHeap(const TagListHeap* heap);

// ------------------------------------------------- dates and the Calendar

// A day serial: January 1, 1900 is 1, December 31, 2077 is 65014; serial n
// falls on week day n mod 7 (0 = Sunday).
TAZU_CONST(uint16_t, LAST_DAY_SERIAL = 65014);

int16_t LeapYear(int16_t year);
// 28-31; a month outside 1-12 gives month - 1.
int16_t DaysPerMonth(int16_t year, int16_t month);
// 0 for a date outside January 1, 1900 .. December 31, 2077 or not a date.
uint16_t Date2Num(int16_t month, int16_t day, int16_t year);
// 0, or -1 for a serial outside 1..65014 (the four words are left alone).
int16_t Num2Date(uint16_t serial, int16_t* month, int16_t* day, int16_t* year, int16_t* week_day);

typedef struct CalData CalData;
struct CalData {
  int16_t NormalColor;          // box, texts and days
  int16_t ReverseColor;         // the selected day
  int16_t UpperRow;             // the 12 x 32 box
  int16_t LeftCol;
  int16_t BoxType;              // frame type of the box and its divider
  const uint16_t* ExitKeys;     // keys ending ACTIVE, ended by 0
  int16_t Language;             // 0 English, 1 Spanish, other: C_SetUserLang's names
  int16_t Month;                // 1-12
  int16_t Day;                  // 1-31
  int16_t Year;                 // 1900-2077
  uint16_t Key;                 // the last exit or illegal key
};

// The names C_SetUserLang installs: twelve month names from January, and
// a 30-character day header starting on the Sunday column.
typedef struct CalNames CalNames;
struct CalNames {
  const char* Months[12];
  const char* DayHeader;
};

extern int16_t CalShadow;       // 1: DRAW casts a shadow (SHADOW_ON / SHADOW_OFF)

int16_t Calendar(int16_t msg, CalData* cal);
// Copies the pointers into the slots shared by every calendar whose
// Language is 2 or more and sets cal's Language to 3; the strings must
// stay in place.
void C_SetUserLang(CalData* cal, const CalNames* names);

#ifdef __cplusplus
}  // extern "C"
#endif
