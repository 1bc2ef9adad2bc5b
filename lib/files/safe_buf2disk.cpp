// A whole file replaced only once its new contents are on the disk: they
// are written under a temporary name in the same directory, the old file
// is renamed aside, the new one renamed into place, the old one deleted.
// At every step one of the two names holds a whole file.
#include <cstdio>
#include <cstring>

#include "tazu/files.h"

namespace {

constexpr int16_t kAccessDenied = 5;
constexpr int16_t kNotFound = 2;
constexpr int kPathSize = 128;  // DOS's 127 characters and the 0

// A name in path's directory that nothing has, TAZUnnnn.$$$; false when
// every one is taken or the name would be too long.
bool FreeName(const char* path, char* name) {
  const char* dir_end = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == ':') dir_end = p + 1;
  const size_t dir = size_t(dir_end - path);
  if (dir + 13 > kPathSize - 1) return false;
  std::memcpy(name, path, dir);
  for (int n = 0; n < 10000; ++n) {
    std::snprintf(name + dir, 14, "TAZU%04d.$$$", n);
    int16_t mode;
    if (GetFileMode(name, &mode) == kNotFound) return true;
  }
  return false;
}

}  // namespace

int16_t SafeBuf2Disk(const char* path, const void* buffer, uint32_t length) {
  if (path == nullptr || std::strlen(path) > kPathSize - 1) return 3;
  int16_t mode = 0;
  int16_t found = GetFileMode(path, &mode);
  if (found != 0 && found != kNotFound) return found;
  const bool replaces = found == 0;
  if (replaces && (mode & (FA_DIREC | FA_RDONLY))) return kAccessDenied;

  char fresh[kPathSize], aside[kPathSize];
  if (!FreeName(path, fresh)) return kAccessDenied;
  if (int16_t result = HBuf2Disk(fresh, buffer, length)) return result;  // it leaves no half file
  if (replaces) {
    int16_t result = FreeName(path, aside) ? RenameFile(path, aside) : kAccessDenied;
    if (result != 0) {
      DeleteFile(fresh);
      return result;
    }
  }
  if (int16_t result = RenameFile(fresh, path)) {
    if (replaces) RenameFile(aside, path);
    DeleteFile(fresh);
    return result;
  }
  if (replaces) DeleteFile(aside);  // a stray copy of the old file at worst
  return 0;
}
