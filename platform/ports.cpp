// The I/O port space: a table of devices by port range, the interrupt
// controller's command port, and the timer/speaker ports.
#include <cstring>
#include <vector>

#include "machine.h"
#include "ports.h"

namespace tazu::pc {
namespace {

struct Claim {
  uint16_t first, last;
  PortReader reader;
  PortWriter writer;
};
std::vector<Claim> g_claims;

const Claim* Find(uint16_t port) {
  for (const Claim& c : g_claims)
    if (port >= c.first && port <= c.last) return &c;
  return nullptr;
}

// 8259 master at 20h/21h: an EOI command (20h) ends the highest interrupt
// in service; the mask register is kept but not used.
uint8_t g_pic_mask = 0;
uint8_t ReadPic(uint16_t port) { return port == 0x21 ? g_pic_mask : 0; }
void WritePic(uint16_t port, uint8_t value) {
  if (port == 0x20 && value == 0x20) EndOfInterrupt();
  if (port == 0x21) g_pic_mask = value;
}

// 8253 channel 2 (42h), mode register (43h), and port 61h.
SpeakerPorts g_speaker{0, 0, 0};
bool g_ch2_high_next = false;
uint8_t g_refresh = 0;
void (*g_speaker_observer)() = nullptr;

void SpeakerChanged() {
  if (g_speaker_observer) g_speaker_observer();
}

uint8_t ReadTimer(uint16_t port) {
  if (port == 0x61) {
    g_refresh ^= 0x10;  // the refresh-request bit toggles, as delay loops expect
    return uint8_t((g_speaker.port61 & 0xEF) | g_refresh);
  }
  return 0;
}

void WriteTimer(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x42:
      if (g_ch2_high_next) {
        g_speaker.divisor = uint16_t((g_speaker.divisor & 0x00FF) | (value << 8));
        SpeakerChanged();
      } else {
        g_speaker.divisor = uint16_t((g_speaker.divisor & 0xFF00) | value);
      }
      g_ch2_high_next = !g_ch2_high_next;
      break;
    case 0x43:
      if ((value >> 6) == 2) {  // channel 2: low byte comes next
        g_speaker.mode = value;
        g_ch2_high_next = false;
      }
      break;
    case 0x61:
      g_speaker.port61 = value;
      SpeakerChanged();
      break;
    default:
      break;
  }
}

}  // namespace

void BootPorts() {
  g_claims.clear();
  g_pic_mask = 0;
  g_speaker = SpeakerPorts{0, 0, 0};
  g_ch2_high_next = false;
  ClaimPorts(0x20, 0x21, ReadPic, WritePic);
  ClaimPorts(0x40, 0x43, ReadTimer, WriteTimer);
  ClaimPorts(0x61, 0x61, ReadTimer, WriteTimer);
}

void ClaimPorts(uint16_t first, uint16_t last, PortReader reader, PortWriter writer) {
  g_claims.push_back(Claim{first, last, reader, writer});
}

uint8_t In(uint16_t port) {
  SafePoint();
  const Claim* c = Find(port);
  return c && c->reader ? c->reader(port) : 0xFF;
}

void Out(uint16_t port, uint8_t value) {
  const Claim* c = Find(port);
  SpeakerPorts before = g_speaker;
  if (c && c->writer) c->writer(port, value);
  // Work of the program, unless it only ended an interrupt or set the
  // speaker as it was.
  bool pic = port == 0x20 || port == 0x21;
  bool speaker = port == 0x42 || port == 0x43 || port == 0x61;
  if (speaker ? std::memcmp(&before, &g_speaker, sizeof before) != 0 : !pic) Worked();
}

void OutW(uint16_t port, uint16_t value) {
  Out(port, uint8_t(value));
  Out(uint16_t(port + 1), uint8_t(value >> 8));
}

SpeakerPorts GetSpeakerPorts() { return g_speaker; }
void SetSpeakerObserver(void (*observer)()) { g_speaker_observer = observer; }

}  // namespace tazu::pc
