// Keyboard input.
#pragma once

#include <cstdint>

// --------------------------------------------------------------- keyboard

uint16_t KeyReady();
uint16_t GetKey();
