// The directory part of a search path.
#include "files/dir_path.h"

#include <cstring>

namespace tazu::files {

size_t DirPartLength(const char* path) {
  size_t n = std::strlen(path);
  while (n > 0 && path[n - 1] != '\\' && path[n - 1] != ':') --n;
  return n;
}

std::string DirectoryPattern(const char* path) { return std::string(path, DirPartLength(path)) + "*.*"; }

bool GoUp(std::string& dir) {
  size_t n = dir.size();
  if (n < 2 || dir[n - 1] != '\\' || dir[n - 2] == '.') return false;
  --n;  // the final backslash
  while (n > 0 && dir[n - 1] != '\\' && dir[n - 1] != ':') --n;
  dir.resize(n);
  return true;
}

}  // namespace tazu::files
