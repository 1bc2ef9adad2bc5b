// The terminal's key decoder on any bytes, split into reads at any times:
// it hands over only PC key words and mouse events on the screen's side of
// zero, and nothing sticks (a sequence, a paste, a held modifier) once the
// terminal falls silent and a plain key is typed.
#include <algorithm>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "shift_state.h"
#include "support/pc_keys.h"
#include "terminal/key_decoder.h"

namespace tazu::test {

std::vector<std::string> FuzzTokens() {
  return {"\x1b",         "\x1b[",          "\x1bO",          "\x1b[200~",      "\x1b[201~",   "\x1b[?15u",
          "\x1b[?31u",    "\x1b[?62;22c",   "\x1b[1;3A",      "\x1b[57441;2u",  "\x1b[57443u", "\x1b[97;2:3u",
          "\x1b[<0;11;6M", "\x1b[<0;11;6m", "\x1b[M !!",      "\x1b[27;5;9~",   "\x1b[[A",     ";",
          ":",            "~",              "u",              "\r\n",           "\x03",        "\xc3\xa9",
          "\xe2\x95\x94", "0",              "9",              "A",              "\x1b[23$",      "\x1b[11^",    "\x1bOa",
          "$",            "^",              "@"};
}

}  // namespace tazu::test

using tazu::host::InputEvent;
using tazu::host::KeyDecoder;
using tazu::host::ShiftBytes;
using tazu::host::ShiftState;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte: the kitty flags in force, whether their answer is
  // awaited, and whether the bytes come from the Linux console; then reads, each a length byte (its top bits: how long after
  // the last read) and that many bytes.
  KeyDecoder decoder;
  ShiftState shift;
  decoder.SetKittyFlags(data[0] & 0x1F);
  if (data[0] & 0x20) decoder.ExpectKittyFlags();
  decoder.SetLinuxConsole(data[0] & 0x40);
  uint64_t now = 0;
  auto take = [&] {
    for (const InputEvent& e : decoder.Take()) {
      if (e.kind == InputEvent::kKey && !tazu::test::IsPcKey(e.word)) tazu::test::FuzzFailure("no PC key", data, size);
      if (e.kind == InputEvent::kMouse && (e.col < 0 || e.row < 0 || e.buttons > 7))
        tazu::test::FuzzFailure("mouse off the screen", data, size);
      shift.OnInput(e, now);
    }
  };
  size_t i = 1;
  while (i < size) {
    uint8_t head = data[i++];
    size_t length = std::min<size_t>(head & 0x1F, size - i);
    static constexpr uint64_t kGaps[] = {0, 1, 30, 60, 400, 1200, 0, 5};
    now += kGaps[head >> 5];
    decoder.Expire(now);
    take();
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + i), length), now);
    take();
    i += length;
  }
  // Silence: nothing is left waiting, a paste without its end included.
  now += tazu::host::kPasteSilenceMs + tazu::host::kEscTimeoutMs;
  decoder.Expire(now);
  take();
  if (decoder.Deadline()) tazu::test::FuzzFailure("input still waiting after the silence", data, size);
  // Then a cursor key and a plain key are those keys (no paste or sequence
  // swallows them), and the plain key lets go of every modifier it does not
  // carry.
  decoder.Feed("\x1b[Ax", now);
  std::vector<InputEvent> after = decoder.Take();
  if (after.size() != 2 || after[0].word >> 8 != 0x48 || after[1].word != 0x2D78)
    tazu::test::FuzzFailure("keys after the silence are not themselves", data, size);
  for (const InputEvent& e : after) shift.OnInput(e, now);
  shift.Expire(now + tazu::host::kGuessedModifierMs);
  ShiftBytes b = shift.Bytes();
  if ((b.f17 & 0x0F) || (b.f18 & 0x03) || b.f96) tazu::test::FuzzFailure("a modifier stuck", data, size);
  return 0;
}
