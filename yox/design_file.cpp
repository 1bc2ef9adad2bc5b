// The design file written as one image and checked whole before a single
// cell of it is taken.
#include "design_file.h"

#include <algorithm>
#include <cstring>

#include "tazu.h"

namespace yox {

namespace {

constexpr char kMagic[8] = {'T', 'A', 'Z', 'U', 'Y', 'O', 'X', 0x1A};

// The numbers after the magic, as the file's table gives them: where each
// is and how many bytes it takes, little-endian.
struct Field {
  size_t at;
  int bytes;
};
constexpr Field kVersion{8, 2}, kMode{10, 2}, kRows{12, 2}, kColumns{14, 2}, kBackground{16, 2}, kLength{18, 4};
constexpr size_t kHeaderSize = 22, kTrailerSize = 4;

uint32_t Get(const uint8_t* p, Field f) {
  uint32_t v = 0;
  for (int i = f.bytes; i-- > 0;) v = v << 8 | p[f.at + size_t(i)];
  return v;
}
void Put(uint8_t* p, Field f, uint32_t v) {
  for (int i = 0; i < f.bytes; ++i) p[f.at + size_t(i)] = uint8_t(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> DesignImage(const Design& d) {
  std::vector<uint8_t> out(kHeaderSize + d.cells.size() + kTrailerSize);
  std::copy(kMagic, kMagic + sizeof kMagic, out.begin());
  Put(out.data(), kVersion, kDesignVersion);
  Put(out.data(), kMode, uint16_t(d.bios_mode));
  Put(out.data(), kRows, uint16_t(d.rows));
  Put(out.data(), kColumns, uint16_t(d.columns));
  Put(out.data(), kBackground, d.background);
  Put(out.data(), kLength, uint32_t(d.cells.size()));
  std::copy(d.cells.begin(), d.cells.end(), out.begin() + kHeaderSize);
  const size_t end = kHeaderSize + d.cells.size();
  Put(out.data(), {end, 4}, Crc32(out.data(), uint32_t(end)));
  return out;
}

FileVerdict ReadDesign(const uint8_t* p, size_t size, Design* design, uint16_t* version) {
  // An empty file, or any other start, is another program's; one that ends
  // inside the magic was cut short.
  if (size == 0 || std::memcmp(p, kMagic, std::min(size, sizeof kMagic)) != 0) return FileVerdict::kForeign;
  if (size < 10) return FileVerdict::kDamaged;
  if (Get(p, kVersion) != kDesignVersion) {
    *version = uint16_t(Get(p, kVersion));
    return FileVerdict::kOtherVersion;
  }
  if (size < kHeaderSize + kTrailerSize) return FileVerdict::kDamaged;
  const uint32_t length = Get(p, kLength);
  if (length != size - kHeaderSize - kTrailerSize) return FileVerdict::kDamaged;
  if (Get(p, {kHeaderSize + length, 4}) != Crc32(p, uint32_t(kHeaderSize + length))) return FileVerdict::kDamaged;
  Design d;
  d.bios_mode = int16_t(Get(p, kMode));
  d.rows = int16_t(Get(p, kRows));
  d.columns = int16_t(Get(p, kColumns));
  const uint32_t background = Get(p, kBackground);
  if (!FindMode(d.bios_mode, d.rows, d.columns) || background > 0xFF) return FileVerdict::kDamaged;
  if (length != uint32_t(d.rows) * d.columns * 2) return FileVerdict::kDamaged;
  d.background = uint8_t(background);
  d.cells.assign(p + kHeaderSize, p + kHeaderSize + length);
  for (size_t i = 0; i < d.cells.size(); i += 2)
    if (!CellChar(d.cells[i])) return FileVerdict::kDamaged;
  *design = std::move(d);
  return FileVerdict::kDesign;
}

std::string VerdictText(FileVerdict verdict, uint16_t version) {
  switch (verdict) {
    case FileVerdict::kDesign: return "a design";
    case FileVerdict::kForeign: return "not a YOX design";
    case FileVerdict::kOtherVersion:
      return "a design of version " + std::to_string(version) + ", which this YOX does not read";
    case FileVerdict::kDamaged: return "a damaged design (cut short, or changed since it was written)";
  }
  return "";
}

}  // namespace yox
