// Text modes and the ROM fonts that give 28, 43 and 50 rows.
#include "pc.h"
#include "tazu/video.h"

using tazu::pc::Regs;

namespace {

constexpr uint16_t kVideoControl = 0x87;  // BIOS data: bit 0 = cursor emulation off
constexpr uint16_t kCrtcPortWord = 0x63;

void LoadRomFont(uint8_t subfunction) {
  Regs r;
  r.ah = 0x11;
  r.al = subfunction;
  r.bl = 0;  // block 0
  tazu::pc::Interrupt(0x10, r);
}

void FillIfEmpty() {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
}

}  // namespace

void SetVideoMode(int16_t mode) {
  Regs r;
  r.ah = 0x00;
  r.al = uint8_t(mode);
  tazu::pc::Interrupt(0x10, r);
  VideoInfo.Mode = uint8_t(mode);
  VideoInfo.Page = 0;
  VideoInfo.Columns = uint8_t(mode) <= 2 ? 40 : 80;
}

void InitVideo() {
  if (Video() == 0xB800) {
    SetVideoMode(3);
  } else {
    SetVideoMode(7);
    CursorOn();
  }
}

void SetVideo25() {
  FillIfEmpty();
  SetVideoMode(3);
  VideoInfo.Rows = 25;
  if (VideoInfo.Adapter < 7) {
    tazu::pc::SetBda8(kVideoControl, uint8_t(tazu::pc::Bda8(kVideoControl) & ~1));
  }
  LoadRomFont(0x14);
  CursorOn();
}

void SetVideo28() {
  FillIfEmpty();
  if (VideoInfo.Adapter != 7 && VideoInfo.Adapter != 8) return;
  SetVideoMode(3);
  LoadRomFont(0x11);
  VideoInfo.Rows = 28;
}

void SetVideo4350() {
  FillIfEmpty();
  if (VideoInfo.Adapter != 4 && VideoInfo.Adapter != 8) return;
  SetVideoMode(3);
  LoadRomFont(0x12);
  VideoInfo.Rows = 50;
  if (VideoInfo.Adapter < 7) {
    // The EGA's 350 lines give 43 rows; its cursor emulation gets the 8x8
    // cell wrong, so the cursor registers are set by hand.
    VideoInfo.Rows = 43;
    tazu::pc::SetBda8(kVideoControl, uint8_t(tazu::pc::Bda8(kVideoControl) | 1));
    uint16_t crtc = tazu::pc::Bda16(kCrtcPortWord);
    tazu::pc::OutW(crtc, 0x060A);  // cursor start = 6
    tazu::pc::OutW(crtc, 0x000B);  // cursor end = 0
  }
  Regs r;
  r.ah = 0x12;
  r.bl = 0x20;  // alternate print-screen routine for more than 25 rows
  tazu::pc::Interrupt(0x10, r);
}
