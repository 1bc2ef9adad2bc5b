// YOX's design file: one design, written whole and read back whole.
//
// Version 2, every number a little-endian 16-bit word unless said:
//   bytes 0-7    "TAZUYOX" and 1Ah
//   8            the version, 2
//   10           the BIOS mode: 1, 3 or 7
//   12           the rows: 25, 28, 43 or 50 in mode 3, 25 in modes 1 and 7
//   14           the columns: 40 in mode 1, 80 in modes 3 and 7
//   16           the background attribute (0-255)
//   18           the length in bytes of the cells (32-bit): rows x columns x 2
//   22           the cells: (character, attribute) pairs row after row; no
//                character is 00h or 0Ah
//   22 + L       the length in bytes of the objects (32-bit): M
//   26 + L       the objects (docs/yox.md lists them): the screen's name,
//                the boxes, the windows, the menu and the form
//   26 + L + M   the CRC-32 (ISO-HDLC, as zip's) of every byte before it
//                (32-bit)
// and nothing after.  Version 1 is the same without the objects' length
// and the objects; it is read as a design without objects.  A reader
// refuses every version it does not know.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design.h"

namespace yox {

inline constexpr uint16_t kDesignVersion = 2;

// The file's bytes for a design.
std::vector<uint8_t> DesignImage(const Design& design);

enum class FileVerdict {
  kDesign,        // read whole
  kForeign,       // not a YOX design at all
  kOtherVersion,  // a YOX design of a version this program does not read
  kDamaged,       // cut short, changed, or holding what no design holds
};

// Reads a file's bytes; *design changes only for kDesign.  *version gets
// the version the file says it is.
FileVerdict ReadDesign(const uint8_t* bytes, size_t size, Design* design, uint16_t* version);

// What is wrong with a file of that verdict, for a message: "not a YOX
// design", "a design of version 3, which this YOX does not read", ...
std::string VerdictText(FileVerdict verdict, uint16_t version);

// A name the source may give the screen or a buffer: a letter, then
// letters, digits and '_', up to 31 in all.
bool SourceName(const std::string& name);

}  // namespace yox
