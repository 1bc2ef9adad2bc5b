// DOS files and directories, macro files, listings, file selection boxes.
#pragma once

#include "tazu/language.h"

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------------ DOS services
//
// Results: 0 success, a positive DOS error code (2 file not found, 3 path
// not found, 4 no handles left, 5 access denied, 6 invalid handle, 15
// invalid drive, 18 no more files ...), or -1 after a critical error that
// the user did not retry.  ReadFile and WriteFile give 30 and 29 for a
// short transfer.  A path or mask longer than DOS takes (127 characters)
// gives 3 from every function that takes one, and nothing is done.

// File attribute bits.
TAZU_CONST(int16_t,
  FA_RDONLY = 0x01,
  FA_HIDDEN = 0x02,
  FA_SYSTEM = 0x04,
  FA_LABEL = 0x08,
  FA_DIREC = 0x10,
  FA_ARCH = 0x20
);

// The 43-byte find record that FindFirst and FindNext fill.
#pragma pack(push, 1)
typedef struct FindData FindData;
struct FindData {
  uint8_t Reserved[21];  // DOS's search state
  uint8_t Attrib;
  uint16_t Time;  // bits 15-11 hours, 10-5 minutes, 4-0 seconds / 2
  uint16_t Date;  // bits 15-9 years since 1980, 8-5 month, 4-0 day
  uint32_t Size;
  char Name[13];  // name, period, extension, 0
};
#pragma pack(pop)
#ifdef __cplusplus
static_assert(sizeof(FindData) == 43, "the find record is DOS's 43 bytes");
#endif

// Opens an existing file (never creates one: CreateFile does) into
// *handle, which is written only on success.  mode's low three bits are
// DOS's access: 0 read only (WriteFile then gives 5), 1 write only
// (ReadFile gives 5), 2 read and write; the sharing bits above them are
// ignored, and access 3 to 7 gives 12.  2 for a missing file, 5 for a
// directory or for writing to a read-only file.  The names CON, AUX,
// COM1, PRN, LPT1 and NUL open the devices.
int16_t OpenFile(const char* path, int16_t* handle, int16_t mode);
// Creates a file, or empties an existing one, open for reading and
// writing.  A name the program creates (here, with MakeDir, or as
// RenameFile's new name) is made in lower case on the host: A.TXT is the
// host file a.txt.  Names that exist on the host keep their case.
int16_t CreateFile(const char* path, int16_t* handle, int16_t attr);
int16_t CloseFile(int16_t handle);
// Reads count bytes at the file pointer.  30 when the file ended first:
// the bytes there were are in the buffer and the pointer is past them, so
// GetFilePt before and after the call tells how many were read.
int16_t ReadFile(int16_t handle, void* buffer, uint16_t count);
// Handle 1 is the console, 4 the standard printer.  29 when the disk took
// only part; GetFilePt tells how much, as for ReadFile.
int16_t WriteFile(int16_t handle, const void* buffer, uint16_t count);
int16_t FindFirst(const char* path, FindData* rec, int16_t attr);
int16_t FindNext(void);
// Free bytes of a drive (0 default, 1 = A:); -2 invalid drive, -1 after a
// critical error.
int32_t GetDiskFreeSpace(int16_t drive);
// "C:\" followed by the current directory of the default drive.
int16_t GetCurrentDir(char* buffer);
int16_t GetDefaultDrive(void);  // 0 = A:
uint32_t GetFreeMem(void);      // largest block DOS could allocate, in bytes
// Makes drive (1 = A:) the active letter of a floppy drive that answers to
// two; 0, or -1 before DOS 3.2 or when DOS refuses.
int16_t SelectLogicalDrive(int16_t drive);

// ----------------------------------------------- entries and file pointers
//
// The same results; a path that is null or longer than DOS's 127
// characters is refused with 3 before DOS is asked, never cut.  A failure
// changes nothing on the disk and stores nothing through the pointers.

// Deletes a file (not a directory; a read-only file gives 5).
int16_t DeleteFile(const char* path);
// Renames a file or a directory; a file may also move into another
// directory of the same drive (a directory stays in its own).  17 for
// another drive, 5 when the new name exists.  The new name is lower case
// on the host, as CreateFile's.
int16_t RenameFile(const char* old_path, const char* new_path);
// Makes a directory, lower case on the host as CreateFile's files: 5 when
// the name exists, 3 when the directory it goes in does not or its path
// would pass DOS's 63 characters.
int16_t MakeDir(const char* path);
// Removes an empty directory: 5 when it holds anything, 16 when it is (or
// holds) the current directory of its drive.
int16_t RemoveDir(const char* path);
// The attribute bits of a file or directory (FA_ above) into *mode.
int16_t GetFileMode(const char* path, int16_t* mode);
// Sets a file's or directory's FA_RDONLY, FA_HIDDEN, FA_SYSTEM and
// FA_ARCH; any other bit in mode is refused with 5.
int16_t SetFileMode(const char* path, int16_t mode);

// Where MoveFilePt counts from.
TAZU_CONST(int16_t, FP_START = 0, FP_CURRENT = 1, FP_END = 2);
// The position of a file's pointer, in bytes from the start, into *position.
int16_t GetFilePt(int16_t handle, int32_t* position);
// Moves a file's pointer by offset (negative: backwards) from origin.  A
// position before the start or past 2 GB - 1, or an origin other than the
// three, is refused with 1 and the pointer stays.  A position past the end
// is allowed: the next write fills the gap.
int16_t MoveFilePt(int16_t handle, int32_t offset, int16_t origin);
// MoveFilePt from FP_START.
int16_t MoveFilePt2Offset(int16_t handle, int32_t offset);
// The size of an open file into *size; its pointer stays where it was.
int16_t GetFileSize(int16_t handle, int32_t* size);

// --------------------------------------------------------- whole files
//
// A whole file into a buffer and back.  DOS moves at most 64 KB - 1 bytes
// a call, so the H (huge) forms, for more than that, go in pieces.  Results
// as above, and 255 ("File too Big" in ErrorBox) when the file is bigger
// than the buffer (nothing is read then) or than a DOS file can be; 9 for
// a null buffer of a size above 0.  *length (when not null) receives the
// file's length, and only when the whole file was read.  The write forms
// create the file or empty an existing one; a file they made that could
// not be written whole is deleted again, so that none is left half-written
// (one that was there, or a device, is never deleted).

int16_t File2Buf(const char* path, void* buffer, uint16_t size, uint16_t* length);
int16_t Buf2Disk(const char* path, const void* buffer, uint16_t length);
int16_t HFile2Buf(const char* path, void* buffer, uint32_t size, uint32_t* length);
int16_t HBuf2Disk(const char* path, const void* buffer, uint32_t length);
// HBuf2Disk for a file that must never be lost: the bytes go to a new file
// beside it first (TAZUnnnn.$$$ in the same directory), and only once that
// is whole does it take the name, the file it replaces set aside until
// then.  So a full disk, a critical error or any other failure leaves the
// file as it was (and no other file behind).  Results as HBuf2Disk's, and
// 5 when path is a directory or a read-only file, or no name is free for
// the new file.  The file it writes has no attributes but archive.
int16_t SafeBuf2Disk(const char* path, const void* buffer, uint32_t length);

// ------------------------------------------------------------ macro files
//
// The macros in memory saved to a file and read back, so that they play
// again in a later run.  One macro file is open at a time: MCR_SaveMacro
// and MCR_ReadFile open it (a file already open is used as it is by
// MCR_SaveMacro, and given up by a successful MCR_ReadFile), MCR_CloseFile
// closes it.  Results as the file functions' (0, a DOS code, -1 after a
// critical error; 3 for a null or over-long path), and:
//   13  the file is not a macro file of this format: another program's,
//       a later version's, cut short or damaged.  Nothing is loaded.
//    8  no memory for the macros read.  Nothing is loaded.
//
// The file, version 1, all numbers little-endian 16-bit words unless said:
//   bytes 0-7    "TAZUMCR" and 1Ah
//   8            the version, 1
//   10           the number of macros
//   12           the length in bytes of the records (32-bit)
//   16           the records, one a macro in registration order: its hot key,
//                its count of keys with the terminating 0 (1 to 32768), and
//                that many key words, the last one 0 and no other
//   16 + length  the CRC-32 (ISO-HDLC, as zip's) of every byte before it
//                (32-bit)
// and nothing after.  A reader refuses any other version.

// Writes every macro in memory (its keys up to their terminating 0) to the
// macro file, replacing what it held; opens (creates) path first when no
// macro file is open.  While one is open, path is not looked at: the open
// file is rewritten.  13 and nothing written when a macro has more than
// 32767 keys before its 0.
int16_t MCR_SaveMacro(const char* path);
// Reads the macro file at path and registers its macros after those in
// memory, as MCR_RegisterMacro does (a hot key already registered keeps
// playing its earlier macro); their key arrays are heap memory of the
// caller's, as MCR_UnregisterMacro hands them back.  The file stays open
// as the macro file.  The header is read first: a file whose size its
// count of macros cannot fill is refused (13) without being read further.
int16_t MCR_ReadFile(const char* path);
// Closes the macro file: 0, or the result of CloseFile; 6 when none is
// open.
int16_t MCR_CloseFile(void);

// ------------------------------------------------------- file extensions
//
// File names as strings: only the extension of the last component counts
// ("C:\A.B\FILE" has none; "FILE." has an empty one, treated as none).
// ext is given with or without its period ("TXT" or ".TXT") and holds no
// other period or separator.  size is the buffer's size with the
// terminator.  0, or -1 with the name unchanged: a null name or extension,
// an extension that is not one, or a result that would not fit the buffer
// (never cut).

// Adds ext when the name has no extension; a name that has one is left.
int16_t AddExtension(char* name, const char* ext, int16_t size);
// Replaces the extension, or adds ext when there is none; "" removes it.
int16_t ChangeExtension(char* name, const char* ext, int16_t size);
// Removes the extension and its period, if any.
int16_t RemoveExtension(char* name);

// ------------------------------------------------------- GetFiles's list
//
// One static list, overwritten by every GetFiles call.  A file is stored
// as DOS names it ("A.DOC"), a directory as '<' and its name ("<X"), the
// parent directory as "<..".  Files come first, in name order (A-Z read
// case-blind), then the directories.

TAZU_CONST(int, kFileListEntries = 512);
TAZU_CONST(int, kFileNamesSize = 512 * 13);

extern char FileNames[kFileNamesSize];         // the entry texts, one after another
extern char* FileList[kFileListEntries + 1];   // one pointer an entry, then null
extern int16_t FileCount;                      // entries in FileList
// Set when the directory held more than the list takes.  The list then
// stops at its limit; the directories still get their places, taken from
// the last files read, so that a box can always go up or down.
extern bool FileListCut;

// Lists the files matching path (wildcards allowed) with the attributes
// attr AND 27h (hidden and system files when asked for); with FA_DIREC in
// attr also every subdirectory of path's directory.  0 when the list holds
// an entry, else the last search result (2, 3, 18, or -1 after a critical
// error); after a result other than 0 the list is not sorted.
int16_t GetFiles(const char* path, int16_t attr);

// --------------------------------------------------- FileBox3's listing
//
// FileBox3 shows one line per entry: name, size, date, time, attributes.
// Its record says what to list and how; the lines live in a store that the
// box allocates (DirListingAlloc) and frees (DirListingFree).  In use:
//     DirListingAlloc(&store);                  // INIT: -1 when no memory
//     store.Sort = rec.Sort;                    // DRAW: sort and date order
//     store.DateOrder = rec.Display & (FB3_DMY | FB3_YMD);
//     DirListingRead(&store, &rec);             // each directory read
//     ... store.Table is the list's items ...
//     DirListingFree(&store);                   // the end of the run

// The record's display flags: which columns a line has, and the date order.
TAZU_CONST(int16_t,
  FB3_SIZE = 0x04,
  FB3_DATE = 0x08,
  FB3_TIME = 0x10,
  FB3_ATTR = 0x20,
  FB3_DMY = 0x100,  // dates as day-month-year
  FB3_YMD = 0x200  // dates as year-month-day (neither: month-day-year)
);
// The record's sort flags: the first key bit set chooses the key.
TAZU_CONST(int16_t,
  FB3_BY_NAME = 0x01,
  FB3_BY_EXT = 0x02,
  FB3_BY_SIZE = 0x04,
  FB3_BY_DATE = 0x08,  // then the time, when the time column is shown
  FB3_BY_ATTR = 0x20,
  FB3_REVERSE = 0x40,
  FB3_DIRS_FIRST = 0x80
);

// FileBox3's record, owned by the caller.
typedef struct FB3Data FB3Data;
struct FB3Data {
  int16_t Color;     // box, frame, texts
  int16_t SelColor;  // current line, scroll bars, path input, active button
  int16_t UpperRow;
  int16_t LeftCol;
  int16_t LowerRow;
  int16_t RightCol;   // 0: computed from the columns shown
  char* Path;         // in: search path (C:\DOC\*.TXT); out: the chosen file
  int16_t Attr;       // DOS attributes to list; FA_DIREC adds the directories
  int16_t Display;    // FB3_SIZE ... FB3_YMD
  int16_t Sort;       // FB3_BY_NAME ... FB3_DIRS_FIRST
  int16_t FileCount;  // set by every listing
  int16_t DirCount;
};

// The room of the longest line: the entry's 4-byte size (what the size
// sort compares), then the text: 21 name and size, 10 date, 10 time, 7
// attributes, 0.
TAZU_CONST(int, kDirLineSize = 53);

// The detailed listing's store and what the last reading found.
//
// A line is laid out from column 0: the name padded to 13, a blank and the
// size in 7 characters (without FB3_SIZE the name padded to 21; a directory
// "NAME            <DIR>", the parent "PARENT-DIR      <DIR>", '<' at 16);
// then, each when shown, "  MM-DD-YY" (two-digit year), "  HH:MM:SS",
// "  ARSHD" with '-' for a clear bit.  A size is shown in bytes up to
// 9999999, then in whole K (1024 bytes) up to 999999K, then in M; DOS's
// 32-bit size holds less than 4 GB, and a file of 4 GB or more, which it
// reports as FFFFFFFFh bytes, shows ">4095M".
typedef struct DirListing DirListing;
struct DirListing {
  char* Lines;      // Limit lines of kDirLineSize bytes; null when absent
  char** Table;     // Limit + 1 pointers: the files' lines, the directories', null
  uint16_t Limit;   // the most lines a listing holds (101 to 1024)
  int16_t Sort;     // sort flags, taken from the record at DRAW
  int16_t DateOrder;  // 0, FB3_DMY or FB3_YMD, taken from the record at DRAW
  bool Cut;         // the last reading left entries out at the limit
  bool DriveRead;   // the last reading refreshed Label and FreeBytes
  char Label[13];   // the volume label, "" when the drive has none
  char FreeBytes[15];  // free bytes with separators ("1,234,567")
  char Count[15];      // entries listed, "" when none
};

// Allocates the store: as many lines as the heap gives, 1024 down to 101.
// 0, or -1 (the store stays absent).
int16_t DirListingAlloc(DirListing* listing);
void DirListingFree(DirListing* listing);
// Reads the directory of rec->Path into the store: the files matching the
// path with rec->Attr AND 27h, with FA_DIREC the subdirectories too; sets
// rec->FileCount and DirCount; sorts by listing->Sort (the parent first
// among the directories); refreshes the drive fields when the reading ended
// normally.  0 when a line was listed, else the last search result (2 when
// there was none), -1 after a critical error; -2 when the store is absent.
int16_t DirListingRead(DirListing* listing, FB3Data* rec);

// Where the store's memory comes from (default: the C heap).  A program or
// a test may put in its own, e.g. one that runs short; null restores it.
typedef struct DirStoreHeap DirStoreHeap;
struct DirStoreHeap {
  void* (*Alloc)(size_t);
  void* (*Resize)(void*, size_t);
  void (*Free)(void*);
};
void SetDirStoreHeap(const DirStoreHeap* heap);

// ------------------------------------------------- file selection boxes
//
// FileBox and FileBox3 show a directory as a vertical list, WFileBox in
// newspaper columns across the box.  Each box is a form of four fields:
// the path ("DIR:", a LineEditor over the caller's buffer), the list,
// LOAD and CANCEL.  Tab and Shift-Tab (FileBox3 also Down and Up) or the
// mouse move between them; Enter or a double click on a directory enters
// it ("<.." or PARENT-DIR goes up), on a file (or LOAD) chooses it; Enter
// in the path field reads the typed path (another drive: "A:*.*").  Esc or
// CANCEL cancel.  While the last reading failed the list is unusable: the
// focus stays off the list and LOAD, with a beep.  FB_RUN starts in the
// path field, its cursor after the path; Tab goes on to the list.
//
// One box of each kind can be open at a time (its elements are the
// library's).  In use:
//     char path[kFileBoxPathSize] = "";     // "": the current directory, *.*
//     FBData fb;
//     FileBox(INIT, &fb);                   // the defaults
//     fb.Path = path;                       // and colours, place, Attr ...
//     FileBox(DRAW, &fb);                   // draws, reads the directory
//     Shadow(0, fb.UpperRow, fb.LeftCol, fb.LowerRow, fb.RightCol);  // optional
//     if (FileBox(FB_RUN, &fb) == 0) ... path holds "C:\DOC\A.TXT" ...
// FileBox3 the same with FB3Data (above); its INIT and DRAW fail when its
// entry store cannot be had (below), and the store is given back when
// FB_RUN ends, so each run needs a DRAW before it.

// The path buffer a box works on: 159 characters and the terminator.  A
// choice whose path would not fit, or a directory whose search path DOS
// would not take (past 127 characters), is refused with "Path too long"
// and the box stays where it was, with its list; nothing is ever written
// past the 160th byte.
TAZU_CONST(int, kFileBoxPathSize = 160);

// The message that runs a box: 0 a file was chosen (the path buffer holds
// directory and name), -1 cancelled (FileBox3 zeroes the path buffer).
TAZU_CONST(int16_t, FB_RUN = 2);

// The record of FileBox and WFileBox, owned by the caller; INIT clears it
// and fills in the defaults (FileBox / WFileBox).
typedef struct FBData FBData;
struct FBData {
  int16_t Color;     // frame, texts, list lines, inactive buttons (DialogNormalColor)
  int16_t SelColor;  // current line, scroll bars, path input, active button (DialogReverseColor)
  int16_t UpperRow;  // 5 / 0
  int16_t LeftCol;   // 20, 0 on 40 columns / 0
  int16_t LowerRow;  // 19 on 25 rows, else 36 / the last row
  int16_t RightCol;  // 59, 39 on 40 columns / 79, 39 on 40 columns
  char* Path;        // kFileBoxPathSize bytes: search path in, chosen file out
  int16_t Attr;      // DOS attributes to list (FA_DIREC: the subdirectories too)
};

// Results: INIT, DRAW and RESET 0, FB_RUN 0 or -1; DRAW and FB_RUN give
// -1 with a null Path, FB_RUN also before a DRAW.  Other messages do
// nothing and give 0.
int16_t FileBox(int16_t msg, FBData* fb);
int16_t WFileBox(int16_t msg, FBData* fb);
// FileBox with more of its look the caller's: the scroll bars' colour and
// the list's size.  INIT fills in FileBox's defaults (the bars in SelColor,
// the list as FileBox's); it shares FileBox's box, texts (FB_SetUserLang)
// and state, so the two are not open at once.
typedef struct FB2Data FB2Data;
struct FB2Data {
  int16_t Color;     // as FBData
  int16_t SelColor;
  int16_t BarColor;  // the list's scroll bars
  int16_t UpperRow;  // the box, as FBData: at least 12 rows
  int16_t LeftCol;
  int16_t LowerRow;
  int16_t RightCol;
  int16_t ListRows;  // rows of the list's frame from UpperRow + 2; 0: down to LowerRow - 1
  int16_t ListCols;  // columns of the list's frame from LeftCol + 2; 0: up to RightCol - 17
  char* Path;
  int16_t Attr;
};
// DRAW's answer when the box is not on the screen or too low (under 12
// rows), or the list is under three rows or columns, leaves the box, or
// reaches the 17 columns right of it where LOAD and CANCEL go; nothing is
// drawn.
TAZU_CONST(int16_t, FB2_NO_ROOM = -3);
// Messages and results as FileBox's, and DRAW's FB2_NO_ROOM.
int16_t FileBox2(int16_t msg, FB2Data* fb);
// As FileBox, with FB3Data.  INIT -1 (the record untouched), DRAW and
// FB_RUN -2 when the entry store cannot be had; RESET -1 then.  A chosen
// line gives only its name to the path.
int16_t FileBox3(int16_t msg, FB3Data* fb);

// The texts and button places of one kind of box.  The LOAD and CANCEL
// offsets count from the box's right column to the caption's last
// character (FileBox, FileBox3) or from its left column to the caption's
// first (WFileBox).  Defaults: "\xF0 LOAD \xF0", "\xF0 CANCEL \xF0", "DIR:";
// offsets 5 and 4 (FileBox), 4 and 3 (FileBox3), 5 and 17 (WFileBox).
typedef struct FBPrompts FBPrompts;
struct FBPrompts {
  const char* Load;
  const char* Cancel;
  const char* Prompt;
  uint8_t LoadOffset;
  uint8_t CancelOffset;
};
// Copy the pointers and offsets for later DRAWs (the strings stay the
// caller's); null puts the defaults back.
void FB_SetUserLang(const FBPrompts* prompts);
void FB3_SetUserLang(const FBPrompts* prompts);
void WF_SetUserLang(const FBPrompts* prompts);

#ifdef __cplusplus
}  // extern "C"
#endif
