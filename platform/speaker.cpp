// The speaker follows the timer's channel 2 output while both bits of port
// 61h are set (gate on, speaker data on): a square wave of 1,193,182 Hz
// divided by the divisor.  Otherwise it is silent.
#include "speaker_state.h"

#include <deque>

#include "machine.h"
#include "ports.h"

namespace tazu::pc {
namespace {

constexpr uint8_t kGateAndData = 0x03;
// Enough for any tune; a program that toggles the speaker by hand for a
// long time only loses the oldest states from the timeline.
constexpr size_t kTimelineLimit = 4096;

std::deque<SpeakerState> g_timeline;
SpeakerListener g_listener;

uint32_t PeriodOf(const SpeakerPorts& ports) {
  if ((ports.port61 & kGateAndData) != kGateAndData) return 0;
  return ports.divisor ? ports.divisor : 0x10000;
}

void PortsChanged() {
  SpeakerState next{Now(), PeriodOf(GetSpeakerPorts())};
  SpeakerState& last = g_timeline.back();
  if (next.period == last.period) return;
  if (next.at == last.at && g_timeline.size() > 1) {
    // The last state lasted no time (SoundOn just before Sound).
    g_timeline.pop_back();
    if (g_timeline.back().period == next.period) {
      if (g_listener) g_listener(next);
      return;
    }
  }
  g_timeline.push_back(next);
  if (g_timeline.size() > kTimelineLimit) g_timeline.pop_front();
  if (g_listener) g_listener(next);
}

}  // namespace

double SpeakerHz(const SpeakerState& state) { return state.period ? double(kPitHz) / state.period : 0.0; }

void BootSpeaker() {
  g_timeline.assign(1, SpeakerState{Now(), 0});
  SetSpeakerObserver(PortsChanged);
}

SpeakerState CurrentSpeakerState() { return g_timeline.back(); }

std::vector<SpeakerState> SpeakerTimeline() { return {g_timeline.begin(), g_timeline.end()}; }

void SetSpeakerListener(SpeakerListener listener) { g_listener = std::move(listener); }

}  // namespace tazu::pc
