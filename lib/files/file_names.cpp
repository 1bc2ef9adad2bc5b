// File names as strings: the extension of the last component added,
// changed or removed in the caller's buffer, never cut to fit it.
#include <cstring>

#include "tazu/files.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

// Where the extension's period of the last component is, or the name's end
// when it has none.  A period that ends the name counts as none, and "."
// and ".." are directories, not extensions.
size_t ExtensionAt(const char* name) {
  size_t end = std::strlen(name), base = end;
  while (base > 0 && !IsSeparator(name[base - 1])) --base;
  const char* last = name + base;
  if (std::strcmp(last, ".") == 0 || std::strcmp(last, "..") == 0) return end;
  const char* dot = std::strrchr(last, '.');
  return dot ? size_t(dot - name) : end;
}

// The extension without its period; null when it is not one.
const char* ExtensionText(const char* ext) {
  if (ext == nullptr) return nullptr;
  if (*ext == '.') ++ext;
  for (const char* p = ext; *p; ++p)
    if (*p == '.' || IsSeparator(*p)) return nullptr;
  return ext;
}

// Puts ext (already checked) at `at`, when the result fits size bytes.
int16_t PutExtension(char* name, size_t at, const char* ext, int16_t size) {
  size_t n = std::strlen(ext);
  size_t length = n ? at + 1 + n : at;
  if (size <= 0 || length >= size_t(size)) return -1;
  if (n) {
    name[at] = '.';
    std::memcpy(name + at + 1, ext, n);
  }
  name[length] = 0;
  return 0;
}

bool FitsItsBuffer(const char* name, int16_t size) { return size > 0 && strnlen(name, size_t(size)) < size_t(size); }

}  // namespace

int16_t AddExtension(char* name, const char* ext, int16_t size) {
  const char* text = ExtensionText(ext);
  if (name == nullptr || text == nullptr || !FitsItsBuffer(name, size)) return -1;
  size_t at = ExtensionAt(name);
  if (name[at] == '.' && name[at + 1] != 0) return 0;  // it has one
  return PutExtension(name, at, text, size);
}

int16_t ChangeExtension(char* name, const char* ext, int16_t size) {
  const char* text = ExtensionText(ext);
  if (name == nullptr || text == nullptr || !FitsItsBuffer(name, size)) return -1;
  return PutExtension(name, ExtensionAt(name), text, size);
}

int16_t RemoveExtension(char* name) {
  if (name == nullptr) return -1;
  name[ExtensionAt(name)] = 0;
  return 0;
}
