// Keyboard macros: the registry of hot keys, the recorder behind the
// START/STOP key, and playback with a stack of suspended macros (a macro
// that types another macro's hot key plays it, then goes on).
#include <cstdlib>
#include <utility>

#include "keyboard/macro_list.h"
#include "keyboard_internal.h"
#include "tazu/keyboard.h"

namespace tazu::keyboard {
namespace {

struct MacroNode {
  uint16_t HotKey;
  uint16_t Count;
  uint16_t* Keys;
  MacroNode* Next;
};

// A macro interrupted by another: where it resumes.
struct SuspendedNode {
  const uint16_t* Keys;
  uint16_t Index;
  SuspendedNode* Next;
};

int16_t RefuseEverything(int16_t, MacroDef*) { return -1; }

MacroNode* g_macro_list = nullptr;
SuspendedNode* g_play_stack = nullptr;
uint16_t g_playing = 0;
const uint16_t* g_play_keys = nullptr;
uint16_t g_play_index = 0;
uint16_t g_recording = 0;
uint16_t g_rec_index = 0;
MacroDef g_recorded{};
uint16_t g_start_stop_key = 0;
MacroCallback g_callback = RefuseEverything;
uint16_t g_macros_off = 0;

// Pushes the playing macro, to resume at `resume_at`.  Without memory the
// playing macro is dropped.
void Suspend(uint16_t resume_at) {
  auto* node = static_cast<SuspendedNode*>(std::calloc(1, sizeof(SuspendedNode)));
  if (!node) return;
  node->Keys = g_play_keys;
  node->Index = resume_at;
  node->Next = g_play_stack;
  g_play_stack = node;
}

void StartPlaying(const uint16_t* keys, uint16_t index) {
  g_playing = 1;
  g_play_keys = keys;
  g_play_index = index;
}

void StopPlaying() {
  g_playing = 0;
  g_play_index = 0;
}

// The key at the play position; in wait mode it is taken.
uint16_t TakePlayed(bool wait) {
  uint16_t key = g_play_keys[g_play_index];
  if (key != 0 && wait) ++g_play_index;
  return key;
}

// Whether a key array is playing now or waits to go on: its hot key met
// again inside it would start it without end.
bool InPlay(const uint16_t* keys) {
  if (!g_playing) return false;
  if (keys == g_play_keys) return true;
  for (SuspendedNode* node = g_play_stack; node; node = node->Next)
    if (node->Keys == keys) return true;
  return false;
}

}  // namespace

std::vector<MacroDef> Macros() {
  std::vector<MacroDef> out;
  for (MacroNode* node = g_macro_list; node; node = node->Next) out.push_back({node->HotKey, node->Count, node->Keys});
  return out;
}

int16_t RegisterAll(const std::vector<MacroDef>& macros) {
  MacroNode* first = nullptr;
  MacroNode** link = &first;
  for (const MacroDef& m : macros) {
    auto* node = static_cast<MacroNode*>(std::calloc(1, sizeof(MacroNode)));
    if (!node) {
      while (first) std::free(std::exchange(first, first->Next));
      return -1;
    }
    *node = MacroNode{m.HotKey, m.Count, m.Keys, nullptr};
    *link = node;
    link = &node->Next;
  }
  MacroNode** tail = &g_macro_list;
  while (*tail) tail = &(*tail)->Next;
  *tail = first;
  return 0;
}

bool MacrosOff() { return g_macros_off != 0; }
bool Recording() { return g_recording != 0; }
bool IsStartStopKey(uint16_t key) { return !g_macros_off && key == g_start_stop_key; }

uint16_t PlaybackStep(bool wait) {
  if (!g_playing) return 0;
  // At the end of a macro the one it interrupted goes on; suspended macros
  // that are at their end too are finished at once, so that nothing stays
  // on the stack once playback stops.
  uint16_t key = TakePlayed(wait);
  while (key == 0) {
    if (!g_play_stack) {
      StopPlaying();
      return 0;
    }
    SuspendedNode* top = g_play_stack;
    g_play_stack = top->Next;
    g_play_keys = top->Keys;
    g_play_index = top->Index;
    std::free(top);
    key = TakePlayed(wait);
  }
  return key;
}

void TakeKey(bool wait, bool played) {
  if (wait) return;
  if (played)
    ++g_play_index;
  else
    BiosReadKey();
}

uint16_t HotKeyStep(uint16_t key, bool wait, bool played) {
  if (g_macros_off || !g_macro_list) return key;
  for (MacroNode* node = g_macro_list; node;) {
    if (node->HotKey != key) {
      node = node->Next;
      continue;
    }
    // A macro that plays already (its own hot key met inside it, or one it
    // led to) is not started again: its hot key is a plain key, and the
    // macro that played it goes on.
    if (played && InPlay(node->Keys)) return key;
    // Keys typed after the hot key wait in the buffer for the macro's end.
    if (node->Keys[0] == 0) {
      // An empty macro: the hot key is taken and nothing starts.  Left in
      // the playing macro, a peek would meet it again and again.
      TakeKey(wait, played);
      return 0;
    }
    // A hot key from a macro in peek mode was not taken by the playback
    // step: the suspended macro resumes after it.
    if (g_playing)
      Suspend(wait ? g_play_index : uint16_t(g_play_index + 1));
    else
      TakeKey(wait, false);
    StartPlaying(node->Keys, wait ? 1 : 0);
    key = node->Keys[0];
    played = true;
    node = g_macro_list;  // the first key may be another macro's hot key
  }
  return key;
}

int16_t StartStop(bool clear) {
  if (g_recording) {
    // Keys typed after the end stay in the buffer: they are the program's.
    g_recorded.Keys[g_rec_index] = 0;
    g_recording = 0;
    g_recorded.Count = uint16_t(g_rec_index + 1);
    // The finished macro leaves the recorder first: the callback may read
    // keys, and the START/STOP key among them starts the next recording.
    MacroDef finished = g_recorded;
    g_recorded = MacroDef{};
    g_callback(MCR_END, &finished);
    // A failed registration is not reported: the keys stay the program's.
    MCR_RegisterMacro(finished.HotKey, finished.Count, finished.Keys);
    return 0;
  }
  // The hot key the callback reads is typed after the prompt.
  if (clear) ClearKeyBuf();
  int16_t answer;
  {
    // The callback may read the hot key with GetKey: nothing may act on it.
    // Macros are on again afterwards.
    FlagScope<uint16_t> off(g_macros_off, 1);
    answer = g_callback(MCR_START, &g_recorded);
  }
  MCR_MacroEnable();
  // Without an array there is nowhere to record.
  if (answer == 0 && g_recorded.Keys == nullptr) {
    g_recorded = MacroDef{};
    answer = -1;
  }
  if (answer == 0) {
    g_recording = 1;
    g_rec_index = 0;
  }
  return answer;
}

}  // namespace tazu::keyboard

using namespace tazu::keyboard;

void MCR_Init(uint16_t start_stop_key, MacroCallback callback) {
  g_start_stop_key = start_stop_key;
  g_callback = callback ? callback : RefuseEverything;
}

int16_t MCR_Record() { return StartStop(true); }

void MCR_RecordKey(uint16_t key) {
  if (!g_recording) return;
  if (g_rec_index >= g_recorded.Count) {
    StartStop(false);  // full: the recording ends without this key
    return;
  }
  if (key == g_recorded.HotKey) return;  // a macro never holds its own hot key
  g_recorded.Keys[g_rec_index++] = key;
}

void MCR_Play(const uint16_t* keys) {
  if (g_playing) Suspend(g_play_index);
  StartPlaying(keys, 0);
}

int16_t MCR_RegisterMacro(uint16_t hot_key, uint16_t count, uint16_t* keys) {
  return RegisterAll({MacroDef{hot_key, count, keys}});
}

uint16_t* MCR_UnregisterMacro(uint16_t hot_key) {
  for (MacroNode** link = &g_macro_list; *link; link = &(*link)->Next) {
    MacroNode* node = *link;
    if (node->HotKey != hot_key) continue;
    *link = node->Next;
    uint16_t* keys = node->Keys;
    std::free(node);
    return keys;
  }
  return nullptr;
}

int16_t MCR_MacroExist(uint16_t hot_key) {
  for (MacroNode* node = g_macro_list; node; node = node->Next) {
    if (node->HotKey == hot_key) return 1;
  }
  return 0;
}

void MCR_Report() {
  MacroDef report{};
  for (MacroNode* node = g_macro_list; node;) {
    // The link first: the callback may unregister the macro it is shown.
    MacroNode* next = node->Next;
    report = MacroDef{node->HotKey, node->Count, node->Keys};
    if (g_callback(MCR_REPORT, &report) != 0) break;
    node = next;
  }
  g_callback(MCR_REPORT_END, &report);
}

void MCR_MacroDisable() { g_macros_off = 1; }
void MCR_MacroEnable() { g_macros_off = 0; }
