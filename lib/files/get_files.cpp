// GetFiles: the names of a directory's files and subdirectories in one
// static list for FileBox and WFileBox.
#include <cstring>

#include "files/dir_path.h"
#include "files/dos_buffers.h"
#include "tazu/files.h"
#include "tazu/util.h"

char FileNames[kFileNamesSize];
char* FileList[kFileListEntries + 1];
int16_t FileCount;
bool FileListCut;

namespace tazu::files {
namespace {

// Directories are marked with this byte while the list is sorted: it comes
// after every character of a DOS name, so they sort after the files.
constexpr char kDirMarker = char(0xFE);

FindData g_find;   // the list's own find record
size_t g_used;     // bytes of FileNames in use
int16_t g_files;   // entries that are files (they come first)

bool Add(const char* name, bool dir) {
  size_t len = strnlen(name, sizeof g_find.Name - 1);
  size_t need = len + 1 + (dir ? 1 : 0);
  if (FileCount == kFileListEntries || g_used + need > sizeof FileNames) return false;
  char* at = FileNames + g_used;
  if (dir) *at = kDirMarker;
  std::memcpy(at + (dir ? 1 : 0), name, len);
  g_used += need;
  FileList[FileCount++] = at;
  if (!dir) ++g_files;
  return true;
}

// Frees the place of the last file read for a directory: its text leaves
// FileNames and the directories' texts behind it move down.
bool DropLastFile() {
  if (g_files == 0) return false;
  char* gone = FileList[g_files - 1];
  size_t len = std::strlen(gone) + 1;
  char* end = FileNames + g_used;
  std::memmove(gone, gone + len, size_t(end - (gone + len)));
  std::memset(end - len, 0, len);
  g_used -= len;
  for (int i = g_files; i < FileCount; ++i) FileList[i - 1] = FileList[i] - len;
  FileList[--FileCount] = nullptr;
  --g_files;
  return true;
}

}  // namespace
}  // namespace tazu::files

int16_t GetFiles(const char* path, int16_t attr) {
  using namespace tazu::files;
  std::memset(FileList, 0, sizeof FileList);
  std::memset(FileNames, 0, sizeof FileNames);
  FileCount = 0;
  FileListCut = false;
  g_used = 0;
  g_files = 0;
  // Not even the directories of a path that DOS cannot take.
  if (!PathFits(path)) return kPathNotFound;

  int16_t result = FindFirst(path, &g_find, int16_t(attr & kFileSearchAttrs));
  while (result == 0) {
    if (!Add(g_find.Name, false)) {
      FileListCut = true;
      break;
    }
    result = FindNext();
  }

  bool dirs = (attr & FA_DIREC) != 0;
  if (dirs && (result > 0 || FileListCut)) {
    std::string pattern = DirectoryPattern(path);
    result = FindFirst(pattern.c_str(), &g_find, FA_DIREC);
    while (result == 0) {
      if ((g_find.Attrib & FA_DIREC) && std::strcmp(g_find.Name, ".") != 0) {
        if (!Add(g_find.Name, true)) {
          FileListCut = true;
          bool added = false;
          while (!added && DropLastFile()) added = Add(g_find.Name, true);
          if (!added) break;
        }
      }
      result = FindNext();
    }
  }

  if (FileCount == 0) return result;
  if (result < 0) return result;  // a critical error cut the reading short
  SortPointers(FileList);
  if (dirs)
    for (int i = 0; i < FileCount; ++i)
      if (FileList[i][0] == kDirMarker) FileList[i][0] = '<';
  return 0;
}
