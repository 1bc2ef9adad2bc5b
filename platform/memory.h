// Memory details the platform's own devices need beyond pc.h.
#pragma once

#include <cstdint>

namespace tazu::pc {

void SetA20(bool on);
bool A20();
uint32_t Peek32(uint16_t seg, uint16_t off);
void Poke32(uint16_t seg, uint16_t off, uint32_t value);

}  // namespace tazu::pc
