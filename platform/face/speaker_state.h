// The PC speaker as the host's audio output takes it: what timer channel 2
// and the port 61h gate make it do, as a timeline of states in machine
// time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tazu::pc {

struct SpeakerState {
  uint64_t at;      // machine time (timer input clocks) from which it holds
  uint32_t period;  // square-wave period in timer input clocks; 0 = silent
  bool operator==(const SpeakerState&) const = default;
};

// Frequency of a state in Hz, 0 when silent.
double SpeakerHz(const SpeakerState& state);

SpeakerState CurrentSpeakerState();
// The latest states, oldest first (the first is the silence at boot until
// the timeline grows past its limit).  A state that lasted no time is
// replaced by the one that followed it.
std::vector<SpeakerState> SpeakerTimeline();

// Told of every new state, in order (the host's player or recorder).
using SpeakerListener = std::function<void(const SpeakerState&)>;
void SetSpeakerListener(SpeakerListener listener);

}  // namespace tazu::pc
