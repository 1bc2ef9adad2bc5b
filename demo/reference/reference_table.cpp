// The function reference: the library's catalogue, one group of names and
// descriptions for each topic.  Each description is at most three lines of
// at most 64 characters (the description box), '\n' between lines.
#include "demo/reference/reference_table.h"

#include <iterator>

namespace {

// ---------------------------------------------------------- Dialog functions
constexpr const char* kDialogNames[] = {
    "Calendar",     "FieldCheck", "Fields2",  "LineEditor", "ListWindow", "LW_MoveTo",  "MenuSystem",
    "MouseButton",  "ScrollWindow", "Select", "SW_MoveTo",  "TagItem",    "TagList2",   "TextWindow",
    nullptr,
};
constexpr const char* kDialogText[] = {
    "Displays a calendar for a given month and year.",
    "Receives messages from Fields2 and must act upon them by\n"
    "returning messages telling the action to take.",
    "Lets you integrate various dialog type functions to design very\n"
    "powerful data entry and dialog screens like this one.",
    "Edits a line of text with insert and overwrite modes, word\n"
    "moves, templates with fixed characters and character classes.",
    "Shows a list of items in newspaper columns. The FUNCTIONS window\n"
    "is a ListWindow.",
    "Moves the ListWindow cursor to the next item that starts with\n"
    "the letter typed.",
    "Handles a bar of pull-down menus with hot keys, arrow keys and\n"
    "the mouse. The main menu of this program is a MenuSystem.",
    "Draw and handles a mouse button. Like the < EXIT > prompt.",
    "Scrolls a list of lines inside a window. The TOPICS window\n"
    "is a ScrollWindow.",
    "Handles a group of options of which only one can be chosen,\n"
    "with the arrow keys or the mouse.",
    "Moves the ScrollWindow cursor to the next line that starts with\n"
    "the letter typed.",
    "Handles an item that is checked and unchecked with the space\n"
    "bar or a mouse click.",
    "Shows a list of items in a window, lets the user tag some of\n"
    "them, and ends with OK or CANCEL.",
    "Displays text into a window.",
};

// ----------------------------------------------------------- Expanded memory
constexpr const char* kEmsNames[] = {
    "EMS_Alloc",          "EMS_AvailableLogPages", "EMS_Exchange",      "EMS_Free",
    "EMS_GetAllHandlePages", "EMS_GetHandleCount", "EMS_GetHandleName", "EMS_GetHandlePages",
    "EMS_GetNamedHandle", "EMS_Init",              "EMS_Map",           "EMS_MapMultipleEMS",
    "EMS_Move",           "EMS_PageAdress",        "EMS_Realloc",       "EMS_RestorePageMap",
    "EMS_SavePageMap",    "EMS_SetHandleName",     "EMS_Status",        "EMS_TotalLogPages",
    "EMS_TotalPhPages",   "EMS_Version",           nullptr,
};
constexpr const char* kEmsText[] = {
    "Allocates a number of logical pages of expanded memory and\n"
    "returns the handle that owns them.",
    "Returns the number of logical pages of expanded memory that\n"
    "are still free.",
    "Exchanges two memory regions, in conventional or expanded\n"
    "memory, without changing the mapping of the page frame.",
    "Releases a handle and all the logical pages it owns.",
    "Fills an array with every active handle and the number of\n"
    "logical pages it owns.",
    "Returns the number of active expanded memory handles.",
    "Returns the eight-character name of a handle.",
    "Returns the number of logical pages owned by a handle.",
    "Searches for the handle that has the given name.",
    "Checks that an expanded memory manager is installed. Call it\n"
    "before any other expanded memory function.",
    "Maps a logical page of a handle into a physical page of the\n"
    "page frame.",
    "Maps several logical pages of a handle into physical pages in\n"
    "one call.",
    "Copies a memory region between conventional and expanded\n"
    "memory without changing the mapping of the page frame.",
    "Returns the address of a physical page of the page frame.",
    "Changes the number of logical pages owned by a handle.",
    "Restores the mapping of the page frame saved with\n"
    "EMS_SavePageMap.",
    "Saves the mapping of the page frame for a handle, to be\n"
    "restored with EMS_RestorePageMap.",
    "Gives a handle a name of up to eight characters.",
    "Indicates whether the memory manager is present and the\n"
    "hardware is working correctly.",
    "Returns the total number of logical pages of expanded memory.",
    "Returns the number of physical pages in the page frame.",
    "Returns the version of the expanded memory specification that\n"
    "the manager follows.",
};

// ----------------------------------------------------------- Extended memory
constexpr const char* kXmsNames[] = {
    "XMS_AllocExtended",    "XMS_FreeExtended",    "XMS_GetEMBHandleInfo", "XMS_GetVersion",
    "XMS_GlobalEnableA20",  "XMS_GlobalDisableA20", "XMS_Init",            "XMS_LocalEnableA20",
    "XMS_LocalDisableA20",  "XMS_LockExtended",    "XMS_MoveExtended",     "XMS_QueryA20",
    "XMS_QueryFreeExtended", "XMS_ReallocExtended", "XMS_ReleaseHMA",      "XMS_ReleaseUMB",
    "XMS_RequestHMA",       "XMS_RequestUMB",      "XMS_UnlockExtended",   nullptr,
};
constexpr const char* kXmsText[] = {
    "Allocates a block of extended memory of a number of kilobytes\n"
    "and returns its handle.",
    "Frees a block of extended memory and its handle.",
    "Returns the lock count and the size of an extended memory\n"
    "block, and the number of free handles.",
    "Returns the version of the extended memory specification, the\n"
    "driver's revision and whether the HMA exists.",
    "Enables the A20 line for a program that owns the HMA.",
    "Disables the A20 line enabled with XMS_GlobalEnableA20.",
    "Checks that an extended memory manager is installed and gets\n"
    "the address through which it is called.",
    "Enables the A20 line so that extended memory can be reached\n"
    "directly.",
    "Undoes one XMS_LocalEnableA20.",
    "Locks an extended memory block in place and returns its 32-bit\n"
    "linear address.",
    "Copies memory between conventional memory and extended memory\n"
    "blocks, in any direction.",
    "Tells whether the A20 line is enabled.",
    "Returns the largest free block and the total free extended\n"
    "memory, in kilobytes.",
    "Changes the size of an unlocked extended memory block.",
    "Releases the high memory area so that other programs can use\n"
    "it.",
    "Releases an upper memory block.",
    "Reserve the 64K-16 byte high memory area (HMA).",
    "Allocates an upper memory block, memory between 640K and 1M,\n"
    "or returns the size of the largest one free.",
    "Unlocks an extended memory block locked with XMS_LockExtended.",
};

// ---------------------------------------------------------------------- File
constexpr const char* kFileNames[] = {
    "AddExtension",  "Buf2Disk",      "ChangeExtension", "CloseFile",   "CreateFile",     "DeleteFile",
    "FileBox",       "FileBox2",      "FileBox3",        "File2Buf",    "FindFirst",      "FindNext",
    "GetCurrentDir", "GetDefaultDrive", "GetDiskFreeSpace", "GetFiles", "GetFileMode",    "GetFilePt",
    "GetFileSize",   "HBuf2Disk",     "HFile2Buf",       "MakeDir",     "MoveFilePt",     "MoveFilePt2Offset",
    "OpenFile",      "ReadFile",      "RemoveExtension", "RemoveDir",   "RenameFile",     "SetFileMode",
    "WFileBox",      "WriteFile",     nullptr,
};
constexpr const char* kFileText[] = {
    "Adds an extension to a file name that has none. A name that\n"
    "would not fit its buffer is refused, never cut.",
    "Writes a buffer of up to 64K - 1 bytes to a file, creating the\n"
    "file. A file it made that cannot be written whole is deleted.",
    "Replaces the extension of a file name, or adds one.",
    "Closes a file.",
    "Creates a file, or empties an existing one, and opens it.",
    "Deletes a file. Directories and read-only files are refused.",
    "Lets the user choose a file from a list of the files and\n"
    "directories that match a pattern, or type its name.",
    "Lets the user choose a file, like FileBox.\n"
    "Allows to change various display parameters.",
    "Lets the user choose a file from a detailed list with the size,\n"
    "date and time of each file, sorted by name, extension, date or\n"
    "size.",
    "Reads a whole file of up to 64K - 1 bytes into a buffer. A file\n"
    "bigger than the buffer is refused and nothing is read.",
    "Finds the first file that matches a search string and\n"
    "attributes.",
    "Finds the next file that matches the search of FindFirst.",
    "Returns the current directory of a drive.",
    "Returns the default drive.",
    "Returns the free space of a drive, in bytes.",
    "Gets the files that match the specified search string and\n"
    "attributes.",
    "Returns the attributes of a file or directory: read-only,\n"
    "hidden, system, directory, archive.",
    "Returns the position of a file's pointer.",
    "Returns the size of an open file, in bytes. Its pointer stays\n"
    "where it was.",
    "Writes a huge buffer, larger than 64K, to a file, in pieces\n"
    "that DOS can take, creating the file.",
    "Reads a file larger than 64K into a huge buffer, in pieces\n"
    "that DOS can take.",
    "Creates a directory.",
    "Moves a file's pointer from the start, the current position or\n"
    "the end of the file.",
    "Moves a file's pointer to an offset from the start of the file.",
    "Opens a file for reading, writing or both.",
    "Reads a number of bytes from a file into a buffer.",
    "Removes the extension from a file name.",
    "Removes an empty directory.",
    "Renames a file, or moves it to another directory of the same\n"
    "drive.",
    "Sets the attributes of a file or directory: read-only, hidden,\n"
    "system, archive.",
    "Lets the user choose a file in a window with a list of files\n"
    "and directories and a path field.",
    "Writes a number of bytes from a buffer to a file.",
};

// ------------------------------------------------------------------ Keyboard
constexpr const char* kKeyboardNames[] = {
    "CheckChar",         "ClearKeyBuf",           "EnhancedKeyboard", "GetExtendedAscii",
    "GetKey",            "GetString",             "KeyReady",         "KeyStatus",
    "MCR_CloseFile",     "MCR_Init",              "MCR_MacroDisable", "MCR_MacroEnable",
    "MCR_MacroExist",    "MCR_Play",              "MCR_ReadFile",     "MCR_Record",
    "MCR_RecordKey",     "MCR_RegisterBackF",     "MCR_RegisterMacro", "MCR_RegisterTrapKey",
    "MCR_Report",        "MCR_SaveMacro",         "MCR_UnregisterBackF", "MCR_UnregisterMacro",
    "MCR_UnregisterTrapKey", "WaitKeyMouse",      nullptr,
};
constexpr const char* kKeyboardText[] = {
    "Tells whether a character belongs to a class: letters, digits,\n"
    "upper or lower case, file names, numbers and more.",
    "Empties the keyboard buffer.",
    "Tells whether an enhanced keyboard (101/102 keys) is present.",
    "Translates an Alt key combination into a character of the\n"
    "extended ASCII set.",
    "Waits for a key and returns it. Plays macros, runs trap keys\n"
    "and the idle function while it waits.",
    "Reads a line typed at the keyboard into a buffer, with the\n"
    "editing keys. Esc clears the line, Enter ends it.",
    "Returns the key waiting in the keyboard buffer, or 0, without\n"
    "taking it.",
    "Returns the state of the Shift, Ctrl and Alt keys and of the\n"
    "lock keys.",
    "Closes a macro file.",
    "Sets the key that starts and stops recording a macro and the\n"
    "function told about each recording.",
    "Stops the keyboard functions from playing macros.",
    "Lets the keyboard functions play macros again.",
    "Tells whether a macro is assigned to a key.",
    "Plays an array of keys as if they were typed.",
    "Reads a macro file saved by MCR_SaveMacro, so that its macros\n"
    "play again. A damaged or foreign file loads nothing.",
    "Starts or ends the recording of a macro, as the START/STOP key\n"
    "does.",
    "Adds a key to the macro being recorded.",
    "Registers the idle function, called while the program waits\n"
    "for a key.",
    "Assigns a sequence of keys to a hot key.",
    "Registers a function that runs whenever a given key is\n"
    "pressed.",
    "Passes every macro in memory to the macro function, which may\n"
    "delete it.",
    "Opens a file if not open and saves the macros in memory to it.",
    "Removes the idle function.",
    "Removes the macro assigned to a hot key.",
    "Removes a trap key and its function.",
    "Waits for a key or a click of the left mouse button.",
};

// --------------------------------------------------------------------- Mouse
constexpr const char* kMouseNames[] = {
    "CheckMouseButton", "CheckMouse",  "DisableMouse", "DrawMouseButton", "HideMouse",
    "InitMouse",        "ResetMouse",  "ResetMouseCur", "SetHorLimit",    "SetMouseCur",
    "SetMouseIsr",      "SetMousePos", "SetVerLimit",  "ShowMouse",       nullptr,
};
constexpr const char* kMouseText[] = {
    "Tells whether the left mouse button is pressed on a mouse\n"
    "button.",
    "Checks for a mouse driver and a mouse.",
    "Stops the mouse driver from calling the mouse event routine.",
    "Draws a mouse button.",
    "Hides the mouse cursor.",
    "Checks for a mouse, resets the driver and installs the routine\n"
    "that keeps the mouse variables up to date.",
    "Resets the mouse driver: cursor hidden, in the middle of the\n"
    "screen, limits of the whole screen.",
    "Gives the mouse cursor back its normal look.",
    "Sets the minimum and maximum horizontal coordinates of the\n"
    "mouse cursor.",
    "Makes the mouse cursor show a given character.",
    "Sets an interrupt routine that keeps the mouse variables up to\n"
    "date: position, presses, releases and double clicks.",
    "Moves the mouse cursor to a row and column.",
    "Sets the minimum and maximum vertical coordinates of the mouse\n"
    "cursor.",
    "Shows the mouse cursor.",
};

// ------------------------------------------------------------ User-interface
constexpr const char* kUiNames[] = {
    "CheckItemList",   "C_SetUserLang",  "DialogBox",       "DrawItemList",   "EB_SetUserLang",
    "ErrorBox",        "ErrorShadowOff", "ErrorShadowOn",   "FB_SetUserLang", "FB3_SetUserLang",
    "Fields",          "InitUserError",  "Int24ShadowOff",  "Int24ShadowOn",  "I24_SetUserLang",
    "ListManager",     "Menu",           "MessageOff",      "MessageOn",      "MessageShadowOff",
    "MessageShadowOn", "MouseMenu",      "PopMenu",         "ScrollList",     "SetInt24Colors",
    "SetErrorBoxColor", "SetDialogColor", "SetShadowColor", "TagList",        "TagList2",
    "TagMenu",         "TL_SetUserLang", "WF_SetUserLang",  "YesNo",          "YesNoShadowOff",
    "YesNoShadowOn",   "YNSetPosition",  "YN_SetUserLang",  nullptr,
};
constexpr const char* kUiText[] = {
    "Tells which item of an item list the mouse was clicked on.",
    "Sets the month and day names of the Calendar, for another\n"
    "language.",
    "Displays a dialog box with a message and buttons and waits for\n"
    "the user's choice.",
    "Draws a list of items at their rows and columns.",
    "Sets the texts of the error box, for another language.",
    "Shows the message for an error code in a box and waits for a\n"
    "key or a click.",
    "Error boxes are drawn without a shadow.",
    "Error boxes cast a shadow.",
    "Sets the captions and the prompt of FileBox, for another\n"
    "language.",
    "Sets the captions and the prompt of FileBox3, for another\n"
    "language.",
    "Reads a screen of input fields, each with its label, position\n"
    "and length, until a key of its exit-key list.",
    "Sets the program's own table of error codes and messages for\n"
    "ErrorBox.",
    "The critical-error box is drawn without a shadow.",
    "The critical-error box casts a shadow.",
    "Sets the texts of the critical-error box, for another language.",
    "Keeps a list of strings in memory: adds, removes, finds and\n"
    "counts them.",
    "Displays a bar menu and returns the item chosen with the arrow\n"
    "keys, Enter or a hot letter.",
    "Closes the message box and restores the screen under it.",
    "Shows a message in a box, saving the screen under it.",
    "Message boxes are drawn without a shadow.",
    "Message boxes cast a shadow.",
    "Like Menu, and the items can also be chosen with the mouse.",
    "Displays a pop-up menu in a box and returns the item chosen.",
    "Scrolls a list of strings in a window and returns the one\n"
    "chosen.",
    "Sets the colours of the critical-error box.",
    "Sets the colour of the error box.",
    "Sets the normal and reverse colours the dialog functions start\n"
    "with.",
    "Sets the colour of the shadows cast by boxes.",
    "Lets the user tag items of a list. Works on copies: the list\n"
    "is changed only when the user ends with OK.",
    "Shows a list of items in a window, lets the user tag some of\n"
    "them, and ends with OK or CANCEL.",
    "Displays a pop-up menu whose items can be tagged and returns\n"
    "how many were.",
    "Sets the texts and buttons of TagList2, for another language.",
    "Sets the captions and the prompt of WFileBox, for another\n"
    "language.",
    "Asks a question in a box with YES and NO and returns the\n"
    "answer.",
    "The YES/NO box is drawn without a shadow.",
    "The YES/NO box casts a shadow.",
    "Sets the row and column where the YES/NO box appears.",
    "Sets the captions and hot keys of the YES/NO box, for another\n"
    "language.",
};

// --------------------------------------------------------------------- Video
constexpr const char* kVideoNames[] = {
    "BigCursor",     "Box",          "Center",        "ChangeDumpColor", "Cls",          "CursorOff",
    "CursorOn",      "DrawBoxLine",  "DrawLine",      "FillBlock",       "GetCurLine",   "GetCurCol",
    "GetCurSize",    "GSSBox",       "InitVideo",     "PushCursor",      "PopCursor",    "ScreenDump",
    "ScrollDown",    "ScrollUp",     "SetCurPos",     "SetCurSize",      "SetShadowColor", "SetUserBox",
    "SetUserBoxLine", "SetVideoMode", "SetVideoPage", "SetVideo25",      "SetVideo28",   "SetVideo4350",
    "Shadow",        "Video",        "VideoConfig",   "Window",          "WriteChar",    "WriteOffLen",
    "WriteOffset",   "WriteScreen",  "WriteScreenLen", nullptr,
};
constexpr const char* kVideoText[] = {
    "Makes the cursor a block.",
    "Draws a box to the screen. Draws only the box's frame and does\n"
    "not fill the box's interior.",
    "Returns the column at which a string is centred on the screen.",
    "Changes one colour of a screen dump into another before the\n"
    "dump is shown.",
    "Clears a rectangle of the screen in a colour.",
    "Hides the cursor.",
    "Shows the cursor.",
    "Draws a line across a box, joined to its frame.",
    "Draws a line of a character, to the right or downwards.",
    "Fills a rectangle of the screen with a character in a colour.",
    "Returns the row of the cursor.",
    "Returns the column of the cursor.",
    "Returns the shape of the cursor: its first and last scan\n"
    "lines.",
    "Draws a filled box with its frame; it can grow from the\n"
    "centre, sound a rising tone and cast a shadow.",
    "Sets the text mode: 80 columns, colour or monochrome.",
    "Saves the cursor's position and shape on the cursor stack.",
    "Restores the cursor's position and shape from the cursor\n"
    "stack.",
    "Shows a screen dump: characters and colours stored row after\n"
    "row.",
    "Scrolls a rectangle of the screen down by a number of rows,\n"
    "clearing the rows it leaves in a colour.",
    "Scrolls a rectangle of the screen up by a number of rows,\n"
    "clearing the rows it leaves in a colour.",
    "Moves the cursor to a row and column.",
    "Sets the shape of the cursor.",
    "Sets the colour of the shadows cast by boxes.",
    "Sets the eight characters of the user-defined frame type 12.",
    "Sets the line-end characters of the user-defined frame type.",
    "Sets a video mode.",
    "Selects the video page shown on the screen and written to.",
    "Sets the 25-line text mode.",
    "Sets the 28-line text mode of the VGA.",
    "Sets the 43-line (EGA) or 50-line (VGA) text mode.",
    "Casts a shadow to the right of and below a rectangle.",
    "Returns the video segment: B800h for colour, B000h for\n"
    "monochrome.",
    "Fills a record with the adapter, the mode, the page, the rows\n"
    "and the columns of the screen.",
    "Saves a rectangle of the screen and clears it, or restores\n"
    "what was saved.",
    "Writes a character a number of times in a colour.",
    "Writes a number of characters of a string at a screen offset.",
    "Writes a character at a screen offset.",
    "Writes a string to the screen in a colour, straight into video\n"
    "memory.",
    "Writes a number of characters of a string to the screen.",
};

// --------------------------------------------------------------------- Other
constexpr const char* kOtherNames[] = {
    "BackgroundOn", "BackgroundOff", "Beep",      "Bin2Ascii",  "Date2Num",     "DaysPerMonth", "Dissolve",
    "GetDate",      "GetFreeMem",    "GetTime",   "Huge2Far",   "LeapYear",     "Num2Date",     "PercentBar",
    "SetBin2AsciiDel", "ShellSort",  "SortPointers", "Sound",   "SoundOff",     "SoundOn",      "StopWatch",
    "TrapInt23",    "TrapInt24",     "TSound",    "WaitTime",   nullptr,
};
constexpr const char* kOtherText[] = {
    "Runs a function in the background on every timer tick.",
    "Stops the background function.",
    "Sounds a short beep.",
    "Converts a long integer numbers to ASCII, adds commas to number.",
    "Converts a date to a day number, counted from January 1, 1900.",
    "Returns the number of days of a month.",
    "Clears the screen with a dissolving effect: rings, curtains,\n"
    "blinds or quadrants.",
    "Returns the system date.",
    "Returns the size of the largest block of free DOS memory.",
    "Returns the time of day in hundredths of a second.",
    "Turns a huge pointer into a normalised far pointer: the same\n"
    "address with an offset of 0 to 15.",
    "Tells whether a year is a leap year.",
    "Converts a day number back into a date.",
    "Draws a bar filled to a percentage, with the percentage\n"
    "written after it.",
    "Permits changing the comma used in the display of numbers when\n"
    "using the Bin2Ascii function to periods.",
    "Sorts an array using the shell sort algorithm.",
    "Sorts an array of pointers that hold the address of strings in\n"
    "alphabetical order.",
    "Sounds a tone of a frequency on the speaker until SoundOff.",
    "Turns the speaker off.",
    "Turns the speaker on.",
    "Starts a stop-watch, or returns the hundredths of a second\n"
    "since it was started.",
    "Ctrl-Break and Ctrl-C no longer stop the program: they are\n"
    "counted instead.",
    "DOS critical errors are answered by a box with RETRY and\n"
    "CANCEL.",
    "Sounds a tone of a frequency for a number of hundredths of a\n"
    "second.",
    "Waits a number of hundredths of a second.",
};

static_assert(std::size(kDialogNames) == std::size(kDialogText) + 1);
static_assert(std::size(kEmsNames) == std::size(kEmsText) + 1);
static_assert(std::size(kXmsNames) == std::size(kXmsText) + 1);
static_assert(std::size(kFileNames) == std::size(kFileText) + 1);
static_assert(std::size(kKeyboardNames) == std::size(kKeyboardText) + 1);
static_assert(std::size(kMouseNames) == std::size(kMouseText) + 1);
static_assert(std::size(kUiNames) == std::size(kUiText) + 1);
static_assert(std::size(kVideoNames) == std::size(kVideoText) + 1);
static_assert(std::size(kOtherNames) == std::size(kOtherText) + 1);

}  // namespace

const char* const ReferenceTopicNames[kReferenceTopics + 1] = {
    "Dialog functions", "Expanded memory", "Extended memory", "File",  "Keyboard",
    "Mouse",            "User-interface",  "Video",           "Other", nullptr,
};

const ReferenceTopic ReferenceTopics[kReferenceTopics] = {
    {"Dialog %s", kDialogNames, kDialogText, int16_t(std::size(kDialogText))},
    {"Expanded Memory %s", kEmsNames, kEmsText, int16_t(std::size(kEmsText))},
    {"Extended Memory %s", kXmsNames, kXmsText, int16_t(std::size(kXmsText))},
    {"File related %s", kFileNames, kFileText, int16_t(std::size(kFileText))},
    {"Keyboard related %s", kKeyboardNames, kKeyboardText, int16_t(std::size(kKeyboardText))},
    {"Mouse related %s", kMouseNames, kMouseText, int16_t(std::size(kMouseText))},
    {"User-interface related %s", kUiNames, kUiText, int16_t(std::size(kUiText))},
    {"Video related %s", kVideoNames, kVideoText, int16_t(std::size(kVideoText))},
    {"Other %s", kOtherNames, kOtherText, int16_t(std::size(kOtherText))},
};

const char* const ReferenceHelpText =
    "functions are shown in the right window,\n"
    "Use UP/DOWN arrow keys or mouse to select topic,\n"
    "press TAB to select function.";

std::string ReferenceOneLine(const char* description) {
  std::string line = description;
  for (char& c : line)
    if (c == '\n') c = ' ';
  return line;
}

// Topic indexes of ReferenceTopics, for the table below.
enum : int16_t { kDialog, kEms, kXms, kFile, kKeyboard, kMouse, kUi, kVideo, kOther };

const ReferenceExtra ReferenceExtras[] = {
    {"F2_DefaultCheck", kDialog, "The check of every Fields2 field that has none of its own."},
    {"F2_SetUserFunc", kDialog, "Sets the function that runs the user-defined fields of Fields2."},
    {"InKeyList", kDialog, "Tells whether a key is in a 0-terminated list of keys."},
    {"PressCheck", kDialog, "Tells whether a pending left press lies inside a rectangle."},
    {"LeftPress", kDialog, "Reads the left-press flag as the input loop of a dialog function does."},
    {"SelectLogicalDrive", kFile, "Makes a letter the active one of a floppy drive that answers to two."},
    {"DirListingAlloc", kFile, "Allocates the store of the detailed listing that FileBox3 shows."},
    {"DirListingRead", kFile, "Reads a directory into the detailed listing's store, sorted."},
    {"DirListingFree", kFile, "Frees the store of the detailed listing."},
    {"SetDirStoreHeap", kFile, "Chooses where the detailed listing's store takes its memory from."},
    {"SafeBuf2Disk", kFile, "Writes a buffer to a file, replacing the old one only once the new one is whole."},
    {"K_Fn", kKeyboard, "The key word of function key n."},
    {"K_SHIFT_Fn", kKeyboard, "The key word of function key n with Shift."},
    {"K_CTRL_Fn", kKeyboard, "The key word of function key n with Ctrl."},
    {"K_ALT_Fn", kKeyboard, "The key word of function key n with Alt."},
    {"KeyChar", kKeyboard, "The character byte of a key word."},
    {"KeyScan", kKeyboard, "The scan-code byte of a key word."},
    {"Fields16", kUi, "Fields with its exit keys in a list of key words."},
    {"MessageSetPosition", kUi, "Sets where the message boxes of MessageOn appear."},
    {"SetTagListHeap", kUi, "Chooses where TagList takes the memory for its copies from."},
    {"DialogBoxShadowOn", kUi, "Makes the dialog boxes of DialogBox cast a shadow."},
    {"DialogBoxShadowOff", kUi, "The dialog boxes of DialogBox cast no shadow."},
    {"PopMenuShadowOn", kUi, "Makes the menus of PopMenu and TagMenu cast a shadow."},
    {"PopMenuShadowOff", kUi, "The menus of PopMenu and TagMenu cast no shadow."},
    {"TrapInt10", kOther, "The video BIOS's character output does nothing until the program ends."},
    {"Crc32", kOther, "The CRC-32 of a buffer, as zip and PNG compute it."},
    {"AtExit", kOther, "Adds a function to the exit list, which runs when the program ends."},
    {"RunWithExitList", kOther, "Runs the program's entry, then the exit list."},
    {"SharedSafePoint", kOther, "Hands pending hardware events over to the program: a safe point."},
    {"SharedPolled", kOther, "Tells the machine whether a poll found something, so that it may idle."},
    {"SharedWord", kOther, "A use from C of a 16-bit variable that an interrupt routine keeps."},
    {"SharedByte", kOther, "A use from C of a byte that an interrupt routine keeps."},
    {nullptr, 0, nullptr},
};
