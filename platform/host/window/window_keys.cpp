#include "window/window_keys.h"

#ifdef TAZU_HAVE_SDL2
#include <string_view>

#include "cp437.h"
#include "key_names.h"
#include "sdl_library.h"

namespace tazu::host {
namespace {

struct ScancodeKey {
  SDL_Scancode code;
  std::string_view name;  // as NamedKeyWord knows it
};

// The window tells the grey cursor pad from the keypad, as the 101-key
// keyboard did.
constexpr ScancodeKey kNamedKeys[] = {
    {SDL_SCANCODE_RETURN, "Enter"},      {SDL_SCANCODE_ESCAPE, "Esc"},        {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"}, {SDL_SCANCODE_UP, "GreyUp"},        {SDL_SCANCODE_DOWN, "GreyDown"},
    {SDL_SCANCODE_LEFT, "GreyLeft"},     {SDL_SCANCODE_RIGHT, "GreyRight"},   {SDL_SCANCODE_HOME, "GreyHome"},
    {SDL_SCANCODE_END, "GreyEnd"},       {SDL_SCANCODE_PAGEUP, "GreyPgUp"},   {SDL_SCANCODE_PAGEDOWN, "GreyPgDn"},
    {SDL_SCANCODE_INSERT, "GreyIns"},    {SDL_SCANCODE_DELETE, "GreyDel"},    {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},             {SDL_SCANCODE_F3, "F3"},             {SDL_SCANCODE_F4, "F4"},
    {SDL_SCANCODE_F5, "F5"},             {SDL_SCANCODE_F6, "F6"},             {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},             {SDL_SCANCODE_F9, "F9"},             {SDL_SCANCODE_F10, "F10"},
    {SDL_SCANCODE_F11, "F11"},           {SDL_SCANCODE_F12, "F12"},           {SDL_SCANCODE_KP_ENTER, "KpEnter"},
    {SDL_SCANCODE_KP_DIVIDE, "Kp/"},     {SDL_SCANCODE_KP_MULTIPLY, "Kp*"},   {SDL_SCANCODE_KP_MINUS, "Kp-"},
    {SDL_SCANCODE_KP_PLUS, "Kp+"},
};

// The keypad's digit keys: digits with Num Lock on, cursor keys with it off
// (Shift turns this round, as on the PC).
constexpr ScancodeKey kKeypadDigits[] = {
    {SDL_SCANCODE_KP_0, "Kp0"}, {SDL_SCANCODE_KP_1, "Kp1"}, {SDL_SCANCODE_KP_2, "Kp2"},
    {SDL_SCANCODE_KP_3, "Kp3"}, {SDL_SCANCODE_KP_4, "Kp4"}, {SDL_SCANCODE_KP_5, "Kp5"},
    {SDL_SCANCODE_KP_6, "Kp6"}, {SDL_SCANCODE_KP_7, "Kp7"}, {SDL_SCANCODE_KP_8, "Kp8"},
    {SDL_SCANCODE_KP_9, "Kp9"}, {SDL_SCANCODE_KP_PERIOD, "Kp."},
};

struct ScancodeState {
  SDL_Scancode code;
  StateKey key;
};
constexpr ScancodeState kStateKeys[] = {
    {SDL_SCANCODE_LSHIFT, StateKey::kLShift},     {SDL_SCANCODE_RSHIFT, StateKey::kRShift},
    {SDL_SCANCODE_LCTRL, StateKey::kLCtrl},       {SDL_SCANCODE_RCTRL, StateKey::kRCtrl},
    {SDL_SCANCODE_LALT, StateKey::kLAlt},         {SDL_SCANCODE_RALT, StateKey::kRAlt},
    {SDL_SCANCODE_CAPSLOCK, StateKey::kCapsLock}, {SDL_SCANCODE_NUMLOCKCLEAR, StateKey::kNumLock},
    {SDL_SCANCODE_SCROLLLOCK, StateKey::kScrollLock},
};

struct ModBit {
  uint16_t sdl;
  uint16_t mod;
};
constexpr ModBit kModBits[] = {
    {KMOD_LSHIFT, kModLShift}, {KMOD_RSHIFT, kModRShift}, {KMOD_LCTRL, kModLCtrl}, {KMOD_RCTRL, kModRCtrl},
    {KMOD_LALT, kModLAlt},     {KMOD_RALT, kModRAlt},     {KMOD_CAPS, kModCapsLock}, {KMOD_NUM, kModNumLock},
};

uint16_t ModsOf(uint16_t sdl_mods) {
  uint16_t mods = 0;
  for (const ModBit& b : kModBits)
    if (sdl_mods & b.sdl) mods |= b.mod;
  return mods;
}

template <typename Table>
const std::string_view* NameOf(const Table& table, SDL_Scancode code) {
  for (const auto& row : table)
    if (row.code == code) return &row.name;
  return nullptr;
}

InputEvent Key(uint16_t word, uint16_t mods) {
  InputEvent e{InputEvent::kKey};
  e.word = word;
  e.mods = mods;
  e.exact = true;
  return e;
}

InputEvent State(StateKey key, bool down, uint16_t mods) {
  InputEvent e{InputEvent::kStateKey};
  e.state_key = key;
  e.down = down;
  e.mods = mods;
  e.exact = true;
  return e;
}

void KeyDown(const SDL_KeyboardEvent& k, std::vector<InputEvent>& out) {
  uint16_t mods = ModsOf(k.keysym.mod);
  KeyMod mod = DecidingMod(mods);
  SDL_Scancode code = k.keysym.scancode;
  for (const ScancodeState& s : kStateKeys) {
    if (s.code == code) {
      if (!k.repeat) out.push_back(State(s.key, true, mods));
      return;
    }
  }
  if (code == SDL_SCANCODE_PAUSE && (mods & kModCtrl)) {
    out.push_back({InputEvent::kCtrlBreak});
    return;
  }
  if (code == SDL_SCANCODE_PRINTSCREEN && (mods & kModAlt)) {  // Alt+Print Screen is SysReq
    if (!k.repeat) out.push_back(State(StateKey::kSysReq, true, mods));
    return;
  }
  const std::string_view* name = NameOf(kNamedKeys, code);
  if (const std::string_view* digit = NameOf(kKeypadDigits, code)) {
    name = digit;
    bool num = (mods & kModNumLock) != 0;
    if (mod == KeyMod::kNone && !num) mod = KeyMod::kShift;
    else if (mod == KeyMod::kShift && !num) mod = KeyMod::kNone;
  }
  if (name) {
    std::optional<uint16_t> w = NamedKeyWord(*name, mod);
    if (!w && mod == KeyMod::kShift) w = NamedKeyWord(*name, KeyMod::kNone);  // Shift with a cursor key
    if (w) out.push_back(Key(*w, mods));
    return;
  }
  // Keys that type: their text comes as text input, unless Ctrl or Alt
  // makes a combination of the key itself.
  SDL_Keycode sym = k.keysym.sym;
  if ((mod == KeyMod::kCtrl || mod == KeyMod::kAlt) && sym >= 0x20 && sym < 0x7F) {
    if (mod == KeyMod::kCtrl && sym == 'c') {
      out.push_back({InputEvent::kCtrlBreak});  // Ctrl+C is Ctrl-Break, as on the terminal
      return;
    }
    if (std::optional<uint16_t> w = CharKeyWord(uint8_t(sym), mod)) out.push_back(Key(*w, mods));
  }
}

void KeyUp(const SDL_KeyboardEvent& k, std::vector<InputEvent>& out) {
  uint16_t mods = ModsOf(k.keysym.mod);
  for (const ScancodeState& s : kStateKeys)
    if (s.code == k.keysym.scancode) out.push_back(State(s.key, false, mods));
  if (k.keysym.scancode == SDL_SCANCODE_INSERT || k.keysym.scancode == SDL_SCANCODE_KP_0)
    out.push_back(State(StateKey::kInsert, false, mods));
  if (k.keysym.scancode == SDL_SCANCODE_PRINTSCREEN) out.push_back(State(StateKey::kSysReq, false, mods));
}

void Text(const char* utf8, std::vector<InputEvent>& out) {
  uint16_t mods = ModsOf(uint16_t(Sdl2().SDL_GetModState()));
  if (mods & (kModCtrl | kModAlt)) return;  // the key down made the combination
  for (char c : Utf8ToCp437(utf8)) {
    uint8_t code = uint8_t(c);
    if (code >= 0x20 && code != 0x7F) out.push_back(Key(KeyWordForChar(code), mods));
  }
}

}  // namespace

std::vector<InputEvent> WindowKeyEvents(const SDL_Event& event) {
  std::vector<InputEvent> out;
  switch (event.type) {
    case SDL_KEYDOWN: KeyDown(event.key, out); break;
    case SDL_KEYUP: KeyUp(event.key, out); break;
    case SDL_TEXTINPUT: Text(event.text.text, out); break;
    default: break;
  }
  return out;
}

}  // namespace tazu::host
#endif
