// Macros: the user types into a field while the macro machinery listens.
// F10 records a macro under a hot key the user chooses, the hot key plays
// it back into the field; F1 and Ctrl+F1 are trapped, and the idle
// function scrolls a message along the bottom.
#include "demo/keyboard/macros.h"

#include <cstdlib>
#include <cstring>

#include "demo/pacing.h"
#include "demo/screen_colours.h"
#include "demo/text_lines.h"
#include "tazu.h"
#include "tazukeys.h"

namespace {

constexpr int16_t kInUse = 1000, kFileError = 1001;
constexpr ErrorEntry kErrors[] = {
    {kInUse, "The selected key is\nalready in use."},
    {kFileError, "Error creating macro file"},
    {0, nullptr},
};

constexpr const char* kAbout =
    "\xF9 TAZU lets you record and play keyboard\n"
    "  macros of up to 32,000 keystrokes.\n"
    "\n"
    "\xF9 Macros can be easily saved/loaded from disk.\n"
    "\n"
    "\xF9 Selected keys can also be trapped and used\n"
    "  to invoke a desired function.\n"
    "\n"
    "\xF9 Functions can be set to run in the background\n"
    "  using idle time between keystrokes.";

constexpr const char* kInThisDemo[] = {
    "In this demo:",
    "",
    "  F1 has been trapped: wherever you are, it calls a function",
    "  that shows a help screen.",
    "",
    "  CTRL+F1 has been trapped too: it plays a macro that was",
    "  recorded beforehand, straight into the text field.",
    "",
    "  F10 is the START/STOP key of a macro definition.  When you",
    "  press it you are asked for the key that will replay the",
    "  macro; a key that already plays a macro is refused with a",
    "  warning.  Everything you type from then on is recorded,",
    "  until you press F10 again.  Then press the macro's key to",
    "  see your keystrokes played back.",
    "",
    "  While the program waits for your keystrokes, a message is",
    "  scrolled along the bottom of the screen as a background task.",
};

constexpr const char* kHelpScreen[] = {
    "The F10 key has been defined as the macro START/STOP key",
    "Press it, choose the key that will replay the macro and",
    "type what the macro should hold; F10 again ends it.  The",
    "macro's key then types it all again for you.",
    "",
    "CTRL+F1 plays a macro that was recorded in advance.",
};

constexpr const char* kKeysHelp =
    "<F10> START/STOP the Macro definition\n<F1>Display Help screen\n<CTRL+F1> Play a pre-recorded macro\n\n"
    "<ENTER> or <ESC> exit DEMO";
constexpr const char* kAskHotKey =
    "Enter the key combination that\nwill replay the Macro.\nIt can be any combination of <CTRL>,\n"
    "<SHIFT>, <ALT> and any other Key\nESC to CANCEL";
constexpr const char* kRecording = "Your keystrokes are being recorded.\nPress F10 to end the macro definition.";
constexpr const char* kRecorded = "The MACRO has been recorded.\nTo test it press the Macro key...";

constexpr const char kScrolled[] =
    "- - - - -  While the program is waiting for keystrokes, this message will be horizontally scrolled as a "
    "background task using the MCR_RegisterBackF function...";
constexpr int kScrolledLength = sizeof kScrolled - 1;
static_assert(kScrolledLength == 159);
constexpr int16_t kScrollWidth = 35;

// Each character as the key word a BIOS gives with scan code 0, ended by 0.
constexpr char kPrerecordedText[] = "This is a Prerecorded Macro";
struct PrerecordedKeys {
  uint16_t keys[sizeof kPrerecordedText];
  constexpr PrerecordedKeys() : keys() {
    for (size_t i = 0; i + 1 < sizeof kPrerecordedText; ++i) keys[i] = uint8_t(kPrerecordedText[i]);
  }
};
constexpr PrerecordedKeys kPrerecorded;
static_assert(sizeof kPrerecorded.keys / sizeof(uint16_t) == 28);

constexpr uint16_t kFieldExitKeys[] = {K_ENTER, K_PAD_ENTER, K_ESC, 0};
constexpr uint16_t kMacroRoom = 99;

bool g_first_visit = true;
bool g_recording = false;
bool g_leaving = false;
int g_scroll_position = 0;
uint8_t g_help_save[13 * 64 * 2];

void Help() {
  uint8_t toggle = 0xFE;
  Window(0, 6, 9, 18, 72, &toggle, g_help_save);
  GSSBox(0x70, 1, 6, 9, 17, 70, 0, 0, 1);
  WriteLines(0x70, 8, 12, kHelpScreen);
  DemoContinue(0x70, 15, 37, 0);
  Window(0, 6, 9, 18, 72, &toggle, g_help_save);
}

void PlayPrerecorded() { MCR_Play(kPrerecorded.keys); }

// The message moves one character every 15 hundredths, wrapping round.
void Scroll() {
  if (StopWatch(1) <= 15) return;
  char window[kScrollWidth + 1];
  for (int i = 0; i < kScrollWidth; ++i) window[i] = kScrolled[(g_scroll_position + i) % kScrolledLength];
  window[kScrollWidth] = 0;
  WriteScreenLen(0x70, 23, 21, kScrollWidth, window);
  g_scroll_position = (g_scroll_position + 1) % kScrolledLength;
  StopWatch(0);
}

// A hot key must be a combination: printable characters, Enter and the
// demonstration's own keys are passed over.
bool Refused(uint16_t key) {
  return key == 0 || KeyChar(key) > 32 || key == K_ENTER || key == K_F1 || key == K_F10 || key == K_CTRL_F1;
}

int16_t Start(MacroDef* macro) {
  MessageOn(0x70, kAskHotKey);
  uint16_t key;
  for (;;) {
    key = GetKey();
    if (Refused(key)) continue;
    if (key == K_ESC) {
      MessageOn(0x70, kKeysHelp);
      return -1;
    }
    if (!MCR_MacroExist(key)) break;
    ErrorBox(kInUse);
  }
  auto* keys = static_cast<uint16_t*>(std::calloc(kMacroRoom + 1, sizeof(uint16_t)));
  if (keys == nullptr) {
    MessageOn(0x70, kKeysHelp);
    return -1;
  }
  MessageOn(0xF0, kRecording);
  macro->HotKey = key;
  macro->Keys = keys;
  macro->Count = kMacroRoom;  // keys; the array has one word more for the 0
  g_recording = true;
  return 0;
}

int16_t End(MacroDef* macro) {
  g_recording = false;
  if (!g_leaving) {
    MessageOn(0x70, kRecorded);
    while (KeyReady() == 0) {
    }
    MessageOn(0x70, kKeysHelp);
  }
  // Only what was recorded is kept.
  if (auto* shrunk = static_cast<uint16_t*>(std::realloc(macro->Keys, macro->Count * sizeof(uint16_t))))
    macro->Keys = shrunk;
  return 0;
}

int16_t Callback(int16_t message, MacroDef* macro) {
  switch (message) {
    case MCR_START: return Start(macro);
    case MCR_END: return End(macro);
    case MCR_REPORT: std::free(MCR_UnregisterMacro(macro->HotKey)); return 0;
    default: return message;
  }
}

char g_text[77];

}  // namespace

void MacrosDemo() {
  int16_t box = ScreenColour(0x20, 0x70);
  int16_t screen = ScreenColour(0x17, 0x07);
  InitUserError(kErrors);

  GSSBox(box, 1, 6, 14, 19, 65, 1, 0, 1);
  WriteScreen(box, 7, 17, kAbout);
  DemoContinue(box, 18, 37, 1);

  Cls(screen, 0, 0, 24, 79);
  GSSBox(box, 1, 1, 5, 22, 74, 0, 0, 1);
  WriteLines(box, 2, 7, kInThisDemo);
  DemoContinue(box, 21, 37, 1);

  Cls(screen, 0, 0, 24, 79);
  Box(screen, 1, 22, 20, 24, 56);
  LEData field;
  LineEditor(INIT, &field);
  field.PromptColor = screen;
  field.Row = 3;
  field.Col = 2;
  field.Width = 76;
  field.MaxLen = 76;
  std::memset(g_text, 0, sizeof g_text);
  field.Buffer = g_text;
  field.ExitKeys = kFieldExitKeys;
  LineEditor(DRAW, &field);

  MCR_RegisterTrapKey(K_F1, Help);
  MCR_RegisterTrapKey(K_CTRL_F1, PlayPrerecorded);
  MCR_RegisterBackF(Scroll);
  if (g_first_visit) {
    MCR_Init(K_F10, Callback);
    g_first_visit = false;
  } else {
    MCR_MacroEnable();
  }
  g_leaving = false;
  StopWatch(0);
  MessageOn(0x70, kKeysHelp);

  while (LineEditor(ACTIVE, &field) != EXIT_KEY) {
  }

  g_leaving = true;
  if (g_recording) MCR_Record();
  MessageOff();
  MCR_UnregisterBackF();
  MCR_UnregisterTrapKey(K_F1);
  MCR_UnregisterTrapKey(K_CTRL_F1);
  MCR_Report();
  MCR_MacroDisable();
  CursorOff();
}
