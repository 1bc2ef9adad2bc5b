// YOX as a program on the virtual PC: its start-up, the design it opens,
// the editor, and the way out through the exit list.
#include "yox_main.h"

#include "editor.h"
#include "tazu.h"

namespace yox {

std::string g_start_path;
std::string g_exit_message;

void StartScreen() {
  VideoConfig();  // what the adapter is, found out afresh
  InitVideo();
  const bool colour = Video() == 0xB800;
  // The status box's colours are the show's; YOX's boxes and menus its
  // menu line's.
  g_look = colour ? Look{true, 0x02, 0x20, 0x20, 0x0F, 0x2F, 0x17, 0x0A, 0x08}
                  : Look{false, 0x07, 0x70, 0x07, 0x70, 0x0F, 0x07, 0x0F, 0x00};
  CursorOff();
}

namespace {

int Program() {
  StartScreen();
  TrapInt23();
  TrapInt24();
  SetShadowColor(g_look.shadow);
  YesNoShadowOn();
  ErrorShadowOn();
  MessageShadowOn();
  Int24ShadowOn();
  PopMenuShadowOn();
  SetDialogColor(g_look.normal, g_look.reverse, g_look.highlight);
  SetErrorBoxColor(g_look.colour ? 0x4F : 0x70);
  InstallErrors();
  EnhancedKeyboard();

  Editor ed = NewEditor();
  if (!g_start_path.empty()) {
    Design design;
    if (const int16_t result = ReadDesignFile(g_start_path.c_str(), &design)) {
      g_exit_message = g_start_path + ": " + ReadFault(result);
      InitVideo();
      return 1;
    }
    const TextMode* mode = FindMode(design.bios_mode, design.rows, design.columns);
    if (!TakeNewDesign(ed, std::move(design), g_start_path)) {
      g_exit_message = g_start_path + ": " + ModeFault(*mode);
      InitVideo();
      return 1;
    }
  }
  InitMouse(1);
  SetMousePos(0, 0);
  try {
    RunEditor(ed);
  } catch (...) {
    // Ended from outside (a signal, the window closed, the script's end):
    // the changes are kept before the way out goes on.
    if (const std::string kept = RescueDesign(ed); !kept.empty())
      g_exit_message = "the changes were not saved: they are in " + kept;
    throw;
  }
  InitVideo();
  return 0;
}

}  // namespace

std::string ReadFault(int16_t result) {
  switch (result) {
    case kErrForeign: return VerdictText(FileVerdict::kForeign, 0);
    case kErrOtherVersion: return "a design of another version, which this YOX does not read";
    case kErrDamaged: return VerdictText(FileVerdict::kDamaged, 0);
    default: return "DOS cannot read it (error " + std::to_string(result) + ")";
  }
}

std::string ModeFault(const TextMode& mode) {
  return std::string("a design for ") + mode.name + ", a mode this adapter does not have";
}

}  // namespace yox

int YoxMain() { return RunWithExitList(yox::Program); }
