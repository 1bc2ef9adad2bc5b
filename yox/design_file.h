// YOX's design file: one design, written whole and read back whole.
//
// Version 1, every number a little-endian 16-bit word unless said:
//   bytes 0-7    "TAZUYOX" and 1Ah
//   8            the version, 1
//   10           the BIOS mode: 1, 3 or 7
//   12           the rows: 25, 28, 43 or 50 in mode 3, 25 in modes 1 and 7
//   14           the columns: 40 in mode 1, 80 in modes 3 and 7
//   16           the background attribute (0-255)
//   18           the length in bytes of the cells (32-bit): rows x columns x 2
//   22           the cells: (character, attribute) pairs row after row; no
//                character is 00h or 0Ah
//   22 + length  the CRC-32 (ISO-HDLC, as zip's) of every byte before it
//                (32-bit)
// and nothing after.  A later version adds what it keeps besides the cells
// (the objects a screen is made of) behind them and says so by its number;
// a reader refuses every version it does not know.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design.h"

namespace yox {

inline constexpr uint16_t kDesignVersion = 1;

// The file's bytes for a design.
std::vector<uint8_t> DesignImage(const Design& design);

enum class FileVerdict {
  kDesign,        // read whole
  kForeign,       // not a YOX design at all
  kOtherVersion,  // a YOX design of a version this program does not read
  kDamaged,       // cut short, changed, or holding what no design holds
};

// Reads a file's bytes; *design changes only for kDesign.  *version gets
// the version a kOtherVersion file says it is.
FileVerdict ReadDesign(const uint8_t* bytes, size_t size, Design* design, uint16_t* version);

// What is wrong with a file of that verdict, for a message: "not a YOX
// design", "a design of version 2, which this YOX does not read", ...
std::string VerdictText(FileVerdict verdict, uint16_t version);

}  // namespace yox
