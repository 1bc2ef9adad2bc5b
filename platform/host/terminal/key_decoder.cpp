#include "terminal/key_decoder.h"

#include <algorithm>
#include <cstdint>

#include "cp437.h"
#include "key_names.h"
#include "terminal/key_parameters.h"

namespace tazu::host {
namespace {

constexpr char kEsc = 0x1B;
// A CSI longer than this is junk (the longest real one is a kitty key
// with its text), and is dropped to its end.
constexpr size_t kMaxSequence = 96;
constexpr std::string_view kPasteEnd = "\x1b[201~";
constexpr int kTildeInsert = 2;  // CSI 2 ~, whose release the kitty protocol reports

// ------------------------------------------------------------ the tables

struct SequenceKey {
  char final;
  std::string_view name;
};

// CSI [1;mods] X: the cursor pad, F1-F4 (xterm), the keypad's centre key.
constexpr SequenceKey kCsiLetterKeys[] = {
    {'A', "GreyUp"},   {'B', "GreyDown"}, {'C', "GreyRight"}, {'D', "GreyLeft"},
    {'H', "GreyHome"}, {'F', "GreyEnd"},  {'E', "KpBegin"},   {'G', "KpBegin"},
    {'P', "F1"},       {'Q', "F2"},       {'R', "F3"},        {'S', "F4"},
};

// SS3 X: the same in application mode, and the keypad in application
// keypad mode.
constexpr SequenceKey kSs3Keys[] = {
    {'A', "GreyUp"}, {'B', "GreyDown"}, {'C', "GreyRight"}, {'D', "GreyLeft"}, {'H', "GreyHome"},
    {'F', "GreyEnd"}, {'E', "KpBegin"}, {'P', "F1"},       {'Q', "F2"},        {'R', "F3"},
    {'S', "F4"},     {'M', "KpEnter"},  {'j', "Kp*"},      {'k', "Kp+"},       {'m', "Kp-"},
    {'n', "Kp."},    {'o', "Kp/"},      {'p', "Kp0"},      {'q', "Kp1"},       {'r', "Kp2"},
    {'s', "Kp3"},    {'t', "Kp4"},      {'u', "Kp5"},      {'v', "Kp6"},       {'w', "Kp7"},
    {'x', "Kp8"},    {'y', "Kp9"},
};

// CSI n [;mods] ~ (xterm, VT220, the Linux console, rxvt's Home and End).
constexpr NumberKey kTildeKeys[] = {
    {1, "GreyHome"}, {2, "GreyIns"}, {3, "GreyDel"}, {4, "GreyEnd"}, {5, "GreyPgUp"}, {6, "GreyPgDn"},
    {7, "GreyHome"}, {8, "GreyEnd"}, {11, "F1"},     {12, "F2"},     {13, "F3"},       {14, "F4"},
    {15, "F5"},      {17, "F6"},     {18, "F7"},     {19, "F8"},     {20, "F9"},       {21, "F10"},
    {23, "F11"},     {24, "F12"},
};

// F13-F20 (CSI 25 ~ to CSI 34 ~): rxvt's Shift+F3 to Shift+F10 (its
// Shift+F1 and F2 give F11 and F12, which cannot be told apart), the
// Linux console's Shift+F1 to Shift+F8.
constexpr NumberKey kShiftedFKeys[] = {
    {25, "F3"}, {26, "F4"}, {28, "F5"}, {29, "F6"}, {31, "F7"}, {32, "F8"}, {33, "F9"}, {34, "F10"},
};
constexpr NumberKey kConsoleShiftedFKeys[] = {
    {25, "F1"}, {26, "F2"}, {28, "F3"}, {29, "F4"}, {31, "F5"}, {32, "F6"}, {33, "F7"}, {34, "F8"},
};

// rxvt's arrows with Shift (CSI a to CSI d) and with Ctrl (SS3 a to SS3 d).
constexpr SequenceKey kRxvtArrows[] = {
    {'a', "GreyUp"}, {'b', "GreyDown"}, {'c', "GreyRight"}, {'d', "GreyLeft"},
};

// rxvt's finals for the keys of CSI n ~ with modifiers: $ Shift, ^ Ctrl,
// @ both.
uint16_t RxvtMods(char final) {
  switch (final) {
    case '$': return kModLShift;
    case '^': return kModLCtrl;
    case '@': return kModLCtrl | kModLShift;
    default: return 0;
  }
}

// CSI n $, where $ is a final byte (elsewhere it is an intermediate one):
// nothing but digits before it.
bool RxvtShiftFinal(std::string_view params) {
  return !params.empty() && std::all_of(params.begin(), params.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Alt combinations only the 101-key keyboard has: the BIOS stores them with
// F0h as character, so that the standard read functions skip them.
constexpr uint8_t kEnhancedAltScans[] = {0x01, 0x0E, 0x1A, 0x1B, 0x1C, 0x27, 0x28, 0x29,
                                         0x2B, 0x33, 0x34, 0x35, 0x37, 0x4A, 0x4E};

template <typename Table>
const std::string_view* FindFinal(const Table& table, char final) {
  for (const auto& row : table)
    if (row.final == final) return &row.name;
  return nullptr;
}

uint16_t BufferForm(uint16_t word) {
  if (uint8_t(word) != 0) return word;
  for (uint8_t scan : kEnhancedAltScans)
    if (word >> 8 == scan) return uint16_t(word | 0xF0);
  return word;
}

// Length of the UTF-8 sequence a lead byte starts (0: not a lead byte).
size_t Utf8Length(uint8_t c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 0;
}

// The start of the paste end marker, the rest of which has not come yet.
bool PartOfPasteEnd(std::string_view rest) {
  return !rest.empty() && rest.size() < kPasteEnd.size() && kPasteEnd.substr(0, rest.size()) == rest;
}

constexpr uint8_t kButtonLeft = 1, kButtonRight = 2, kButtonMiddle = 4;
constexpr uint8_t kTerminalButtons[3] = {kButtonLeft, kButtonMiddle, kButtonRight};

}  // namespace

// ------------------------------------------------------------ the decoder

void KeyDecoder::Feed(std::string_view bytes, uint64_t now_ms) {
  // The waits run from the last byte, so that a sequence whose bytes come
  // slowly (a remote link) is still one key.
  last_input_ms_ = now_ms;
  pending_.append(bytes);
  Decode(false);
}

std::optional<uint64_t> KeyDecoder::Deadline() const {
  // Inside a paste an Esc is no key, so a part of the end marker waits for
  // the rest until the paste falls silent.
  std::optional<uint64_t> at;
  if ((dropping_ || !pending_.empty()) && !(pasting_ && PartOfPasteEnd(pending_))) at = last_input_ms_ + kEscTimeoutMs;
  if (pasting_) at = std::min(at.value_or(UINT64_MAX), last_input_ms_ + kPasteSilenceMs);
  return at;
}

void KeyDecoder::Expire(uint64_t now_ms) {
  if (pasting_ && now_ms >= last_input_ms_ + kPasteSilenceMs) {
    pasting_ = false;  // its end marker was lost
    Decode(true);
    return;
  }
  if (Deadline() && now_ms >= *Deadline()) Flush();
}

void KeyDecoder::Flush() {
  dropping_ = false;  // what comes after is read anew
  Decode(true);
}

std::vector<InputEvent> KeyDecoder::Take() {
  std::vector<InputEvent> out;
  out.swap(events_);
  return out;
}

void KeyDecoder::Decode(bool final) {
  size_t i = 0;
  while (i < pending_.size()) {
    if (dropping_) {
      // The rest of a sequence too long to be any, to its final byte; a
      // byte no sequence has ends it, and is read.
      uint8_t c = static_cast<uint8_t>(pending_[i]);
      if (c >= 0x20 && c <= 0x7E) ++i;
      dropping_ = c >= 0x20 && c <= 0x3F;
      continue;
    }
    size_t used = pasting_ ? DecodePaste(i, final)
                  : pending_[i] == kEsc ? DecodeEscape(i, final)
                                        : DecodeText(i, final, false, false);
    if (used == 0) break;  // the rest is the start of something: wait for it
    i += used;
  }
  // Nothing more will come for what is left, unless it is the start of
  // the paste end marker.
  if (final && i < pending_.size() && !(pasting_ && PartOfPasteEnd(std::string_view(pending_).substr(i))))
    i = pending_.size();
  pending_.erase(0, i);
}

size_t KeyDecoder::DecodeEscape(size_t i, bool final) {
  const size_t n = pending_.size();
  // Esc Esc [ ... is Alt with a key that sends a sequence.
  bool alt = i + 1 < n && pending_[i + 1] == kEsc;
  size_t at = i + (alt ? 2 : 1);
  if (at >= n) {
    if (!final) return 0;
    Key(0x011B, 0);  // a lone Esc, or the first of two
    return 1;
  }
  if (pending_[at] == '[') return DecodeCsi(i, at + 1, alt, final);
  if (pending_[at] == 'O') return DecodeSs3(i, at + 1, alt, final);
  if (alt) {
    Key(0x011B, 0);  // two Esc presses
    return 1;
  }
  eight_bit_alt_ = maybe_eight_bit_alt_ = false;  // Alt comes as Esc and the key
  size_t used = DecodeText(i + 1, final, true, false);
  return used == 0 ? 0 : used + 1;
}

size_t KeyDecoder::DecodeCsi(size_t i, size_t start, bool alt, bool final) {
  const size_t n = pending_.size();
  if (start >= n) {
    if (!final) return 0;
    Key(*CharKeyWord('[', KeyMod::kAlt), kModLAlt);  // Esc [ on its own was Alt+[
    return start - i;
  }
  if (pending_[start] == '[') {
    // The Linux console's F1-F5: Esc [ [ A to Esc [ [ E.
    if (start + 1 >= n) return final ? n - i : 0;
    char c = pending_[start + 1];
    if (c >= 'A' && c <= 'E') Named(std::string("F") + char('1' + (c - 'A')), alt ? kModLAlt : 0);
    return start + 2 - i;
  }
  if (pending_[start] == 'M') {
    // X10 mouse: three bytes, each 32 + value.
    if (start + 4 > n) return final ? n - i : 0;
    auto b = [&](size_t k) { return int(static_cast<uint8_t>(pending_[start + k])) - 32; };
    if (alt) Key(0x011B, 0);  // an Esc held back until the report (see CsiSequence)
    Mouse(b(1), b(2), b(3), false);
    return start + 4 - i;
  }
  size_t j = start;
  while (j < n) {
    uint8_t c = static_cast<uint8_t>(pending_[j]);
    if (c >= 0x40 && c <= 0x7E) break;
    if (c == '$' && RxvtShiftFinal(std::string_view(pending_).substr(start, j - start))) break;
    if (c < 0x20 || c > 0x3F) return j - i;  // broken off: dropped, and the byte read anew
    if (j - start > kMaxSequence) {
      dropping_ = true;
      return j - i;
    }
    ++j;
  }
  if (j >= n) return final ? n - i : 0;
  CsiSequence(std::string_view(pending_).substr(start, j - start), pending_[j], alt);
  return j + 1 - i;
}

size_t KeyDecoder::DecodeSs3(size_t i, size_t start, bool alt, bool final) {
  const size_t n = pending_.size();
  // Old xterms put the modifier parameter between O and the final byte.
  size_t j = start;
  while (j < n && j - start < 3 && pending_[j] >= '0' && pending_[j] <= '9') ++j;
  if (j >= n && !final) return 0;
  if (j >= n || pending_[j] < 0x40 || pending_[j] > 0x7E) {
    if (j > start) return j - i;  // broken: dropped
    Key(*CharKeyWord('O', KeyMod::kAlt), kModLAlt | kModLShift);  // Esc O on its own was Alt+Shift+O
    return start - i;
  }
  int param = j > start ? std::stoi(pending_.substr(start, j - start)) : 1;
  uint16_t mods = ModsFromParameter(param) | (alt ? kModLAlt : 0);
  if (const std::string_view* name = FindFinal(kSs3Keys, pending_[j])) Named(*name, mods);
  else if (const std::string_view* arrow = FindFinal(kRxvtArrows, pending_[j])) Named(*arrow, mods | kModLCtrl);
  return j + 1 - i;
}

size_t KeyDecoder::DecodePaste(size_t i, bool final) {
  std::string_view rest = std::string_view(pending_).substr(i);
  if (rest.substr(0, kPasteEnd.size()) == kPasteEnd) {
    pasting_ = false;
    return kPasteEnd.size();
  }
  if (rest[0] == kEsc) {
    if (PartOfPasteEnd(rest)) return 0;  // the end marker is still arriving
    return 1;                            // an Esc inside pasted text is not a key
  }
  return DecodeText(i, final, false, true);
}

size_t KeyDecoder::DecodeText(size_t i, bool final, bool alt, bool paste) {
  // Plain bytes carry no modifiers: those of their keys are guessed even
  // when the kitty protocol is on (pasted text, a terminal's own bytes).
  guessing_ = true;
  size_t used = DecodeTextBytes(i, final, alt, paste);
  guessing_ = false;
  return used;
}

size_t KeyDecoder::DecodeTextBytes(size_t i, bool final, bool alt, bool paste) {
  uint8_t c = static_cast<uint8_t>(pending_[i]);
  uint16_t alt_mod = alt ? kModLAlt : 0;
  if (paste) {
    // Pasted lines end with CR, LF or both; each line end is one Enter.
    bool was_cr = paste_cr_;
    paste_cr_ = c == '\r';
    if (c == '\r' || (c == '\n' && !was_cr)) Key(0x1C0D, 0);
    else if (c == '\t') Key(0x0F09, 0);
  }
  if (c < 0x20 || c == 0x7F) {
    if (paste) return 1;
    switch (c) {
      case 0x03:
        if (alt) Key(*CharKeyWord('c', KeyMod::kAlt), kModLAlt | kModLCtrl);
        else events_.push_back({InputEvent::kCtrlBreak});
        return 1;
      case 0x08:
      case 0x7F:
        Named("Backspace", alt_mod);
        return 1;
      case 0x09:
        Named("Tab", alt_mod);
        return 1;
      case 0x0D:
        Named("Enter", alt_mod);
        return 1;
      case 0x00:
        Key(*CharKeyWord('2', alt ? KeyMod::kAlt : KeyMod::kCtrl), kModLCtrl | alt_mod);
        return 1;
      case 0x1C:
      case 0x1D:
      case 0x1E:
      case 0x1F: {
        static constexpr char kKeys[] = {'\\', ']', '6', '-'};
        Key(*CharKeyWord(uint8_t(kKeys[c - 0x1C]), alt ? KeyMod::kAlt : KeyMod::kCtrl), kModLCtrl | alt_mod);
        return 1;
      }
      default:  // Ctrl+letter
        if (alt) Key(*CharKeyWord(uint8_t('a' + c - 1), KeyMod::kAlt), kModLCtrl | alt_mod);
        else Key(KeyWordForChar(c), kModLCtrl);
        return 1;
    }
  }
  if (c < 0x80) {
    uint16_t shift = NeedsShift(c) ? kModLShift : 0;
    if (paste) Key(KeyWordForChar(c), 0);
    else Key(*CharKeyWord(c, alt ? KeyMod::kAlt : KeyMod::kNone), uint16_t(shift | alt_mod));
    return 1;
  }
  // UTF-8: one character, kept when CP437 has it.
  size_t len = Utf8Length(c);
  if (len == 0) return 1;  // a stray continuation byte
  if (i + len > pending_.size()) return final ? pending_.size() - i : 0;
  char32_t cp = c & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    uint8_t d = static_cast<uint8_t>(pending_[i + k]);
    if ((d & 0xC0) != 0x80) return k;  // broken: drop what was read
    cp = (cp << 6) | (d & 0x3F);
  }
  if (!alt && (eight_bit_alt_ || maybe_eight_bit_alt_) && cp >= 0xA0 && cp <= 0xFE) {
    const uint8_t key = uint8_t(cp & 0x7F);
    if (std::optional<uint16_t> w = CharKeyWord(key, KeyMod::kAlt)) {
      if (eight_bit_alt_ || Cp437FromCodePoint(cp) < 0x20) {
        Key(*w, uint16_t(kModLAlt | (NeedsShift(key) ? kModLShift : 0)));
        return len;
      }
      if (!advised_) alt_advice_ = advised_ = true;  // said once
    }
  }
  if (!alt) Char(cp, 0);  // Alt with a letter the PC lacks: no such key
  return len;
}

void KeyDecoder::CsiSequence(std::string_view params, char final, bool alt) {
  char marker = params.empty() ? 0 : params[0];
  bool private_marker = marker == '<' || marker == '=' || marker == '>' || marker == '?';
  KeyFields f = ParseKeyFields(private_marker ? params.substr(1) : params);
  if (f.empty()) return;  // intermediate bytes: nothing we asked for
  if (marker == '<' && (final == 'M' || final == 'm') && f.size() == 3) {
    // No terminal sends Alt with the mouse as an Esc in front: that Esc is
    // a key, held back until the report came (GNU screen holds a lone Esc
    // while it reports the mouse).
    if (alt) Key(0x011B, 0);
    Mouse(Field(f, 0, 0, 0), Field(f, 1, 0, 1), Field(f, 2, 0, 1), final == 'm');
    return;
  }
  if (marker == '?' && final == 'u') {
    // The terminal's kitty flags: from the next byte on, the modifiers that
    // come with keys are true if releases and modifier keys are reported.
    if (!expect_flags_) return;
    expect_flags_ = false;
    InputEvent e{InputEvent::kKittyFlags};
    e.flags = uint32_t(Field(f, 0, 0, 0));
    SetKittyFlags(e.flags);
    events_.push_back(e);
    return;
  }
  if (marker == '>' && final == 'c') {
    InputEvent e{InputEvent::kTerminalVersion};
    e.word = uint16_t(Field(f, 0, 0, 0));
    e.flags = uint32_t(std::max(0, Field(f, 1, 0, 0)));
    events_.push_back(e);
    return;
  }
  if (marker == '?' && final == 'c') {
    expect_flags_ = false;  // a terminal answers in order: no flags will follow
    events_.push_back({InputEvent::kDeviceAttributes});
    return;
  }
  if (private_marker) return;

  uint16_t alt_mod = alt ? kModLAlt : 0;
  if (final == 'u') {
    KittyKey(f, alt_mod);
    return;
  }
  int number = Field(f, 0, 0, 1);
  uint16_t mods = uint16_t(ModsFromParameter(Field(f, 1, 0, 1)) | alt_mod);
  bool release = Field(f, 1, 1, 1) == 3;  // kitty's event type: 1 press, 2 repeat, 3 release
  if (final == '~' && number == 200) {
    pasting_ = true;
    paste_cr_ = false;
    return;
  }
  if (final == '~' && number == 27) {  // xterm's modifyOtherKeys: CSI 27 ; mods ; key ~
    KeyFields k{{Field(f, 2, 0, -1)}, {Field(f, 1, 0, 1)}};
    KittyKey(k, alt_mod);
    return;
  }
  if (release) {
    if (final == '~' && number == kTildeInsert) State(StateKey::kInsert, false, mods);
    else Locks(mods);
    return;
  }
  if (final == '~' || RxvtMods(final)) {
    mods |= RxvtMods(final);
    const auto& shifted_keys = console_ ? kConsoleShiftedFKeys : kShiftedFKeys;
    if (const std::string_view* name = FindName(kTildeKeys, number)) Named(*name, mods);
    else if (const std::string_view* shifted = FindName(shifted_keys, number)) Named(*shifted, mods | kModLShift);
    return;
  }
  if (final == 'Z') {  // back tab
    Named("Tab", mods | kModLShift);
    return;
  }
  if (const std::string_view* name = FindFinal(kCsiLetterKeys, final)) Named(*name, mods);
  else if (const std::string_view* arrow = FindFinal(kRxvtArrows, final); arrow && params.empty())
    Named(*arrow, mods | kModLShift);
  // Anything else (focus reports, cursor reports ...) is no key.
}

void KeyDecoder::Mouse(int code, int x, int y, bool release) {
  if (code < 0 || (code & (64 | 128))) return;  // the wheel and extra buttons: no PC mouse has them
  int button = code & 3;
  // A motion report's buttons are not to be trusted: rxvt-unicode names
  // the last button pressed, also once it is up.  Presses and releases
  // alone say what is held.
  bool motion = code & 32;
  if (!motion) {
    if (button == 3) buttons_ = 0;  // the X10 form of a release: it does not say which
    else if (release) buttons_ &= uint8_t(~kTerminalButtons[button]);
    else buttons_ |= kTerminalButtons[button];
  }
  InputEvent e{InputEvent::kMouse};
  e.col = x > 0 ? x - 1 : 0;
  e.row = y > 0 ? y - 1 : 0;
  e.buttons = buttons_;
  events_.push_back(e);
}

void KeyDecoder::Key(uint16_t word, uint16_t mods) {
  InputEvent e{InputEvent::kKey};
  e.word = BufferForm(word);
  e.mods = mods;
  e.exact = exact_mods_ && !guessing_;
  e.pasted = pasting_;
  events_.push_back(e);
}

void KeyDecoder::Locks(uint16_t mods) {
  if (!exact_mods_) return;  // without the kitty protocol's true state, no lock bits come
  InputEvent e{InputEvent::kLocks};
  e.mods = mods;
  e.exact = true;
  events_.push_back(e);
}

void KeyDecoder::State(StateKey key, bool down, uint16_t mods) {
  InputEvent e{InputEvent::kStateKey};
  e.state_key = key;
  e.down = down;
  e.mods = mods;
  e.exact = exact_mods_;
  events_.push_back(e);
}

void KeyDecoder::SetKittyFlags(uint32_t flags) {
  exact_mods_ = (flags & kKittyTrueState) == kKittyTrueState;
  grey_keys_ = flags & kKittyAllKeys;
}

void KeyDecoder::Named(std::string_view name, uint16_t mods) {
  // Where the terminal sends the same for the grey keys and the keypad's,
  // the key is given in the form both have.
  constexpr std::string_view kGrey = "Grey";
  if (!grey_keys_ && name.substr(0, kGrey.size()) == kGrey) name.remove_prefix(kGrey.size());
  KeyMod mod = DecidingMod(mods);
  std::optional<uint16_t> w = NamedKeyWord(name, mod);
  if (!w && mod == KeyMod::kShift) w = NamedKeyWord(name, KeyMod::kNone);  // Shift with a cursor key
  if (w) Key(*w, mods);
}

void KeyDecoder::Char(char32_t cp, uint16_t mods) {
  int c = cp < 0x80 ? int(cp) : Cp437FromCodePoint(cp);
  if (c < 0x20 || c == 0x7F) return;
  Key(KeyWordForChar(uint8_t(c)), mods);
}

}  // namespace tazu::host
