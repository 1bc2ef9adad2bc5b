// A small program on the virtual PC that shows the keyboard macros at work:
// F10 starts a recording and asks for its hot key, F10 again ends it, the
// hot key plays it back; every key that reaches the program is shown.
//
//   build/tools/lab_macro                       in this terminal
//   build/tools/lab_macro --headless --script S driven by a script
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

constexpr int16_t kText = 0x07, kTitle = 0x70, kHot = 0x0F;
constexpr int kTypedRow = 8, kLogRow = 12, kLogRows = 10;
constexpr int kCapacity = 99;

char g_typed[79] = "";
char g_log[kLogRows][40] = {};
int g_keys_seen = 0;

void ShowState(const char* state) {
  Cls(kText, 4, 0, 5, 79);
  WriteScreen(kHot, 4, 2, state);
}

// What a macro callback does: choose the hot key and give the buffer when
// a recording starts, take the keys when it ends.
int16_t Callback(int16_t message, MacroDef* macro) {
  switch (message) {
    case MCR_START: {
      ShowState("Press the hot key for the new macro (Esc cancels)");
      uint16_t hot;
      do {
        hot = GetKey();
      } while (hot == 0);
      if (hot == K_ESC || hot == K_F10) {
        ShowState("Idle");
        return -1;
      }
      if (MCR_MacroExist(hot)) std::free(MCR_UnregisterMacro(hot));
      macro->Keys = static_cast<uint16_t*>(std::calloc(kCapacity + 1, sizeof(uint16_t)));
      if (!macro->Keys) return -1;
      macro->HotKey = hot;
      macro->Count = kCapacity;
      char line[60];
      std::snprintf(line, sizeof line, "Recording for hot key %04X; F10 ends it", hot);
      ShowState(line);
      return 0;
    }
    case MCR_END: {
      char line[60];
      std::snprintf(line, sizeof line, "Macro %04X recorded: %u keys", macro->HotKey, macro->Count - 1u);
      ShowState(line);
      return 0;
    }
    case MCR_REPORT:
      std::free(MCR_UnregisterMacro(macro->HotKey));
      return 0;
    default:
      return 0;
  }
}

// Each key that reaches the program: its word in the log, its character
// on the typed line.
void Show(uint16_t key) {
  ++g_keys_seen;
  for (int i = kLogRows - 1; i > 0; --i) std::memcpy(g_log[i], g_log[i - 1], sizeof g_log[i]);
  std::snprintf(g_log[0], sizeof g_log[0], "%3d: key %04X", g_keys_seen, key);
  uint8_t ch = KeyChar(key);
  size_t len = std::strlen(g_typed);
  if (ch >= 0x20 && len + 1 < sizeof g_typed) {
    g_typed[len] = char(ch);
    g_typed[len + 1] = 0;
  }
  Cls(kText, kTypedRow, 2, kTypedRow, 79);
  WriteScreen(kText, kTypedRow, 2, "Typed: ");
  WriteScreen(kHot, kTypedRow, 9, g_typed);
  for (int i = 0; i < kLogRows; ++i) {
    Cls(kText, int16_t(kLogRow + i), 2, int16_t(kLogRow + i), 40);
    WriteScreen(kText, int16_t(kLogRow + i), 2, g_log[i]);
  }
}

int MacroDemo() {
  InitVideo();
  CursorOff();
  EnhancedKeyboard();
  Cls(kText, 0, 0, 24, 79);
  Cls(kTitle, 0, 0, 0, 79);
  WriteScreen(kTitle, 0, 2, "Keyboard macros");
  WriteScreen(kText, 2, 2, "F10 starts and ends a recording, the hot key plays it, Esc ends the program.");
  ShowState("Idle");
  WriteScreen(kText, kTypedRow, 2, "Typed: ");
  WriteScreen(kText, kLogRow - 1, 2, "Keys as they arrive:");
  MCR_Init(K_F10, Callback);
  for (;;) {
    uint16_t key = GetKey();
    if (key == 0) continue;  // taken by the START/STOP key
    if (key == K_ESC) break;
    Show(key);
  }
  MCR_Report();  // frees every macro
  InitVideo();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tazu::RunProgram(argc, argv, [] { return RunWithExitList(MacroDemo); });
}
