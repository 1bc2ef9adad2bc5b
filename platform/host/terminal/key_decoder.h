// Terminal input bytes -> PC keyboard and mouse events.
//
// Understands what the terminals of today send: the xterm sequences (with
// modifier parameters), rxvt's modified keys, the Linux console's, the
// kitty keyboard protocol (key releases and modifier keys included), SGR
// and X10 mouse reports, bracketed paste, and the answers to the queries
// the terminal front end sends at start.  A lone Esc is told from the
// start of a sequence by a short wait for its next byte; a sequence split
// over reads is put together, one too long to be any is dropped whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "input_event.h"

namespace tazu::host {

class KeyDecoder {
 public:
  // Bytes as read from the terminal, at time now_ms.
  void Feed(std::string_view bytes, uint64_t now_ms);
  // When an incomplete sequence must be taken as it stands (a lone Esc).
  std::optional<uint64_t> Deadline() const;
  // Called once the deadline has passed.
  void Expire(uint64_t now_ms);
  // The bytes fed so far end where they are, as once the deadline has
  // passed: a sequence left unfinished (a lone Esc) is taken as it stands
  // now.  For input that comes in whole sequences (the page's widget).
  void Flush();
  std::vector<InputEvent> Take();

  // The kitty protocol flags in force, as the terminal's answer to their
  // query says (it comes in the byte stream, so keys before and after it
  // are told apart).  With releases and all keys reported, the modifiers
  // that come with each key are the keyboard's true state, and the keypad
  // is told from the grey keys.
  void SetKittyFlags(uint32_t flags);
  bool ExactModifiers() const { return exact_mods_; }
  // The front end asked the terminal for its kitty flags: the next answer
  // counts.  An answer nobody asked for (or one after the device
  // attributes, which come last) is dropped: it is no key and changes
  // nothing.
  void ExpectKittyFlags() { expect_flags_ = true; }
  // The bytes come from the Linux console (TERM=linux), whose Shift+F1 to
  // Shift+F8 send what other terminals send for F13 to F20.
  void SetLinuxConsole(bool on) { console_ = on; }
  // Alt may come as the key's character with its top bit set (xterm's
  // default, where a multiplexer keeps the request for Esc and the key from
  // it): a character from A0h to FEh that is so made of a key with an Alt
  // word is that Alt key.  Once an Alt key comes as Esc and the key, such
  // characters are letters again.
  void SetEightBitAlt(bool on) { eight_bit_alt_ = on; }
  // The same may be so, or not (a multiplexer that cannot tell whether
  // xterm is outside it): a character that the PC's keyboard cannot type
  // is read as the Alt key it is made of, since it has no other reading;
  // one that it can type stays the letter, and the first such one raises
  // the advice (TakeAltAdvice) that says how to make Alt come as Esc and
  // the key.  An Alt key that comes so ends it.
  void SetMaybeEightBitAlt(bool on) { maybe_eight_bit_alt_ = on; }
  // True once, after the first character that may have been Alt.
  bool TakeAltAdvice() { return std::exchange(alt_advice_, false); }

 private:
  void Decode(bool final);
  // Each returns the bytes it took from pending_ at i, 0 when it needs
  // more bytes first.
  size_t DecodeEscape(size_t i, bool final);
  size_t DecodeCsi(size_t i, size_t start, bool alt, bool final);
  size_t DecodeSs3(size_t i, size_t start, bool alt, bool final);
  size_t DecodePaste(size_t i, bool final);
  size_t DecodeText(size_t i, bool final, bool alt, bool paste);
  size_t DecodeTextBytes(size_t i, bool final, bool alt, bool paste);

  void CsiSequence(std::string_view params, char final, bool alt);
  // The kitty protocol's CSI ... u (kitty_keys.cpp).
  void KittyKey(const std::vector<std::vector<int>>& fields, uint16_t alt_mod);
  void Mouse(int code, int x, int y, bool release);
  void Key(uint16_t word, uint16_t mods);
  void Named(std::string_view name, uint16_t mods);
  void State(StateKey key, bool down, uint16_t mods);
  // A key let go: the lock states its report carries.
  void Locks(uint16_t mods);
  void Char(char32_t cp, uint16_t mods);

  std::string pending_;
  uint64_t last_input_ms_ = 0;  // the last byte came then
  bool pasting_ = false;
  // A control sequence grew longer than any: the rest of it is dropped, up
  // to its final byte.
  bool dropping_ = false;
  bool console_ = false;
  bool eight_bit_alt_ = false;
  bool maybe_eight_bit_alt_ = false;
  bool alt_advice_ = false;
  bool advised_ = false;
  bool expect_flags_ = false;
  bool paste_cr_ = false;  // the last pasted character was CR (CR LF is one Enter)
  bool exact_mods_ = false;
  bool grey_keys_ = false;  // the grey cursor pad is told from the keypad
  bool guessing_ = false;  // decoding plain bytes
  uint8_t buttons_ = 0;   // mouse buttons down, as the reports said
  std::vector<InputEvent> events_;
};

// How long a sequence waits for its next byte: after a lone Esc, or a
// sequence cut short, as long as this it is taken as it stands.
inline constexpr uint64_t kEscTimeoutMs = 50;
// A paste whose end marker has not come after this much silence has lost
// it: what follows is typed again, not pasted.
inline constexpr uint64_t kPasteSilenceMs = 1000;

}  // namespace tazu::host
