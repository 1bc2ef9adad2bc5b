// The expanded-memory manager's state, shared by its functions
// (ems.cpp) and its moves and exchanges (ems_move.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "machine.h"
#include "memory.h"
#include "pc.h"

namespace tazu::pc::ems {

constexpr uint32_t kPageBytes = 0x4000;
constexpr uint16_t kPageParas = 0x400;
using Page = std::array<uint8_t, kPageBytes>;
using Name = std::array<uint8_t, 8>;

constexpr int kHandles = 255;
constexpr int kFramePages = 4;
// A 4.0 manager can also map the top 192 KB of conventional memory.
constexpr uint16_t kBackfillSeg = 0x7000;
constexpr int kBackfillPages = (kConventionalTop - kBackfillSeg) / kPageParas;
constexpr uint16_t kEntryOffset = 0x0040;

struct Mapping {
  int handle = -1;  // -1: nothing mapped
  uint16_t logical = 0;
};

struct Handle {
  bool open = false;
  std::vector<Page> pages;
  Name name{};
  std::optional<std::array<Mapping, kFramePages>> saved;  // 47h
};

struct PhysicalPage {
  uint16_t seg;
  uint8_t number;
  Mapping map;
  std::unique_ptr<Page> own;  // the memory there when nothing is mapped
};

struct Emm {
  uint8_t version = 0x40;
  uint16_t frame = 0xE000;
  uint32_t total_pages = 0;
  std::array<Handle, kHandles> handles;
  std::vector<PhysicalPage> physical;  // ascending segments
};

// The manager, while the machine has one.
extern std::unique_ptr<Emm> g_emm;

// An allocated handle by its number (DX), or null.
Handle* OpenHandle(uint16_t dx);
// Where a page's bytes are now: in the image while it is mapped.
uint8_t* LogicalBytes(int handle, uint16_t logical);

// 57h: move or exchange a region of memory.
void MoveRegion(Regs& r);

}  // namespace tazu::pc::ems
