// The design file written as one image and checked whole before a single
// cell of it is taken.
#include "design_file.h"

#include <algorithm>
#include <cstring>

#include "tazu.h"

namespace yox {

namespace {

constexpr char kMagic[8] = {'T', 'A', 'Z', 'U', 'Y', 'O', 'X', 0x1A};
constexpr size_t kHeaderSize = 22, kTrailerSize = 4;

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

}  // namespace

std::vector<uint8_t> DesignImage(const Design& d) {
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  Put16(out, kDesignVersion);
  Put16(out, uint16_t(d.bios_mode));
  Put16(out, uint16_t(d.rows));
  Put16(out, uint16_t(d.columns));
  Put16(out, d.background);
  Put32(out, uint32_t(d.cells.size()));
  out.insert(out.end(), d.cells.begin(), d.cells.end());
  Put32(out, Crc32(out.data(), uint32_t(out.size())));
  return out;
}

FileVerdict ReadDesign(const uint8_t* p, size_t size, Design* design, uint16_t* version) {
  // An empty file, or any other start, is another program's; one that ends
  // inside the magic was cut short.
  if (size == 0 || std::memcmp(p, kMagic, std::min(size, sizeof kMagic)) != 0) return FileVerdict::kForeign;
  if (size < 10) return FileVerdict::kDamaged;
  if (Get16(p + 8) != kDesignVersion) {
    *version = Get16(p + 8);
    return FileVerdict::kOtherVersion;
  }
  if (size < kHeaderSize + kTrailerSize) return FileVerdict::kDamaged;
  const uint32_t length = Get32(p + 18);
  if (length != size - kHeaderSize - kTrailerSize) return FileVerdict::kDamaged;
  if (Get32(p + kHeaderSize + length) != Crc32(p, uint32_t(kHeaderSize + length))) return FileVerdict::kDamaged;
  Design d;
  d.bios_mode = int16_t(Get16(p + 10));
  d.rows = int16_t(Get16(p + 12));
  d.columns = int16_t(Get16(p + 14));
  const uint16_t background = Get16(p + 16);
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
