// Macro files: the macros in memory written as one image and read back
// whole, checked before a single macro is registered.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/dos_buffers.h"
#include "keyboard_internal.h"
#include "tazu.h"

namespace {

constexpr char kMagic[8] = {'T', 'A', 'Z', 'U', 'M', 'C', 'R', 0x1A};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 16, kTrailerSize = 4;
constexpr uint32_t kMaxKeys = 32768;  // with the 0: a 64 KB segment of words
constexpr int16_t kNotAMacroFile = 13;  // DOS's invalid data
constexpr int16_t kNoMemory = 8;
constexpr int16_t kNotOpen = 6;

int16_t g_file = -1;  // the macro file's handle, -1 when none is open

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, uint16_t(v));
  Put16(out, uint16_t(v >> 16));
}
uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Get32(const uint8_t* p) { return Get16(p) | uint32_t(Get16(p + 2)) << 16; }

// The file's image of the macros in memory; false when one has no 0 in
// the keys a file can hold.
bool Image(std::vector<uint8_t>* out) {
  std::vector<MacroDef> macros = tazu::keyboard::Macros();
  std::vector<uint8_t> records;
  for (const MacroDef& m : macros) {
    uint32_t count = 1;
    if (m.Keys) {
      while (count <= kMaxKeys && m.Keys[count - 1] != 0) ++count;
      if (count > kMaxKeys) return false;
    }
    Put16(records, m.HotKey);
    Put16(records, uint16_t(count));
    for (uint32_t i = 0; i + 1 < count; ++i) Put16(records, m.Keys[i]);
    Put16(records, 0);
  }
  out->assign(kMagic, kMagic + sizeof kMagic);
  Put16(*out, kVersion);
  Put16(*out, uint16_t(macros.size()));
  Put32(*out, uint32_t(records.size()));
  out->insert(out->end(), records.begin(), records.end());
  Put32(*out, Crc32(out->data(), uint32_t(out->size())));
  return true;
}

// The macros of a file's image, or false when it is not one.  Only the
// checks are made here; nothing is allocated.
struct Record {
  uint16_t hot_key;
  uint16_t count;
  const uint8_t* keys;
};
bool Parse(const std::vector<uint8_t>& file, std::vector<Record>* records) {
  if (file.size() < kHeaderSize + kTrailerSize) return false;
  const uint8_t* p = file.data();
  if (std::memcmp(p, kMagic, sizeof kMagic) != 0 || Get16(p + 8) != kVersion) return false;
  uint16_t macros = Get16(p + 10);
  uint32_t length = Get32(p + 12);
  if (length != file.size() - kHeaderSize - kTrailerSize) return false;
  if (Get32(p + kHeaderSize + length) != Crc32(p, uint32_t(kHeaderSize + length))) return false;
  const uint8_t* at = p + kHeaderSize;
  const uint8_t* end = at + length;
  for (uint16_t i = 0; i < macros; ++i) {
    if (end - at < 4) return false;
    Record r{Get16(at), Get16(at + 2), at + 4};
    if (r.count == 0 || r.count > kMaxKeys || uint32_t(end - r.keys) < uint32_t(r.count) * 2) return false;
    for (uint16_t k = 0; k < r.count; ++k)
      if ((Get16(r.keys + 2 * k) == 0) != (k + 1 == r.count)) return false;
    records->push_back(r);
    at = r.keys + 2 * r.count;
  }
  return at == end;
}

// Reads the whole file of an open handle from its start.
int16_t ReadWhole(int16_t handle, std::vector<uint8_t>* file) {
  int32_t size = 0;
  if (int16_t result = GetFileSize(handle, &size)) return result;
  if (int16_t result = MoveFilePt2Offset(handle, 0)) return result;
  file->resize(size_t(size));
  return tazu::files::ReadPieces(handle, file->data(), uint32_t(size));
}

// Registers the records, each with its keys in a heap array, or none.
int16_t Register(const std::vector<Record>& records) {
  std::vector<MacroDef> macros;
  for (const Record& r : records) {
    auto* keys = static_cast<uint16_t*>(std::malloc(size_t(r.count) * 2));
    if (!keys) break;
    for (uint16_t k = 0; k < r.count; ++k) keys[k] = Get16(r.keys + 2 * k);
    macros.push_back({r.hot_key, r.count, keys});
  }
  if (macros.size() == records.size() && tazu::keyboard::RegisterAll(macros) == 0) return 0;
  for (const MacroDef& m : macros) std::free(m.Keys);
  return kNoMemory;
}

}  // namespace

int16_t MCR_SaveMacro(const char* path) {
  std::vector<uint8_t> image;
  if (!Image(&image)) return kNotAMacroFile;
  if (g_file < 0) {
    int16_t handle = -1;
    if (int16_t result = CreateFile(path, &handle, 0)) return result;
    g_file = handle;
  }
  if (int16_t result = MoveFilePt2Offset(g_file, 0)) return result;
  if (int16_t result = tazu::files::WritePieces(g_file, image.data(), uint32_t(image.size()))) return result;
  // A write of no bytes ends the file here, after an image shorter than
  // the one before.
  return WriteFile(g_file, image.data(), 0);
}

int16_t MCR_ReadFile(const char* path) {
  int16_t handle = -1;
  int16_t result = OpenFile(path, &handle, 2);
  if (result == 5) result = OpenFile(path, &handle, 0);  // a read-only file reads
  if (result) return result;
  std::vector<uint8_t> file;
  std::vector<Record> records;
  result = ReadWhole(handle, &file);
  if (result == 0 && !Parse(file, &records)) result = kNotAMacroFile;
  if (result == 0) result = Register(records);
  if (result != 0) {
    CloseFile(handle);
    return result;
  }
  if (g_file >= 0) CloseFile(g_file);
  g_file = handle;
  return 0;
}

int16_t MCR_CloseFile() {
  if (g_file < 0) return kNotOpen;
  int16_t result = CloseFile(g_file);
  g_file = -1;
  return result;
}
