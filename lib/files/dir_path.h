// A search path's directory part, as the listings and the file boxes cut it.
#pragma once

#include <cstddef>
#include <string>

namespace tazu::files {

// Length of the directory part: up to and including the last '\' or ':'
// (0 when there is none).
size_t DirPartLength(const char* path);

// The pattern for every entry of path's directory: C:\DOC\*.TXT gives
// C:\DOC\*.* , B:*.BAS gives B:*.* , *.C gives *.* .
std::string DirectoryPattern(const char* path);

}  // namespace tazu::files
