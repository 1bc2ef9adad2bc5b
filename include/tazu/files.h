// DOS files and directories, listings, file selection boxes.
#pragma once

#include <cstdint>

// ------------------------------------------------------------ DOS services
//
// Results: 0 success, a positive DOS error code (2 file not found, 3 path
// not found, 4 no handles left, 5 access denied, 6 invalid handle, 15
// invalid drive, 18 no more files ...), or -1 after a critical error that
// the user did not retry.  ReadFile and WriteFile give 30 and 29 for a
// short transfer.

// File attribute bits.
enum : int16_t {
  FA_RDONLY = 0x01,
  FA_HIDDEN = 0x02,
  FA_SYSTEM = 0x04,
  FA_LABEL = 0x08,
  FA_DIREC = 0x10,
  FA_ARCH = 0x20,
};

// The 43-byte find record that FindFirst and FindNext fill.
#pragma pack(push, 1)
struct FindData {
  uint8_t Reserved[21];  // DOS's search state
  uint8_t Attrib;
  uint16_t Time;  // bits 15-11 hours, 10-5 minutes, 4-0 seconds / 2
  uint16_t Date;  // bits 15-9 years since 1980, 8-5 month, 4-0 day
  uint32_t Size;
  char Name[13];  // name, period, extension, 0
};
#pragma pack(pop)
static_assert(sizeof(FindData) == 43, "the find record is DOS's 43 bytes");

// What GetDate returns: one static record, overwritten by every call.
struct DateRec {
  int16_t DayOfWeek;  // 0 = Sunday
  int16_t Day;
  int16_t Month;
  int16_t Year;
};

int16_t OpenFile(const char* path, int16_t* handle, int16_t mode);
int16_t CreateFile(const char* path, int16_t* handle, int16_t attr);
int16_t CloseFile(int16_t handle);
int16_t ReadFile(int16_t handle, void* buffer, uint16_t count);
// Handle 1 is the console, 4 the standard printer.
int16_t WriteFile(int16_t handle, const void* buffer, uint16_t count);
int16_t FindFirst(const char* path, FindData* rec, int16_t attr);
int16_t FindNext();
// Free bytes of a drive (0 default, 1 = A:); -2 invalid drive, -1 after a
// critical error.
int32_t GetDiskFreeSpace(int16_t drive);
// "C:\" followed by the current directory of the default drive.
int16_t GetCurrentDir(char* buffer);
int16_t GetDefaultDrive();  // 0 = A:
uint32_t GetFreeMem();      // largest block DOS could allocate, in bytes
DateRec* GetDate();
// Makes drive (1 = A:) the active letter of a floppy drive that answers to
// two; 0, or -1 before DOS 3.2 or when DOS refuses.
int16_t SelectLogicalDrive(int16_t drive);
