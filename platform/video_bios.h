// The video adapters' static traits.  What the display shows, for the
// front ends, is display.h.
#pragma once

#include <cstdint>

#include "display.h"
#include "machine_face.h"

namespace tazu::pc {

// The adapter's static traits.
struct AdapterTraits {
  const char* name;
  bool monochrome;        // the attached display is monochrome
  bool display_combination;  // INT 10h 1Ah answers
  uint8_t combination_code;
  bool ega_info;          // INT 10h 12h BL=10h answers
  uint16_t scan_lines;    // text-mode scan lines
  uint8_t fonts;          // bit 0 8x8, bit 1 8x14, bit 2 8x16 loadable
  uint8_t default_mode;   // at power-on
  uint16_t memory_kb;     // text memory at the mode's segment
};
const AdapterTraits& Traits(Adapter a);
const AdapterTraits& CurrentTraits();

}  // namespace tazu::pc
