// The kitty keyboard protocol's key events: CSI key[:shifted[:base]] ;
// mods[:event] ; text u, with key releases and the modifier and lock keys
// of their own.
#include <cctype>

#include "terminal/key_parameters.h"

namespace tazu::host {
namespace {

// The kitty protocol's key numbers for keys that have no character.
constexpr NumberKey kKittyKeys[] = {
    {27, "Esc"},        {13, "Enter"},      {9, "Tab"},         {127, "Backspace"}, {8, "Backspace"},
    {57399, "Kp0"},     {57400, "Kp1"},     {57401, "Kp2"},     {57402, "Kp3"},     {57403, "Kp4"},
    {57404, "Kp5"},     {57405, "Kp6"},     {57406, "Kp7"},     {57407, "Kp8"},     {57408, "Kp9"},
    {57409, "Kp."},     {57410, "Kp/"},     {57411, "Kp*"},     {57412, "Kp-"},     {57413, "Kp+"},
    {57414, "KpEnter"}, {57417, "Left"},    {57418, "Right"},   {57419, "Up"},      {57420, "Down"},
    {57421, "PgUp"},    {57422, "PgDn"},    {57423, "Home"},    {57424, "End"},     {57425, "Ins"},
    {57426, "Del"},     {57427, "KpBegin"},
};

struct KittyStateKey {
  int number;
  StateKey key;
};
constexpr KittyStateKey kKittyStateKeys[] = {
    {57441, StateKey::kLShift},   {57442, StateKey::kLCtrl},      {57443, StateKey::kLAlt},
    {57447, StateKey::kRShift},   {57448, StateKey::kRCtrl},      {57449, StateKey::kRAlt},
    {57453, StateKey::kRAlt},  // ISO level 3 shift: AltGr, the right Alt of a PC
    {57358, StateKey::kCapsLock}, {57359, StateKey::kScrollLock}, {57360, StateKey::kNumLock},
};
constexpr int kKittyPrintScreen = 57361, kKittyPause = 57362;
constexpr int kKittyKpInsert = 57425;

}  // namespace

void KeyDecoder::KittyKey(const KeyFields& f, uint16_t alt_mod) {
  int code = Field(f, 0, 0, -1);
  if (code < 0) return;
  int shifted = Field(f, 0, 1, -1);
  int base = Field(f, 0, 2, -1);
  uint16_t mods = uint16_t(ModsFromParameter(Field(f, 1, 0, 1)) | alt_mod);
  int event = Field(f, 1, 1, 1);
  bool release = event == 3;

  for (const KittyStateKey& k : kKittyStateKeys) {
    if (k.number == code) {
      State(k.key, !release, mods);
      return;
    }
  }
  if (code == kKittyPrintScreen) {
    if (mods & kModAlt) {  // Alt+Print Screen is the SysReq key
      State(StateKey::kSysReq, !release, mods);
    }
    return;
  }
  if (code == kKittyPause) {
    if ((mods & kModCtrl) && !release) events_.push_back({InputEvent::kCtrlBreak});
    return;
  }
  if (release) {
    if (code == kKittyKpInsert) State(StateKey::kInsert, false, mods);
    else Locks(mods);
    return;
  }
  if (const std::string_view* name = FindName(kKittyKeys, code)) {
    Named(*name, mods);
    return;
  }
  if (code < 0x20 || (code >= 0xE000 && code <= 0xF8FF) || code > 0x10FFFF) return;  // no PC key

  // A key that types a character.  With Ctrl or Alt the key counts (the
  // base layout's key when the terminal names it), otherwise the text.
  KeyMod mod = DecidingMod(mods);
  int key = base >= 0x20 && base < 0x7F ? base : code;
  if (mod == KeyMod::kCtrl || mod == KeyMod::kAlt) {
    if (key >= 0x7F) return;
    if (mod == KeyMod::kCtrl && (key == 'c' || key == 'C')) {
      events_.push_back({InputEvent::kCtrlBreak});
      return;
    }
    if (std::optional<uint16_t> w = CharKeyWord(uint8_t(key), mod)) Key(*w, mods);
    return;
  }
  if (f.size() > 2 && Field(f, 2, 0, -1) >= 0) {
    for (int cp : f[2])
      if (cp >= 0x20) Char(char32_t(cp), mods);
    return;
  }
  int ch = code;
  if (mods & kModShift) {
    if (shifted >= 0x20) ch = shifted;
    else if (code < 0x7F) ch = uint8_t(*CharKeyWord(uint8_t(code), KeyMod::kShift));
  }
  if ((mods & kModCapsLock) && ch < 0x80 && std::isalpha(ch)) ch ^= 0x20;
  Char(char32_t(ch), mods);
}

}  // namespace tazu::host
