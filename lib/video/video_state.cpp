// The video record and its detection.
#include "pc.h"
#include "tazu/video.h"

using tazu::pc::Regs;

VideoInfoRec VideoInfo{};

VideoInfoRec* VideoConfig() {
  VideoInfo.VideoSeg = 0xB800;
  VideoInfo.Adapter = 2;
  VideoInfo.Rows = 25;

  Regs r;
  r.ah = 0x0F;
  tazu::pc::Interrupt(0x10, r);
  VideoInfo.Columns = r.ah;
  VideoInfo.Page = r.bh;
  VideoInfo.Mode = r.al;
  if (r.al == 7 || r.al == 15) {
    VideoInfo.VideoSeg = 0xB000;
    VideoInfo.Adapter = 1;
    VideoInfo.Retrace = 0;
  }

  // A BIOS without the display-combination service returns AL unchanged;
  // one without the EGA service leaves BL at 10h.
  r = Regs();
  r.ax = 0x1A00;
  tazu::pc::Interrupt(0x10, r);
  if (r.al == 0x1A) {
    VideoInfo.Adapter = r.bl;
    VideoInfo.Retrace = 0;
  } else {
    r = Regs();
    r.ah = 0x12;
    r.bl = 0x10;
    tazu::pc::Interrupt(0x10, r);
    if (r.bl == 0x10) return &VideoInfo;
    VideoInfo.Adapter = r.bh ? 5 : 4;
    VideoInfo.Retrace = 0;
  }
  VideoInfo.Rows = int16_t(tazu::pc::Bda8(0x84) + 1);
  return &VideoInfo;
}

uint16_t Video() {
  if (VideoInfo.VideoSeg == 0) VideoConfig();
  return VideoInfo.VideoSeg;
}

int16_t Center(const char* str) {
  VideoConfig();
  int16_t len = 0;
  while (str[len]) ++len;
  return int16_t((VideoInfo.Columns - len) / 2);  // truncates toward zero
}
