#include <stdexcept>

#include "audio/sound_output.h"
#include "cp437.h"
#include "display.h"
#include "headless/screen_text.h"
#include "headless/virtual_host.h"
#include "key_names.h"
#include "machine_face.h"
#include "pc.h"
#include "picture/png_file.h"
#include "shift_state.h"
#include "stop_signals.h"
#include "tazupc.h"

namespace tazu {

struct HeadlessMachine::Impl {
  // First in, last out: a failed write answers the program's error, as it
  // does under RunProgram, from boot to shutdown.
  host::WriteSignalsIgnored write_signals;
  host::VirtualHost host;
  std::unique_ptr<host::SoundOutput> sound;  // after the host: it reads the host's time at the end
  host::ShiftState shift;                     // the modifiers Hold keeps down
};

namespace {
// A test that waits for a key nobody sends fails instead of hanging.
constexpr uint64_t kStallHundredths = 60 * 60 * 100;

pc::Display Display() { return pc::CurrentDisplay(); }
}  // namespace

HeadlessMachine::HeadlessMachine(const std::vector<std::string>& options) : impl_(std::make_unique<Impl>()) {
  pc::MachineOptions opts;
  for (const std::string& o : options) {
    std::string error = pc::ParseMachineOption(o, opts);
    if (!error.empty()) throw std::invalid_argument(error);
  }
  impl_->host.SetStallLimit(pc::PitFromHundredths(kStallHundredths));
  pc::Boot(opts, &impl_->host);
  std::string error;
  impl_->sound = host::SoundOutput::Start(opts, impl_->host, false, &error);
  if (!impl_->sound) {
    pc::Shutdown();
    throw std::invalid_argument(error);
  }
}

HeadlessMachine::~HeadlessMachine() {
  impl_->sound.reset();
  pc::Shutdown();
}

void HeadlessMachine::Key(uint16_t word) {
  pc::QueueKey(word);
  pc::SafePoint();
}

void HeadlessMachine::KeyAfter(uint32_t hundredths, uint16_t word) {
  impl_->host.Schedule(impl_->host.Now() + pc::PitFromHundredths(hundredths), [word] { pc::QueueKey(word); });
}

void HeadlessMachine::Key(const std::string& name) {
  if (!host::KeyWordForName(name)) throw std::invalid_argument("unknown key '" + name + "'");
  if (auto word = host::KeyWordForNameHeld(name, impl_->shift.DecidingMod())) Key(*word);
}

namespace {
host::StateKey ModifierKey(const std::string& name) {
  auto key = host::ModifierKeyForName(name);
  if (!key) throw std::invalid_argument("unknown modifier key '" + name + "' (lshift, rshift, lctrl, rctrl, lalt, ralt)");
  return *key;
}

void SendShiftState(const host::ShiftState& shift) {
  host::ShiftBytes b = shift.Bytes();
  pc::QueueShiftState(b.f17, b.f18, b.f96);
  pc::SafePoint();
}
}  // namespace

void HeadlessMachine::Hold(const std::string& name) {
  impl_->shift.Hold(ModifierKey(name));
  SendShiftState(impl_->shift);
}

void HeadlessMachine::Free(const std::string& name) {
  impl_->shift.Free(ModifierKey(name));
  SendShiftState(impl_->shift);
}

void HeadlessMachine::Type(const std::string& utf8) {
  for (char c : host::Utf8ToCp437(utf8)) Key(host::KeyWordForChar(static_cast<uint8_t>(c)));
}

void HeadlessMachine::CtrlBreak() {
  pc::QueueCtrlBreak();
  pc::SafePoint();
}

void HeadlessMachine::Wait(uint32_t hundredths) {
  uint64_t until = impl_->host.Now() + pc::PitFromHundredths(hundredths);
  while (impl_->host.Now() < until) {
    impl_->host.AdvanceTo(std::min(until, pc::NextTickAt()));
    pc::SafePoint();
  }
  pc::SafePoint();
}

uint64_t HeadlessMachine::Hundredths() const { return pc::HundredthsFromPit(impl_->host.Now()); }

std::string HeadlessMachine::Screen() const { return host::ScreenText(Display()); }
std::string HeadlessMachine::Row(int row) const { return host::RowText(Display(), row); }
uint8_t HeadlessMachine::Char(int row, int col) const {
  pc::Display d = Display();
  return d.cells[(row * d.columns + col) * 2];
}
std::string HeadlessMachine::Text(int row, int col, int count) const {
  pc::Display d = Display();
  std::string text;
  for (int c = col; c < col + count; ++c) text += char(d.cells[(row * d.columns + c) * 2]);
  return text;
}
uint8_t HeadlessMachine::Attr(int row, int col) const {
  pc::Display d = Display();
  return d.cells[(row * d.columns + col) * 2 + 1];
}
int HeadlessMachine::Rows() const { return Display().rows; }
int HeadlessMachine::Columns() const { return Display().columns; }
int HeadlessMachine::CursorRow() const { return Display().cursor_row; }
int HeadlessMachine::CursorCol() const { return Display().cursor_col; }
std::string HeadlessMachine::CursorShape() const { return host::CursorKindName(Display().cursor); }
void HeadlessMachine::Snapshot(const std::string& path) const {
  std::string error;
  if (!host::WriteScreenPng(path, &error)) throw std::runtime_error(error);
}
uint8_t HeadlessMachine::Bda8(uint16_t offset) const { return pc::Bda8(offset); }
uint16_t HeadlessMachine::Bda16(uint16_t offset) const { return pc::Bda16(offset); }

}  // namespace tazu
