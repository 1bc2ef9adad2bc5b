// FileBox3's detailed listing: reads a directory into the line store,
// sorts files and directories apart, and looks at the drive.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/dir_lines.h"
#include "files/dir_path.h"
#include "files/dos_buffers.h"
#include "tazu/files.h"
#include "tazu/util.h"

namespace tazu::files {
namespace {

constexpr int16_t kNothingFound = 2;
constexpr int16_t kNoStore = -2;

FindData g_find;  // the listing's own find record

// Writes lines into the store, files first, directories after them.
class LineWriter {
 public:
  LineWriter(DirListing* d, const FB3Data* rec) : d_(d), display_(rec->Display) {}

  // False when the store is full.
  bool AddFile() {
    char text[64];
    size_t used = kLineSizeBytes + FormatDirLine(text, g_find, false, display_, d_->DateOrder);
    if (files_ == d_->Limit || pos_ + used > size_t(d_->Limit) * kDirLineSize) return false;
    char* at = Put(d_->Lines + pos_, text, g_find.Size);
    pos_ += used;
    d_->Table[files_++] = at;  // all files are read before the first directory
    return true;
  }

  // When the store is full, the last file's line makes room: a directory's
  // line is never longer than a file's.
  bool AddDir() {
    char text[64];
    size_t used = kLineSizeBytes + FormatDirLine(text, g_find, true, display_, d_->DateOrder);
    char* at;
    if (files_ + dirs_ < d_->Limit && pos_ + used <= size_t(d_->Limit) * kDirLineSize) {
      at = Put(d_->Lines + pos_, text, 0);
      pos_ += used;
    } else if (files_ > 0) {
      d_->Cut = true;
      at = Put(d_->Table[--files_] - kLineSizeBytes, text, 0);
      std::memmove(d_->Table + files_, d_->Table + files_ + 1, size_t(dirs_) * sizeof(char*));
    } else {
      return false;
    }
    d_->Table[files_ + dirs_++] = at;
    return true;
  }

  uint16_t files() const { return files_; }
  uint16_t dirs() const { return dirs_; }

 private:
  // The size, then the text; the line starts at its text.
  static char* Put(char* slot, const char* text, uint32_t size) {
    std::memcpy(slot, &size, kLineSizeBytes);
    return std::strcpy(slot + kLineSizeBytes, text);
  }

  DirListing* d_;
  int16_t display_;
  size_t pos_ = 0;
  uint16_t files_ = 0, dirs_ = 0;
};

// The drive's free space and volume label; pattern is the directory
// pattern searched for the directories ("" when none was).
void ReadDrive(DirListing* d, const char* path, const std::string& pattern) {
  int16_t drive = 0;
  if (path[0] && path[1] == ':') {
    char letter = path[0];
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    drive = int16_t(letter - 64);
  }
  Bin2Ascii(std::max<int32_t>(GetDiskFreeSpace(drive), 0), d->FreeBytes);
  if (FindFirst(pattern.c_str(), &g_find, FA_LABEL) == 0)
    std::snprintf(d->Label, sizeof d->Label, "%.12s", g_find.Name);
  else
    d->Label[0] = 0;
  d->DriveRead = true;
}

}  // namespace
}  // namespace tazu::files

int16_t DirListingRead(DirListing* d, FB3Data* rec) {
  using namespace tazu::files;
  rec->FileCount = 0;
  rec->DirCount = 0;
  d->Cut = false;
  d->DriveRead = false;
  d->Count[0] = 0;
  if (!d->Lines || !d->Table) return kNoStore;
  d->Table[0] = nullptr;
  // Not even the directories of a path that DOS cannot take.
  if (!PathFits(rec->Path)) return kPathNotFound;

  LineWriter out(d, rec);
  int16_t result = FindFirst(rec->Path, &g_find, int16_t(rec->Attr & kFileSearchAttrs));
  while (result == 0) {
    if (!out.AddFile()) {
      d->Cut = true;
      break;
    }
    result = FindNext();
  }

  std::string pattern;
  if ((rec->Attr & FA_DIREC) && (result > 0 || d->Cut)) {
    pattern = DirectoryPattern(rec->Path);
    result = FindFirst(pattern.c_str(), &g_find, int16_t(rec->Attr | FA_DIREC));
    while (result == 0) {
      if ((g_find.Attrib & FA_DIREC) && std::strcmp(g_find.Name, ".") != 0 && !out.AddDir()) {
        d->Cut = true;
        break;
      }
      result = FindNext();
    }
  }

  if (result > 0 || d->Cut) ReadDrive(d, rec->Path, pattern);

  uint16_t files = out.files(), dirs = out.dirs();
  rec->FileCount = int16_t(files);
  rec->DirCount = int16_t(dirs);
  bool time_shown = (rec->Display & FB3_TIME) != 0;
  if (files >= 2) SortDirLines(d->Table, files, d->Sort, d->DateOrder, time_shown);
  char** dir_lines = d->Table + files;
  uint16_t sorted = dirs;
  if (sorted > 0 && std::strncmp(dir_lines[0], kParentDir, std::strlen(kParentDir)) == 0) {
    ++dir_lines;  // the parent stays first
    --sorted;
  }
  if (sorted >= 2) SortDirLines(dir_lines, sorted, d->Sort, d->DateOrder, time_shown);
  if ((d->Sort & FB3_DIRS_FIRST) && files > 0 && dirs > 0)
    std::rotate(d->Table, d->Table + files, d->Table + files + dirs);
  d->Table[files + dirs] = nullptr;

  if (files + dirs == 0) return result ? result : kNothingFound;
  Bin2Ascii(files + dirs, d->Count);
  return 0;
}
