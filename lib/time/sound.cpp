// The PC speaker: timer channel 2 gives the square wave, port 61h gates it
// onto the speaker; a timed tone and the library's beep.
#include "pc.h"
#include "tazu/time.h"

namespace tazu::time {
namespace {

constexpr uint16_t kTimerData2 = 0x42;
constexpr uint16_t kTimerMode = 0x43;
constexpr uint16_t kSpeakerGate = 0x61;
constexpr uint8_t kGateAndData = 0x03;
// Channel 2, low byte then high byte, mode 3 (square wave), binary.
constexpr uint8_t kChannel2SquareWave = 0xB6;
// The library's divisor constant, a little above the timer's true input
// clock; below 19 Hz the quotient would not fit in 16 bits.
constexpr uint32_t kDivisorBase = 0x123540;  // 1,193,280
constexpr uint16_t kLowestFrequency = 19;

}  // namespace
}  // namespace tazu::time

void SoundOn() {
  using namespace tazu::time;
  tazu::pc::Out(kSpeakerGate, uint8_t(tazu::pc::In(kSpeakerGate) | kGateAndData));
}

void SoundOff() {
  using namespace tazu::time;
  tazu::pc::Out(kSpeakerGate, uint8_t(tazu::pc::In(kSpeakerGate) & ~kGateAndData));
}

void Sound(uint16_t frequency) {
  using namespace tazu::time;
  if (frequency < kLowestFrequency) return;
  uint16_t divisor = uint16_t(kDivisorBase / frequency);
  tazu::pc::Out(kTimerMode, kChannel2SquareWave);
  tazu::pc::Out(kTimerData2, uint8_t(divisor));
  tazu::pc::Out(kTimerData2, uint8_t(divisor >> 8));
}

void TSound(uint16_t frequency, uint16_t duration) {
  SoundOn();
  Sound(frequency);
  WaitTime(duration);
  SoundOff();
}

void Beep() { TSound(440, 10); }
