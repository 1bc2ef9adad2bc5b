#include "real_time_host.h"

#include <algorithm>

#include "cell_style.h"
#include "display.h"

namespace tazu::host {

void RealTimeHost::Present() {
  Draw();
  last_present_ms_ = NowMs();
  presented_ = true;
}

void RealTimeHost::Queue(const InputEvent& e) {
  if (e.kind == InputEvent::kMouse)
    input_.Mouse(e.col - LeftColumn(pc::CurrentDisplay().columns, Columns()), e.row, e.buttons);
  else
    input_.Add(e, NowMs());
}

void RealTimeHost::Poll() {
  const uint64_t now = NowMs();
  if (!presented_ || now - last_present_ms_ >= kFrameMs) Present();
  if (!read_ || now - last_read_ms_ >= read_every_ms_) {
    read_ = true;
    last_read_ms_ = now;
    ReadInput(0);
    Deliver();
  } else if (!input_.Empty()) {
    Deliver();  // keys waiting for room in the BIOS buffer
  }
}

void RealTimeHost::Wait(uint64_t deadline) {
  CheckStop();
  // Events that waited for the machine to take the one before them go
  // now, rather than after the next input.
  if (Deliver()) return;
  Present();  // the screen is up to date before the program waits
  const uint64_t now = Now();
  uint64_t ms = deadline > now ? (deadline - now) * 1000 / pc::kPitHz + 1 : 0;
  // A guessed modifier let go, a button change's turn, a shift state to
  // be seen; the front end's own wake-up.
  const uint64_t now_ms = NowMs();
  for (std::optional<uint64_t> at : {input_.Deadline(now_ms), WakeAt(now_ms)})
    if (at) ms = std::min<uint64_t>(ms, *at > now_ms ? *at - now_ms : 0);
  ReadInput(ms);
  Deliver();
  CheckStop();
}

}  // namespace tazu::host
