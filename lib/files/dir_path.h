// What the listings share: a search path's directory part, as they and the
// file boxes cut it, and the attributes of a file search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tazu::files {

// The file search: read-only, hidden, system, archive; never the label,
// and directories only in their own search.
inline constexpr int16_t kFileSearchAttrs = 0x27;

// Length of the directory part: up to and including the last '\' or ':'
// (0 when there is none).
size_t DirPartLength(const char* path);

// The pattern for every entry of path's directory: C:\DOC\*.TXT gives
// C:\DOC\*.* , B:*.BAS gives B:*.* , *.C gives *.* .
std::string DirectoryPattern(const char* path);

// The parent of a directory part that ends in '\': C:\DOC\SUB\ gives
// C:\DOC\ , DOC\ gives "" (the current directory).  False, dir unchanged,
// when there is no name to take off (C: , C:\DOC\..\ , "").
bool GoUp(std::string& dir);

}  // namespace tazu::files
