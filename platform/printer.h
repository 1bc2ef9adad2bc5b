// The printer (PRN, DOS handle 4): a spool file on the host.
#pragma once

#include <cstdint>

namespace tazu::pc {

// Prints count bytes: 0 with *written set, or a DOS error when the printer
// is not ready and the critical error was failed.
uint16_t PrinterWrite(const uint8_t* data, uint16_t count, uint16_t* written);

}  // namespace tazu::pc
