// Timer channel 2 and the speaker gate as programmed through ports 42h, 43h
// and 61h, for the speaker device.
#pragma once

#include <cstdint>

namespace tazu::pc {

struct SpeakerPorts {
  uint16_t divisor;   // timer channel 2 reload value (0 means 65536)
  uint8_t mode;       // last mode byte written to 43h for channel 2
  uint8_t port61;     // bit 0 timer gate, bit 1 speaker data
};
SpeakerPorts GetSpeakerPorts();
// Called after every change of the channel 2 divisor or of port 61h.
void SetSpeakerObserver(void (*observer)());

}  // namespace tazu::pc
