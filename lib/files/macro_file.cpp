// Macro files: the macros in memory written as one image, and read back
// in order, header first, checked as they come before a single macro is
// registered.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "files/dos_buffers.h"
#include "keyboard/macro_list.h"
#include "tazu/files.h"
#include "tazu/keyboard.h"
#include "tazu/util.h"
#include "util/crc32.h"

namespace {

constexpr char kMagic[8] = {'T', 'A', 'Z', 'U', 'M', 'C', 'R', 0x1A};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderSize = 16, kTrailerSize = 4;
constexpr uint32_t kMaxKeys = 32768;  // with the 0: a 64 KB segment of words
// A record's bytes: hot key and count, then the key words.
constexpr uint64_t kLeastRecord = 4 + 2, kMostRecord = 4 + 2 * kMaxKeys;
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

// An open file read in order from its pointer through a buffer of one DOS
// transfer, `size` bytes in all, with the CRC of every byte taken.
class Reader {
 public:
  Reader(int16_t handle, uint32_t size) : handle_(handle), left_(size), buffer_(tazu::files::kTransferSize) {}
  int16_t Read(uint8_t* out, uint32_t n) {
    while (n > 0) {
      if (at_ == end_) {
        uint32_t piece = std::min(left_, uint32_t(buffer_.size()));
        if (piece == 0) return kNotAMacroFile;
        int16_t result = tazu::files::ReadPieces(handle_, buffer_.data(), piece);
        if (result == 30) return kNotAMacroFile;  // cut short while it was read
        if (result != 0) return result;
        left_ -= piece;
        at_ = 0;
        end_ = piece;
      }
      uint32_t piece = std::min(n, end_ - at_);
      std::memcpy(out, buffer_.data() + at_, piece);
      crc_ = tazu::util::Crc32Add(crc_, out, piece);
      at_ += piece;
      out += piece;
      n -= piece;
    }
    return 0;
  }
  uint32_t Crc() const { return ~crc_; }

 private:
  int16_t handle_;
  uint32_t left_;
  std::vector<uint8_t> buffer_;
  uint32_t at_ = 0, end_ = 0;
  uint32_t crc_ = 0xFFFFFFFF;
};

void FreeKeys(const std::vector<MacroDef>& macros) {
  for (const MacroDef& m : macros) std::free(m.Keys);
}

// Reads the records after a checked header, each macro's keys into a heap
// array of their own, checking each as it comes and the CRC at the end.
int16_t ReadRecords(Reader& in, uint16_t count, uint32_t left, std::vector<MacroDef>* macros) {
  macros->reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    uint8_t record[4];
    if (left < sizeof record) return kNotAMacroFile;
    if (int16_t result = in.Read(record, sizeof record)) return result;
    left -= sizeof record;
    const uint16_t keys = Get16(record + 2);
    if (keys == 0 || keys > kMaxKeys || left < uint32_t(keys) * 2) return kNotAMacroFile;
    auto* words = static_cast<uint16_t*>(std::malloc(size_t(keys) * 2));
    if (!words) return kNoMemory;
    macros->push_back({Get16(record), keys, words});
    auto* bytes = reinterpret_cast<uint8_t*>(words);
    if (int16_t result = in.Read(bytes, uint32_t(keys) * 2)) return result;
    left -= uint32_t(keys) * 2;
    // The words as the file stores them, little-endian; one 0, the last.
    for (uint16_t k = 0; k < keys; ++k) {
      words[k] = Get16(bytes + 2 * k);
      if ((words[k] == 0) != (k + 1 == keys)) return kNotAMacroFile;
    }
  }
  if (left != 0) return kNotAMacroFile;
  const uint32_t crc = in.Crc();
  uint8_t trailer[kTrailerSize];
  if (int16_t result = in.Read(trailer, kTrailerSize)) return result;
  return Get32(trailer) == crc ? 0 : kNotAMacroFile;
}

// The macros of an open file, read from its start; on any failure none.
// The header comes first: a file bigger than its count of macros can fill
// (or smaller than they need) is refused unread.
int16_t ReadMacros(int16_t handle, std::vector<MacroDef>* macros) {
  int32_t size = 0;
  if (int16_t result = GetFileSize(handle, &size))
    return result == tazu::files::kPointerPast2GB ? kNotAMacroFile : result;
  if (uint32_t(size) < kHeaderSize + kTrailerSize) return kNotAMacroFile;
  if (int16_t result = MoveFilePt2Offset(handle, 0)) return result;
  int16_t result;
  try {
    Reader in(handle, uint32_t(size));
    uint8_t header[kHeaderSize];
    if (int16_t r = in.Read(header, kHeaderSize)) return r;
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || Get16(header + 8) != kVersion) return kNotAMacroFile;
    const uint16_t count = Get16(header + 10);
    const uint32_t length = Get32(header + 12);
    if (uint64_t(length) + kHeaderSize + kTrailerSize != uint32_t(size) || length < count * kLeastRecord ||
        length > count * kMostRecord)
      return kNotAMacroFile;
    result = ReadRecords(in, count, length, macros);
  } catch (const std::bad_alloc&) {
    result = kNoMemory;
  }
  if (result != 0) {
    FreeKeys(*macros);
    macros->clear();
  }
  return result;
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
  std::vector<MacroDef> macros;
  result = ReadMacros(handle, &macros);
  if (result == 0 && tazu::keyboard::RegisterAll(macros) != 0) {
    FreeKeys(macros);
    result = kNoMemory;
  }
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
