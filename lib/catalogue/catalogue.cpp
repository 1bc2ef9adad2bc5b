// The catalogue's rows and the views the Function Reference reads, built
// from them when the program is compiled.
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tazu::catalogue {
namespace {

constexpr Function kFunctions[] = {
    // ------------------------------------------------------ Dialog functions
    {"Calendar", kDialog, "Displays a calendar for a given month and year."},
    {"FieldCheck", kDialog,
     "Receives messages from Fields2 and must act upon them by\n"
     "returning messages telling the action to take."},
    {"Fields2", kDialog,
     "Lets you integrate various dialog type functions to design very\n"
     "powerful data entry and dialog screens like this one."},
    {"LineEditor", kDialog,
     "Edits a line of text with insert and overwrite modes, word\n"
     "moves, templates with fixed characters and character classes."},
    {"ListWindow", kDialog,
     "Shows a list of items in newspaper columns. The FUNCTIONS window\n"
     "is a ListWindow."},
    {"LW_MoveTo", kDialog,
     "Moves the ListWindow cursor to the next item that starts with\n"
     "the letter typed."},
    {"MenuSystem", kDialog,
     "Handles a bar of pull-down menus with hot keys, arrow keys and\n"
     "the mouse. The main menu of this program is a MenuSystem."},
    {"MouseButton", kDialog, "Draw and handles a mouse button. Like the < EXIT > prompt."},
    {"ScrollWindow", kDialog,
     "Scrolls a list of lines inside a window. The TOPICS window\n"
     "is a ScrollWindow."},
    {"Select", kDialog,
     "Handles a group of options of which only one can be chosen,\n"
     "with the arrow keys or the mouse."},
    {"SW_MoveTo", kDialog,
     "Moves the ScrollWindow cursor to the next line that starts with\n"
     "the letter typed."},
    {"TagItem", kDialog,
     "Handles an item that is checked and unchecked with the space\n"
     "bar or a mouse click."},
    {"TagList2", kDialog,
     "Shows a list of items in a window, lets the user tag some of\n"
     "them, and ends with OK or CANCEL."},
    {"TextWindow", kDialog, "Displays text into a window."},
    {"F2_DefaultCheck", kDialog, "The check of every Fields2 field that has none of its own.", kNotListed},
    {"F2_SetUserFunc", kDialog, "Sets the function that runs the user-defined fields of Fields2.", kNotListed},
    {"InKeyList", kDialog, "Tells whether a key is in a 0-terminated list of keys.", kNotListed},
    {"PressCheck", kDialog, "Tells whether a pending left press lies inside a rectangle.", kNotListed},
    {"LeftPress", kDialog, "Reads the left-press flag as the input loop of a dialog function does.", kNotListed},

    // ------------------------------------------------------- Expanded memory
    {"EMS_Alloc", kEms,
     "Allocates a number of logical pages of expanded memory and\n"
     "returns the handle that owns them."},
    {"EMS_AvailableLogPages", kEms,
     "Returns the number of logical pages of expanded memory that\n"
     "are still free."},
    {"EMS_Exchange", kEms,
     "Exchanges two memory regions, in conventional or expanded\n"
     "memory, without changing the mapping of the page frame."},
    {"EMS_Free", kEms, "Releases a handle and all the logical pages it owns."},
    {"EMS_GetAllHandlePages", kEms,
     "Fills an array with every active handle and the number of\n"
     "logical pages it owns."},
    {"EMS_GetHandleCount", kEms, "Returns the number of active expanded memory handles."},
    {"EMS_GetHandleName", kEms, "Returns the eight-character name of a handle."},
    {"EMS_GetHandlePages", kEms, "Returns the number of logical pages owned by a handle."},
    {"EMS_GetNamedHandle", kEms, "Searches for the handle that has the given name."},
    {"EMS_Init", kEms,
     "Checks that an expanded memory manager is installed. Call it\n"
     "before any other expanded memory function."},
    {"EMS_Map", kEms,
     "Maps a logical page of a handle into a physical page of the\n"
     "page frame."},
    {"EMS_MapMultipleEMS", kEms,
     "Maps several logical pages of a handle into physical pages in\n"
     "one call."},
    {"EMS_Move", kEms,
     "Copies a memory region between conventional and expanded\n"
     "memory without changing the mapping of the page frame."},
    {"EMS_PageAdress", kEms, "Returns the address of a physical page of the page frame."},
    {"EMS_Realloc", kEms, "Changes the number of logical pages owned by a handle."},
    {"EMS_RestorePageMap", kEms,
     "Restores the mapping of the page frame saved with\n"
     "EMS_SavePageMap."},
    {"EMS_SavePageMap", kEms,
     "Saves the mapping of the page frame for a handle, to be\n"
     "restored with EMS_RestorePageMap."},
    {"EMS_SetHandleName", kEms, "Gives a handle a name of up to eight characters."},
    {"EMS_Status", kEms,
     "Indicates whether the memory manager is present and the\n"
     "hardware is working correctly."},
    {"EMS_TotalLogPages", kEms, "Returns the total number of logical pages of expanded memory."},
    {"EMS_TotalPhPages", kEms, "Returns the number of physical pages in the page frame."},
    {"EMS_Version", kEms,
     "Returns the version of the expanded memory specification that\n"
     "the manager follows."},

    // ------------------------------------------------------- Extended memory
    {"XMS_AllocExtended", kXms,
     "Allocates a block of extended memory of a number of kilobytes\n"
     "and returns its handle."},
    {"XMS_FreeExtended", kXms, "Frees a block of extended memory and its handle."},
    {"XMS_GetEMBHandleInfo", kXms,
     "Returns the lock count and the size of an extended memory\n"
     "block, and the number of free handles."},
    {"XMS_GetVersion", kXms,
     "Returns the version of the extended memory specification, the\n"
     "driver's revision and whether the HMA exists."},
    {"XMS_GlobalEnableA20", kXms, "Enables the A20 line for a program that owns the HMA."},
    {"XMS_GlobalDisableA20", kXms, "Disables the A20 line enabled with XMS_GlobalEnableA20."},
    {"XMS_Init", kXms,
     "Checks that an extended memory manager is installed and gets\n"
     "the address through which it is called."},
    {"XMS_LocalEnableA20", kXms,
     "Enables the A20 line so that extended memory can be reached\n"
     "directly."},
    {"XMS_LocalDisableA20", kXms, "Undoes one XMS_LocalEnableA20."},
    {"XMS_LockExtended", kXms,
     "Locks an extended memory block in place and returns its 32-bit\n"
     "linear address."},
    {"XMS_MoveExtended", kXms,
     "Copies memory between conventional memory and extended memory\n"
     "blocks, in any direction."},
    {"XMS_QueryA20", kXms, "Tells whether the A20 line is enabled."},
    {"XMS_QueryFreeExtended", kXms,
     "Returns the largest free block and the total free extended\n"
     "memory, in kilobytes."},
    {"XMS_ReallocExtended", kXms, "Changes the size of an unlocked extended memory block."},
    {"XMS_ReleaseHMA", kXms,
     "Releases the high memory area so that other programs can use\n"
     "it."},
    {"XMS_ReleaseUMB", kXms, "Releases an upper memory block."},
    {"XMS_RequestHMA", kXms, "Reserve the 64K-16 byte high memory area (HMA)."},
    {"XMS_RequestUMB", kXms,
     "Allocates an upper memory block, memory between 640K and 1M,\n"
     "or returns the size of the largest one free."},
    {"XMS_UnlockExtended", kXms, "Unlocks an extended memory block locked with XMS_LockExtended."},

    // ------------------------------------------------------------------ File
    {"AddExtension", kFile,
     "Adds an extension to a file name that has none. A name that\n"
     "would not fit its buffer is refused, never cut."},
    {"Buf2Disk", kFile,
     "Writes a buffer of up to 64K - 1 bytes to a file, creating the\n"
     "file. A file it made that cannot be written whole is deleted."},
    {"ChangeExtension", kFile, "Replaces the extension of a file name, or adds one."},
    {"CloseFile", kFile, "Closes a file."},
    {"CreateFile", kFile, "Creates a file, or empties an existing one, and opens it."},
    {"DeleteFile", kFile, "Deletes a file. Directories and read-only files are refused."},
    {"FileBox", kFile,
     "Lets the user choose a file from a list of the files and\n"
     "directories that match a pattern, or type its name."},
    {"FileBox2", kFile,
     "Lets the user choose a file, like FileBox.\n"
     "Allows to change various display parameters."},
    {"FileBox3", kFile,
     "Lets the user choose a file from a detailed list with the size,\n"
     "date and time of each file, sorted by name, extension, date or\n"
     "size."},
    {"File2Buf", kFile,
     "Reads a whole file of up to 64K - 1 bytes into a buffer. A file\n"
     "bigger than the buffer is refused and nothing is read."},
    {"FindFirst", kFile,
     "Finds the first file that matches a search string and\n"
     "attributes."},
    {"FindNext", kFile, "Finds the next file that matches the search of FindFirst."},
    {"GetCurrentDir", kFile, "Returns the current directory of a drive."},
    {"GetDefaultDrive", kFile, "Returns the default drive."},
    {"GetDiskFreeSpace", kFile, "Returns the free space of a drive, in bytes."},
    {"GetFiles", kFile,
     "Gets the files that match the specified search string and\n"
     "attributes."},
    {"GetFileMode", kFile,
     "Returns the attributes of a file or directory: read-only,\n"
     "hidden, system, directory, archive."},
    {"GetFilePt", kFile, "Returns the position of a file's pointer."},
    {"GetFileSize", kFile,
     "Returns the size of an open file, in bytes. Its pointer stays\n"
     "where it was."},
    {"HBuf2Disk", kFile,
     "Writes a huge buffer, larger than 64K, to a file, in pieces\n"
     "that DOS can take, creating the file."},
    {"HFile2Buf", kFile,
     "Reads a file larger than 64K into a huge buffer, in pieces\n"
     "that DOS can take."},
    {"MakeDir", kFile, "Creates a directory."},
    {"MoveFilePt", kFile,
     "Moves a file's pointer from the start, the current position or\n"
     "the end of the file."},
    {"MoveFilePt2Offset", kFile, "Moves a file's pointer to an offset from the start of the file."},
    {"OpenFile", kFile, "Opens a file for reading, writing or both."},
    {"ReadFile", kFile, "Reads a number of bytes from a file into a buffer."},
    {"RemoveExtension", kFile, "Removes the extension from a file name."},
    {"RemoveDir", kFile, "Removes an empty directory."},
    {"RenameFile", kFile,
     "Renames a file, or moves it to another directory of the same\n"
     "drive."},
    {"SetFileMode", kFile,
     "Sets the attributes of a file or directory: read-only, hidden,\n"
     "system, archive."},
    {"WFileBox", kFile,
     "Lets the user choose a file in a window with a list of files\n"
     "and directories and a path field."},
    {"WriteFile", kFile, "Writes a number of bytes from a buffer to a file."},
    {"SelectLogicalDrive", kFile, "Makes a letter the active one of a floppy drive that answers to two.", kNotListed},
    {"DirListingAlloc", kFile, "Allocates the store of the detailed listing that FileBox3 shows.", kNotListed},
    {"DirListingRead", kFile, "Reads a directory into the detailed listing's store, sorted.", kNotListed},
    {"DirListingFree", kFile, "Frees the store of the detailed listing.", kNotListed},
    {"SetDirStoreHeap", kFile, "Chooses where the detailed listing's store takes its memory from.", kNotListed},
    {"SafeBuf2Disk", kFile, "Writes a buffer to a file, replacing the old one only once the new one is whole.", kNotListed},

    // -------------------------------------------------------------- Keyboard
    {"CheckChar", kKeyboard,
     "Tells whether a character belongs to a class: letters, digits,\n"
     "upper or lower case, file names, numbers and more."},
    {"ClearKeyBuf", kKeyboard, "Empties the keyboard buffer."},
    {"EnhancedKeyboard", kKeyboard, "Tells whether an enhanced keyboard (101/102 keys) is present."},
    {"GetExtendedAscii", kKeyboard,
     "Translates an Alt key combination into a character of the\n"
     "extended ASCII set."},
    {"GetKey", kKeyboard,
     "Waits for a key and returns it. Plays macros, runs trap keys\n"
     "and the idle function while it waits."},
    {"GetString", kKeyboard,
     "Reads a line typed at the keyboard into a buffer, with the\n"
     "editing keys. Esc clears the line, Enter ends it."},
    {"KeyReady", kKeyboard,
     "Returns the key waiting in the keyboard buffer, or 0, without\n"
     "taking it."},
    {"KeyStatus", kKeyboard,
     "Returns the state of the Shift, Ctrl and Alt keys and of the\n"
     "lock keys."},
    {"MCR_CloseFile", kKeyboard, "Closes a macro file."},
    {"MCR_Init", kKeyboard,
     "Sets the key that starts and stops recording a macro and the\n"
     "function told about each recording."},
    {"MCR_MacroDisable", kKeyboard, "Stops the keyboard functions from playing macros."},
    {"MCR_MacroEnable", kKeyboard, "Lets the keyboard functions play macros again."},
    {"MCR_MacroExist", kKeyboard, "Tells whether a macro is assigned to a key."},
    {"MCR_Play", kKeyboard, "Plays an array of keys as if they were typed."},
    {"MCR_ReadFile", kKeyboard,
     "Reads a macro file saved by MCR_SaveMacro, so that its macros\n"
     "play again. A damaged or foreign file loads nothing."},
    {"MCR_Record", kKeyboard,
     "Starts or ends the recording of a macro, as the START/STOP key\n"
     "does."},
    {"MCR_RecordKey", kKeyboard, "Adds a key to the macro being recorded."},
    {"MCR_RegisterBackF", kKeyboard,
     "Registers the idle function, called while the program waits\n"
     "for a key."},
    {"MCR_RegisterMacro", kKeyboard, "Assigns a sequence of keys to a hot key."},
    {"MCR_RegisterTrapKey", kKeyboard,
     "Registers a function that runs whenever a given key is\n"
     "pressed."},
    {"MCR_Report", kKeyboard,
     "Passes every macro in memory to the macro function, which may\n"
     "delete it."},
    {"MCR_SaveMacro", kKeyboard, "Opens a file if not open and saves the macros in memory to it."},
    {"MCR_UnregisterBackF", kKeyboard, "Removes the idle function."},
    {"MCR_UnregisterMacro", kKeyboard, "Removes the macro assigned to a hot key."},
    {"MCR_UnregisterTrapKey", kKeyboard, "Removes a trap key and its function."},
    {"WaitKeyMouse", kKeyboard, "Waits for a key or a click of the left mouse button."},
    {"K_Fn", kKeyboard, "The key word of function key n.", kNotListed},
    {"K_SHIFT_Fn", kKeyboard, "The key word of function key n with Shift.", kNotListed},
    {"K_CTRL_Fn", kKeyboard, "The key word of function key n with Ctrl.", kNotListed},
    {"K_ALT_Fn", kKeyboard, "The key word of function key n with Alt.", kNotListed},
    {"KeyChar", kKeyboard, "The character byte of a key word.", kNotListed},
    {"KeyScan", kKeyboard, "The scan-code byte of a key word.", kNotListed},

    // ----------------------------------------------------------------- Mouse
    {"CheckMouseButton", kMouse,
     "Tells whether the left mouse button is pressed on a mouse\n"
     "button."},
    {"CheckMouse", kMouse, "Checks for a mouse driver and a mouse."},
    {"DisableMouse", kMouse, "Stops the mouse driver from calling the mouse event routine."},
    {"DrawMouseButton", kMouse, "Draws a mouse button."},
    {"HideMouse", kMouse, "Hides the mouse cursor."},
    {"InitMouse", kMouse,
     "Checks for a mouse, resets the driver and installs the routine\n"
     "that keeps the mouse variables up to date."},
    {"ResetMouse", kMouse,
     "Resets the mouse driver: cursor hidden, in the middle of the\n"
     "screen, limits of the whole screen."},
    {"ResetMouseCur", kMouse, "Gives the mouse cursor back its normal look."},
    {"SetHorLimit", kMouse,
     "Sets the minimum and maximum horizontal coordinates of the\n"
     "mouse cursor."},
    {"SetMouseCur", kMouse, "Makes the mouse cursor show a given character."},
    {"SetMouseIsr", kMouse,
     "Sets an interrupt routine that keeps the mouse variables up to\n"
     "date: position, presses, releases and double clicks."},
    {"SetMousePos", kMouse, "Moves the mouse cursor to a row and column."},
    {"SetVerLimit", kMouse,
     "Sets the minimum and maximum vertical coordinates of the mouse\n"
     "cursor."},
    {"ShowMouse", kMouse, "Shows the mouse cursor."},

    // -------------------------------------------------------- User-interface
    {"CheckItemList", kUi, "Tells which item of an item list the mouse was clicked on."},
    {"C_SetUserLang", kUi,
     "Sets the month and day names of the Calendar, for another\n"
     "language."},
    {"DialogBox", kUi,
     "Displays a dialog box with a message and buttons and waits for\n"
     "the user's choice."},
    {"DrawItemList", kUi, "Draws a list of items at their rows and columns."},
    {"EB_SetUserLang", kUi, "Sets the texts of the error box, for another language."},
    {"ErrorBox", kUi,
     "Shows the message for an error code in a box and waits for a\n"
     "key or a click."},
    {"ErrorShadowOff", kUi, "Error boxes are drawn without a shadow."},
    {"ErrorShadowOn", kUi, "Error boxes cast a shadow."},
    {"FB_SetUserLang", kUi,
     "Sets the captions and the prompt of FileBox, for another\n"
     "language."},
    {"FB3_SetUserLang", kUi,
     "Sets the captions and the prompt of FileBox3, for another\n"
     "language."},
    {"Fields", kUi,
     "Reads a screen of input fields, each with its label, position\n"
     "and length, until a key of its exit-key list."},
    {"InitUserError", kUi,
     "Sets the program's own table of error codes and messages for\n"
     "ErrorBox."},
    {"Int24ShadowOff", kUi, "The critical-error box is drawn without a shadow."},
    {"Int24ShadowOn", kUi, "The critical-error box casts a shadow."},
    {"I24_SetUserLang", kUi, "Sets the texts of the critical-error box, for another language."},
    {"ListManager", kUi,
     "Keeps a list of strings in memory: adds, removes, finds and\n"
     "counts them."},
    {"Menu", kUi,
     "Displays a bar menu and returns the item chosen with the arrow\n"
     "keys, Enter or a hot letter."},
    {"MessageOff", kUi, "Closes the message box and restores the screen under it."},
    {"MessageOn", kUi, "Shows a message in a box, saving the screen under it."},
    {"MessageShadowOff", kUi, "Message boxes are drawn without a shadow."},
    {"MessageShadowOn", kUi, "Message boxes cast a shadow."},
    {"MouseMenu", kUi, "Like Menu, and the items can also be chosen with the mouse."},
    {"PopMenu", kUi, "Displays a pop-up menu in a box and returns the item chosen."},
    {"ScrollList", kUi,
     "Scrolls a list of strings in a window and returns the one\n"
     "chosen."},
    {"SetInt24Colors", kUi, "Sets the colours of the critical-error box."},
    {"SetErrorBoxColor", kUi, "Sets the colour of the error box."},
    {"SetDialogColor", kUi,
     "Sets the normal and reverse colours the dialog functions start\n"
     "with."},
    {"SetShadowColor", kUi, "Sets the colour of the shadows cast by boxes."},
    {"TagList", kUi,
     "Lets the user tag items of a list. Works on copies: the list\n"
     "is changed only when the user ends with OK."},
    {"TagList2", kUi,
     "Shows a list of items in a window, lets the user tag some of\n"
     "them, and ends with OK or CANCEL."},
    {"TagMenu", kUi,
     "Displays a pop-up menu whose items can be tagged and returns\n"
     "how many were."},
    {"TL_SetUserLang", kUi, "Sets the texts and buttons of TagList2, for another language."},
    {"WF_SetUserLang", kUi,
     "Sets the captions and the prompt of WFileBox, for another\n"
     "language."},
    {"YesNo", kUi,
     "Asks a question in a box with YES and NO and returns the\n"
     "answer."},
    {"YesNoShadowOff", kUi, "The YES/NO box is drawn without a shadow."},
    {"YesNoShadowOn", kUi, "The YES/NO box casts a shadow."},
    {"YNSetPosition", kUi, "Sets the row and column where the YES/NO box appears."},
    {"YN_SetUserLang", kUi,
     "Sets the captions and hot keys of the YES/NO box, for another\n"
     "language."},
    {"Fields16", kUi, "Fields with its exit keys in a list of key words.", kNotListed},
    {"MessageSetPosition", kUi, "Sets where the message boxes of MessageOn appear.", kNotListed},
    {"SetTagListHeap", kUi, "Chooses where TagList takes the memory for its copies from.", kNotListed},
    {"DialogBoxShadowOn", kUi, "Makes the dialog boxes of DialogBox cast a shadow.", kNotListed},
    {"DialogBoxShadowOff", kUi, "The dialog boxes of DialogBox cast no shadow.", kNotListed},
    {"PopMenuShadowOn", kUi, "Makes the menus of PopMenu and TagMenu cast a shadow.", kNotListed},
    {"PopMenuShadowOff", kUi, "The menus of PopMenu and TagMenu cast no shadow.", kNotListed},

    // ----------------------------------------------------------------- Video
    {"BigCursor", kVideo, "Makes the cursor a block."},
    {"Box", kVideo,
     "Draws a box to the screen. Draws only the box's frame and does\n"
     "not fill the box's interior."},
    {"Center", kVideo, "Returns the column at which a string is centred on the screen."},
    {"ChangeDumpColor", kVideo,
     "Changes one colour of a screen dump into another before the\n"
     "dump is shown."},
    {"Cls", kVideo, "Clears a rectangle of the screen in a colour."},
    {"CursorOff", kVideo, "Hides the cursor."},
    {"CursorOn", kVideo, "Shows the cursor."},
    {"DrawBoxLine", kVideo, "Draws a line across a box, joined to its frame."},
    {"DrawLine", kVideo, "Draws a line of a character, to the right or downwards."},
    {"FillBlock", kVideo, "Fills a rectangle of the screen with a character in a colour."},
    {"GetCurLine", kVideo, "Returns the row of the cursor."},
    {"GetCurCol", kVideo, "Returns the column of the cursor."},
    {"GetCurSize", kVideo,
     "Returns the shape of the cursor: its first and last scan\n"
     "lines."},
    {"GSSBox", kVideo,
     "Draws a filled box with its frame; it can grow from the\n"
     "centre, sound a rising tone and cast a shadow."},
    {"InitVideo", kVideo, "Sets the text mode: 80 columns, colour or monochrome."},
    {"PushCursor", kVideo, "Saves the cursor's position and shape on the cursor stack."},
    {"PopCursor", kVideo,
     "Restores the cursor's position and shape from the cursor\n"
     "stack."},
    {"ScreenDump", kVideo,
     "Shows a screen dump: characters and colours stored row after\n"
     "row."},
    {"ScrollDown", kVideo,
     "Scrolls a rectangle of the screen down by a number of rows,\n"
     "clearing the rows it leaves in a colour."},
    {"ScrollUp", kVideo,
     "Scrolls a rectangle of the screen up by a number of rows,\n"
     "clearing the rows it leaves in a colour."},
    {"SetCurPos", kVideo, "Moves the cursor to a row and column."},
    {"SetCurSize", kVideo, "Sets the shape of the cursor."},
    {"SetShadowColor", kVideo, "Sets the colour of the shadows cast by boxes."},
    {"SetUserBox", kVideo, "Sets the eight characters of the user-defined frame type 12."},
    {"SetUserBoxLine", kVideo, "Sets the line-end characters of the user-defined frame type."},
    {"SetVideoMode", kVideo, "Sets a video mode."},
    {"SetVideoPage", kVideo, "Selects the video page shown on the screen and written to."},
    {"SetVideo25", kVideo, "Sets the 25-line text mode."},
    {"SetVideo28", kVideo, "Sets the 28-line text mode of the VGA."},
    {"SetVideo4350", kVideo, "Sets the 43-line (EGA) or 50-line (VGA) text mode."},
    {"Shadow", kVideo, "Casts a shadow to the right of and below a rectangle."},
    {"Video", kVideo,
     "Returns the video segment: B800h for colour, B000h for\n"
     "monochrome."},
    {"VideoConfig", kVideo,
     "Fills a record with the adapter, the mode, the page, the rows\n"
     "and the columns of the screen."},
    {"Window", kVideo,
     "Saves a rectangle of the screen and clears it, or restores\n"
     "what was saved."},
    {"WriteChar", kVideo, "Writes a character a number of times in a colour."},
    {"WriteOffLen", kVideo, "Writes a number of characters of a string at a screen offset."},
    {"WriteOffset", kVideo, "Writes a character at a screen offset."},
    {"WriteScreen", kVideo,
     "Writes a string to the screen in a colour, straight into video\n"
     "memory."},
    {"WriteScreenLen", kVideo, "Writes a number of characters of a string to the screen."},

    // ----------------------------------------------------------------- Other
    {"BackgroundOn", kOther, "Runs a function in the background on every timer tick."},
    {"BackgroundOff", kOther, "Stops the background function."},
    {"Beep", kOther, "Sounds a short beep."},
    {"Bin2Ascii", kOther, "Converts a long integer numbers to ASCII, adds commas to number."},
    {"Date2Num", kOther, "Converts a date to a day number, counted from January 1, 1900."},
    {"DaysPerMonth", kOther, "Returns the number of days of a month."},
    {"Dissolve", kOther,
     "Clears the screen with a dissolving effect: rings, curtains,\n"
     "blinds or quadrants."},
    {"GetDate", kOther, "Returns the system date."},
    {"GetFreeMem", kOther, "Returns the size of the largest block of free DOS memory."},
    {"GetTime", kOther, "Returns the time of day in hundredths of a second."},
    {"Huge2Far", kOther,
     "Turns a huge pointer into a normalised far pointer: the same\n"
     "address with an offset of 0 to 15."},
    {"LeapYear", kOther, "Tells whether a year is a leap year."},
    {"Num2Date", kOther, "Converts a day number back into a date."},
    {"PercentBar", kOther,
     "Draws a bar filled to a percentage, with the percentage\n"
     "written after it."},
    {"SetBin2AsciiDel", kOther,
     "Permits changing the comma used in the display of numbers when\n"
     "using the Bin2Ascii function to periods."},
    {"ShellSort", kOther, "Sorts an array using the shell sort algorithm."},
    {"SortPointers", kOther,
     "Sorts an array of pointers that hold the address of strings in\n"
     "alphabetical order."},
    {"Sound", kOther, "Sounds a tone of a frequency on the speaker until SoundOff."},
    {"SoundOff", kOther, "Turns the speaker off."},
    {"SoundOn", kOther, "Turns the speaker on."},
    {"StopWatch", kOther,
     "Starts a stop-watch, or returns the hundredths of a second\n"
     "since it was started."},
    {"TrapInt23", kOther,
     "Ctrl-Break and Ctrl-C no longer stop the program: they are\n"
     "counted instead."},
    {"TrapInt24", kOther,
     "DOS critical errors are answered by a box with RETRY and\n"
     "CANCEL."},
    {"TSound", kOther,
     "Sounds a tone of a frequency for a number of hundredths of a\n"
     "second."},
    {"WaitTime", kOther, "Waits a number of hundredths of a second."},
    {"TrapInt10", kOther, "The video BIOS's character output does nothing until the program ends.", kNotListed},
    {"Crc32", kOther, "The CRC-32 of a buffer, as zip and PNG compute it.", kNotListed},
    {"AtExit", kOther, "Adds a function to the exit list, which runs when the program ends.", kNotListed},
    {"RunWithExitList", kOther, "Runs the program's entry, then the exit list.", kNotListed},
    {"SharedSafePoint", kOther, "Hands pending hardware events over to the program: a safe point.", kNotListed},
    {"SharedPolled", kOther, "Tells the machine whether a poll found something, so that it may idle.", kNotListed},
    {"SharedWord", kOther, "A use from C of a 16-bit variable that an interrupt routine keeps.", kNotListed},
    {"SharedByte", kOther, "A use from C of a byte that an interrupt routine keeps.", kNotListed},
};

struct TopicText {
  const char* Name;
  const char* HelpFormat;
};
constexpr TopicText kTopicTexts[kTopics] = {
    {"Dialog functions", "Dialog %s"},
    {"Expanded memory", "Expanded Memory %s"},
    {"Extended memory", "Extended Memory %s"},
    {"File", "File related %s"},
    {"Keyboard", "Keyboard related %s"},
    {"Mouse", "Mouse related %s"},
    {"User-interface", "User-interface related %s"},
    {"Video", "Video related %s"},
    {"Other", "Other %s"},
};

// The views below take each topic's listed rows as one run of the table.
constexpr bool Grouped() {
  for (size_t i = 1; i < std::size(kFunctions); ++i) {
    const Function &before = kFunctions[i - 1], &row = kFunctions[i];
    if (row.Topic < before.Topic || (row.Topic == before.Topic && row.Listed && !before.Listed)) return false;
  }
  return true;
}
static_assert(Grouped(), "rows go topic after topic, each topic's listed ones first");

constexpr size_t kListed =
    size_t(std::count_if(std::begin(kFunctions), std::end(kFunctions), [](const Function& f) { return f.Listed; }));

// Every topic's listed names, each topic's ended by a null pointer.
constexpr auto kNames = [] {
  std::array<const char*, kListed + kTopics> names{};
  size_t at = 0;
  for (int t = 0; t < kTopics; ++t) {
    for (const Function& f : kFunctions)
      if (f.Topic == t && f.Listed) names[at++] = f.Name;
    names[at++] = nullptr;
  }
  return names;
}();

constexpr auto kTopicViews = [] {
  std::array<Topic, kTopics> topics{};
  size_t name = 0;
  for (int t = 0; t < kTopics; ++t) {
    Topic& topic = topics[size_t(t)];
    topic.Name = kTopicTexts[t].Name;
    topic.HelpFormat = kTopicTexts[t].HelpFormat;
    topic.Names = &kNames[name];
    for (const Function& f : kFunctions) {
      if (f.Topic != t || !f.Listed) continue;
      if (!topic.Rows) topic.Rows = &f;
      ++topic.Count;
    }
    name += size_t(topic.Count) + 1;
  }
  return topics;
}();
static_assert(std::all_of(kTopicViews.begin(), kTopicViews.end(), [](const Topic& t) { return t.Count > 0; }),
              "every topic lists a function");

constexpr auto kTopicNames = [] {
  std::array<const char*, kTopics + 1> names{};
  for (int t = 0; t < kTopics; ++t) names[size_t(t)] = kTopicTexts[t].Name;
  return names;
}();

}  // namespace

std::span<const Function> Functions() { return kFunctions; }

const Topic& TopicAt(int topic) { return kTopicViews[size_t(topic)]; }

const char* const* TopicNames() { return kTopicNames.data(); }

std::string OneLine(const char* description) {
  std::string line = description;
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

}  // namespace tazu::catalogue
