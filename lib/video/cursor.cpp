// The hardware cursor through the BIOS, and the ten-entry cursor stack.
#include "pc.h"
#include "tazu/video.h"

using tazu::pc::Regs;

namespace {

struct SavedCursor {
  int16_t row, col;
  uint16_t shape;
};
SavedCursor g_stack[10];
uint8_t g_depth = 0;

void FillIfEmpty() {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
}

Regs ReadCursor() {
  Regs r;
  r.ah = 0x03;
  r.bh = uint8_t(VideoInfo.Page);
  tazu::pc::Interrupt(0x10, r);
  return r;
}

}  // namespace

void SetCurPos(int16_t row, int16_t col) {
  FillIfEmpty();
  Regs r;
  r.ah = 0x02;
  r.bh = uint8_t(VideoInfo.Page);
  r.dh = uint8_t(row);
  r.dl = uint8_t(col);
  tazu::pc::Interrupt(0x10, r);
}

int16_t GetCurLine() {
  FillIfEmpty();
  return ReadCursor().dh;
}

int16_t GetCurCol() {
  FillIfEmpty();
  return ReadCursor().dl;
}

void SetCurSize(uint16_t shape) {
  Regs r;
  r.ah = 0x01;
  r.cx = shape;
  tazu::pc::Interrupt(0x10, r);
}

// Uses the record's page as it stands: page 0 before the first detection.
uint16_t GetCurSize() { return ReadCursor().cx; }

void CursorOn() { SetCurSize(Video() == 0xB000 ? 0x0B0C : 0x0607); }
void CursorOff() { SetCurSize(0x2000); }
void BigCursor() { SetCurSize(Video() == 0xB800 ? 0x0107 : 0x010C); }

int16_t PushCursor() {
  if (g_depth >= 10) return -1;
  SavedCursor& e = g_stack[g_depth];
  e.row = GetCurLine();
  e.col = GetCurCol();
  e.shape = GetCurSize();
  ++g_depth;
  return 0;
}

int16_t PopCursor() {
  if (g_depth == 0) return -1;
  --g_depth;
  SetCurSize(g_stack[g_depth].shape);
  SetCurPos(g_stack[g_depth].row, g_stack[g_depth].col);
  return 0;
}
