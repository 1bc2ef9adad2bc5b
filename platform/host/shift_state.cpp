#include "shift_state.h"

namespace tazu::host {
namespace {

// Bits of 0040:0017 (toggles) and 0040:0018 (keys down).
constexpr uint8_t kScrollOn = 0x10, kNumOn = 0x20, kCapsOn = 0x40, kInsertOn = 0x80;
constexpr uint8_t kSysReqDown = 0x04, kScrollDown = 0x10, kNumDown = 0x20, kCapsDown = 0x40,
                  kInsertDown = 0x80;

struct StateKeyBits {
  uint16_t modifier;  // ModBits, for the modifier keys
  uint8_t down;       // 0040:0018 bit while held
  uint8_t toggle;     // 0040:0017 bit it toggles
};

// Indexed by StateKey.
constexpr StateKeyBits kStateKeyBits[] = {
    /* kLShift     */ {kModLShift, 0, 0},
    /* kRShift     */ {kModRShift, 0, 0},
    /* kLCtrl      */ {kModLCtrl, 0, 0},
    /* kRCtrl      */ {kModRCtrl, 0, 0},
    /* kLAlt       */ {kModLAlt, 0, 0},
    /* kRAlt       */ {kModRAlt, 0, 0},
    /* kCapsLock   */ {0, kCapsDown, kCapsOn},
    /* kNumLock    */ {0, kNumDown, kNumOn},
    /* kScrollLock */ {0, kScrollDown, kScrollOn},
    /* kInsert     */ {0, kInsertDown, kInsertOn},
    /* kSysReq     */ {0, kSysReqDown, 0},
};

const StateKeyBits& BitsOf(StateKey key) { return kStateKeyBits[size_t(key)]; }

bool IsInsertKey(uint16_t word) { return word == 0x5200 || word == 0x52E0; }

}  // namespace

void ShiftState::OnInput(const InputEvent& e, uint64_t now_ms) {
  // Each report with true modifiers says whether Caps Lock and Num Lock
  // are on, so that a lock switched on before the program shows with the
  // first of them.  Not that of a lock key itself: its press toggles the
  // lock, whether the report tells the state before it or after.
  bool own_lock = e.kind == InputEvent::kStateKey &&
                  (e.state_key == StateKey::kCapsLock || e.state_key == StateKey::kNumLock);
  if (e.exact && !own_lock)
    toggles_ = uint8_t((toggles_ & ~(kCapsOn | kNumOn)) | (e.mods & kModCapsLock ? kCapsOn : 0) |
                       (e.mods & kModNumLock ? kNumOn : 0));
  if (e.kind == InputEvent::kStateKey) {
    const StateKeyBits& b = BitsOf(e.state_key);
    if (e.down) {
      held_ |= b.modifier;
      // A lock key toggles when it goes down, not while it repeats.
      if (!(keys_down_ & b.down)) toggles_ ^= b.toggle;
      keys_down_ |= b.down;
    } else {
      held_ &= uint16_t(~b.modifier);
      keys_down_ &= uint8_t(~b.down);
    }
    return;
  }
  if (e.kind != InputEvent::kKey) return;
  if (e.exact) {
    // The kitty protocol's modifiers are the truth; which side is held
    // comes from the modifier keys' own events.
    for (uint16_t both : {kModShift, kModCtrl, kModAlt}) {
      if (!(e.mods & both)) held_ &= uint16_t(~both);
      else if (!(held_ & both)) held_ |= uint16_t(e.mods & both);
    }
  } else {
    // A key typed as plain bytes or a sequence without the kitty protocol
    // says which modifiers came with it: those it lacks are not held, even
    // if the terminal's true state was believed before.  Pasted text says
    // nothing about the keyboard.
    if (!e.pasted)
      for (uint16_t both : {kModShift, kModCtrl, kModAlt})
        if (!(e.mods & both)) held_ &= uint16_t(~both);
    guessed_ = uint16_t(e.mods & (kModShift | kModCtrl | kModAlt));
    guessed_until_ = now_ms + kGuessedModifierMs;
  }
  OnKeyWord(e.word, e.exact);
}

void ShiftState::OnKeyWord(uint16_t word, bool exact) {
  if (!IsInsertKey(word)) return;
  if (!(keys_down_ & kInsertDown)) toggles_ ^= kInsertOn;
  // Only a terminal that reports releases tells how long Ins is held.
  if (exact) keys_down_ |= kInsertDown;
}

void ShiftState::Hold(StateKey key) { InputEvent e{InputEvent::kStateKey}; e.state_key = key; OnInput(e, 0); }

void ShiftState::Free(StateKey key) {
  InputEvent e{InputEvent::kStateKey};
  e.state_key = key;
  e.down = false;
  OnInput(e, 0);
}

void ShiftState::Toggle(StateKey key) { toggles_ ^= BitsOf(key).toggle; }

std::optional<uint64_t> ShiftState::Deadline() const {
  if (!guessed_) return std::nullopt;
  return guessed_until_;
}

void ShiftState::Expire(uint64_t now_ms) {
  if (guessed_ && now_ms >= guessed_until_) guessed_ = 0;
}

ShiftBytes ShiftState::Bytes() const {
  uint16_t m = held_ | guessed_;
  ShiftBytes b;
  b.f17 = uint8_t((m & kModRShift ? 0x01 : 0) | (m & kModLShift ? 0x02 : 0) | (m & kModCtrl ? 0x04 : 0) |
                  (m & kModAlt ? 0x08 : 0) | toggles_);
  b.f18 = uint8_t((m & kModLCtrl ? 0x01 : 0) | (m & kModLAlt ? 0x02 : 0) | keys_down_);
  b.f96 = uint8_t((m & kModRCtrl ? 0x04 : 0) | (m & kModRAlt ? 0x08 : 0));
  return b;
}

namespace {

struct StateKeyName {
  std::string_view name;
  StateKey key;
};
constexpr StateKeyName kModifierKeys[] = {
    {"lshift", StateKey::kLShift}, {"rshift", StateKey::kRShift}, {"lctrl", StateKey::kLCtrl},
    {"rctrl", StateKey::kRCtrl},   {"lalt", StateKey::kLAlt},     {"ralt", StateKey::kRAlt},
};
constexpr StateKeyName kToggleKeys[] = {
    {"capslock", StateKey::kCapsLock}, {"numlock", StateKey::kNumLock},
    {"scrolllock", StateKey::kScrollLock}, {"insert", StateKey::kInsert},
};

template <size_t N>
std::optional<StateKey> Find(const StateKeyName (&table)[N], std::string_view name) {
  for (const StateKeyName& k : table)
    if (k.name == name) return k.key;
  return std::nullopt;
}

}  // namespace

std::optional<StateKey> ModifierKeyForName(std::string_view name) { return Find(kModifierKeys, name); }
std::optional<StateKey> ToggleKeyForName(std::string_view name) { return Find(kToggleKeys, name); }

KeyMod ShiftState::DecidingMod() const {
  uint8_t f17 = Bytes().f17;
  return f17 & 0x08 ? KeyMod::kAlt : f17 & 0x04 ? KeyMod::kCtrl : f17 & 0x03 ? KeyMod::kShift : KeyMod::kNone;
}

}  // namespace tazu::host
