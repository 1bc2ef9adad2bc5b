#include "headless/script_commands.h"

#include <initializer_list>
#include <ostream>

#include "cp437.h"
#include "display.h"
#include "headless/screen_text.h"
#include "headless/script_tokens.h"
#include "key_names.h"
#include "picture/png_file.h"

namespace tazu::host::script {
namespace {

using Step = ScriptRunner::Step;
using Context = ScriptRunner::Context;

// ---------------------------------------------------------- the screen

pc::Display Screen() { return pc::CurrentDisplay(); }

bool OnScreen(const std::string& text) {
  pc::Display d = Screen();
  for (int row = 0; row < d.rows; ++row)
    if (RowText(d, row).find(text) != std::string::npos) return true;
  return false;
}

// The screen's text from (row, col) on, one cell per character.
std::string TextAt(int row, int col, size_t cells) {
  pc::Display d = Screen();
  std::string text;
  if (row < 0 || row >= d.rows || col < 0 || col >= d.columns) return text;
  for (int c = col; c < d.columns && size_t(c - col) < cells; ++c)
    text += Cp437ToUtf8(d.cells[(row * d.columns + c) * 2]);
  return text;
}

size_t Utf8Chars(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// ------------------------------------------------------------ commands

bool NeedText(const ScriptArg& a, std::string* error) {
  if (!a.quoted) *error = "text must be written in double quotes";
  return a.quoted;
}

bool CheckKey(const ScriptCommand& c, std::string* error) {
  const std::string& name = c.args[0].text;
  bool raw = name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X');
  if (raw && CheckNumber(c.args[0], kKeyWord, error) == Number::kOutOfRange) return false;
  if (c.args[0].quoted || !KeyWordForName(name)) {
    *error = "unknown key '" + Shown(name) + "'";
    return false;
  }
  return true;
}

bool CheckType(const ScriptCommand& c, std::string* error) { return NeedText(c.args[0], error); }

bool CheckWait(const ScriptCommand& c, std::string* error) {
  return CheckNumbers(c, {{0, &kTime}}, "wait takes hundredths of a second", error);
}

bool CheckUntil(const ScriptCommand& c, std::string* error) {
  if (!NeedText(c.args[0], error)) return false;
  return CheckNumbers(c, {{1, &kTime}}, "until takes TEXT and an optional time in hundredths", error);
}

bool CheckExpect(const ScriptCommand& c, std::string* error) { return NeedText(c.args[0], error); }

bool CheckExpectAt(const ScriptCommand& c, std::string* error) {
  if (!CheckNumbers(c, {{0, &kRow}, {1, &kColumn}}, "expect-at takes ROW COL TEXT", error)) return false;
  return NeedText(c.args[2], error);
}

bool CheckExpectAttr(const ScriptCommand& c, std::string* error) {
  return CheckNumbers(c, {{0, &kRow}, {1, &kColumn}, {2, &kAttribute}}, "expect-attr takes ROW COL HEX", error);
}

bool NoCheck(const ScriptCommand&, std::string*) { return true; }

void SendShiftState(ShiftState& s) {
  ShiftBytes b = s.Bytes();
  pc::QueueShiftState(b.f17, b.f18, b.f96);
}

Step RunKey(Context& cx) {
  if (!cx.host) cx.runner.Fail(cx.command, "the program has ended");
  // With a modifier held the BIOS stores the combination's word, or
  // nothing where the combination has none.
  std::optional<uint16_t> held_word = KeyWordForNameHeld(cx.command.args[0].text, cx.runner.shift().DecidingMod());
  if (!held_word) return Step::kYield;
  uint16_t word = *held_word;
  ShiftBytes before = cx.runner.shift().Bytes();
  cx.runner.shift().OnKeyWord(word, false);  // Ins toggles Insert, as the BIOS did
  if (!(cx.runner.shift().Bytes() == before)) SendShiftState(cx.runner.shift());
  pc::QueueKey(word);
  return Step::kYield;
}

// ------------------------------------------------ mouse and shift keys

std::optional<StateKey> ShiftKeyArg(const ScriptArg& a, bool toggle) {
  if (a.quoted) return std::nullopt;
  return toggle ? ToggleKeyForName(a.text) : ModifierKeyForName(a.text);
}

bool CheckHold(const ScriptCommand& c, std::string* error) {
  if (ShiftKeyArg(c.args[0], false)) return true;
  *error = c.name + " takes lshift, rshift, lctrl, rctrl, lalt or ralt";
  return false;
}

bool CheckToggle(const ScriptCommand& c, std::string* error) {
  if (ShiftKeyArg(c.args[0], true)) return true;
  *error = "toggle takes capslock, numlock, scrolllock or insert";
  return false;
}

Step RunShiftKey(Context& cx) {
  if (!cx.host) cx.runner.Fail(cx.command, "the program has ended");
  const ScriptArg& a = cx.command.args[0];
  ShiftState& s = cx.runner.shift();
  if (cx.command.name == "toggle") s.Toggle(*ShiftKeyArg(a, true));
  else if (cx.command.name == "hold") s.Hold(*ShiftKeyArg(a, false));
  else s.Free(*ShiftKeyArg(a, false));
  SendShiftState(s);
  return Step::kYield;
}

Step RunBreak(Context& cx) {
  if (!cx.host) cx.runner.Fail(cx.command, "the program has ended");
  pc::QueueCtrlBreak();
  return Step::kYield;
}

// COL ROW, and for the button commands an optional "right" (or "left").
bool CheckMouse(const ScriptCommand& c, std::string* error) {
  std::string usage = c.name == "move" ? "move takes COL ROW" : c.name + " takes COL ROW and an optional right";
  bool button_word = c.args.size() < 3 || (!c.args[2].quoted && (c.args[2].text == "right" || c.args[2].text == "left"));
  if (!CheckNumbers(c, {{0, &kColumn}, {1, &kRow}}, usage.c_str(), error)) return false;
  if (!button_word) *error = usage;
  return button_word;
}

// How long a click holds the button down.
constexpr uint64_t kClickHundredths = 10;

Step RunMouse(Context& cx) {
  if (!cx.host) cx.runner.Fail(cx.command, "the program has ended");
  const ScriptCommand& c = cx.command;
  long col, row;
  ToInt(c.args[0], col);
  ToInt(c.args[1], row);
  pc::Display d = Screen();
  if (col >= d.columns || row >= d.rows)
    cx.runner.Fail(c, "the screen has no cell at column " + std::to_string(col) + ", row " + std::to_string(row));
  uint8_t button = c.args.size() > 2 && c.args[2].text == "right" ? pc::kMouseRight : pc::kMouseLeft;
  uint8_t& buttons = cx.runner.buttons();
  if (c.name == "move") {
    pc::QueueMouse(int(col), int(row), buttons);
    return Step::kYield;
  }
  if (c.name == "press" || c.name == "release") {
    buttons = c.name == "press" ? uint8_t(buttons | button) : uint8_t(buttons & ~button);
    pc::QueueMouse(int(col), int(row), buttons);
    return Step::kYield;
  }
  // click: press now, release a moment later, so that a program that
  // polls sees the button down.
  uint64_t& release_at = cx.runner.state();
  if (!cx.runner.started()) {
    cx.runner.started() = true;
    buttons |= button;
    pc::QueueMouse(int(col), int(row), buttons);
    release_at = cx.host->Now() + pc::PitFromHundredths(kClickHundredths);
    return Step::kPending;
  }
  if (cx.host->Now() < release_at) {
    cx.host->AdvanceTo(std::min(release_at, cx.deadline));
    return Step::kPending;
  }
  buttons &= uint8_t(~button);
  pc::QueueMouse(int(col), int(row), buttons);
  return Step::kYield;
}

Step RunType(Context& cx) {
  if (!cx.host) cx.runner.Fail(cx.command, "the program has ended");
  // One character at each wait, as a typist would: the buffer never fills.
  // The text is converted once, when typing starts.
  std::string& keys = cx.runner.text();
  if (!cx.runner.started()) {
    cx.runner.started() = true;
    keys = Utf8ToCp437(cx.command.args[0].text);
  }
  uint64_t& typed = cx.runner.state();
  if (typed >= keys.size()) return Step::kNext;
  pc::QueueKey(KeyWordForChar(static_cast<uint8_t>(keys[typed])));
  ++typed;
  return typed >= keys.size() ? Step::kYield : Step::kPending;
}

Step RunWait(Context& cx) {
  if (!cx.host) cx.runner.Fail(cx.command, "the program has ended");
  long n = 0;  // checked when the script was read
  ToInt(cx.command.args[0], n);
  uint64_t& until = cx.runner.state();
  if (!cx.runner.started()) {
    cx.runner.started() = true;
    until = cx.host->Now() + pc::PitFromHundredths(uint64_t(n));
  }
  if (cx.host->Now() >= until) return Step::kNext;
  cx.host->AdvanceTo(std::min(until, cx.deadline));
  return Step::kPending;
}

Step RunUntil(Context& cx) {
  const std::string& text = cx.command.args[0].text;
  if (OnScreen(text)) return Step::kNext;
  if (!cx.host) cx.runner.Fail(cx.command, "\"" + text + "\" is not on the screen and the program has ended");
  long n = 3000;
  if (cx.command.args.size() > 1) ToInt(cx.command.args[1], n);
  uint64_t& limit = cx.runner.state();
  if (!cx.runner.started()) {
    cx.runner.started() = true;
    limit = cx.host->Now() + pc::PitFromHundredths(uint64_t(n));
  }
  if (cx.host->Now() >= limit)
    cx.runner.Fail(cx.command, "\"" + text + "\" did not appear within " + std::to_string(n) + " hundredths");
  cx.host->AdvanceTo(std::min(limit, cx.deadline));
  return Step::kPending;
}

Step RunExpect(Context& cx) {
  const std::string& text = cx.command.args[0].text;
  if (!OnScreen(text)) cx.runner.Fail(cx.command, "\"" + text + "\" is not on the screen");
  return Step::kNext;
}

Step RunExpectAt(Context& cx) {
  long row, col;
  ToInt(cx.command.args[0], row);
  ToInt(cx.command.args[1], col);
  const std::string& text = cx.command.args[2].text;
  std::string found = TextAt(int(row), int(col), Utf8Chars(text));
  if (found != text)
    cx.runner.Fail(cx.command, "at " + std::to_string(row) + "," + std::to_string(col) + " the screen has \"" +
                                   found + "\", not \"" + text + "\"");
  return Step::kNext;
}

Step RunExpectAttr(Context& cx) {
  long row, col, attr;
  ToInt(cx.command.args[0], row);
  ToInt(cx.command.args[1], col);
  ToInt(cx.command.args[2], attr, 16);
  pc::Display d = Screen();
  if (row < 0 || row >= d.rows || col < 0 || col >= d.columns)
    cx.runner.Fail(cx.command, "no such cell on the screen");
  int actual = d.cells[(row * d.columns + col) * 2 + 1];
  if (actual != attr) {
    char msg[96];
    std::snprintf(msg, sizeof msg, "the attribute at %ld,%ld is %02X, not %02lX", row, col, actual, attr);
    cx.runner.Fail(cx.command, msg);
  }
  return Step::kNext;
}

Step RunScreen(Context& cx) {
  cx.runner.out() << ScreenText(Screen());
  cx.runner.out().flush();
  return Step::kNext;
}

// A PNG of the screen as the adapter shows it.
bool CheckSnapshot(const ScriptCommand& c, std::string* error) {
  const std::string& path = c.args[0].text;
  std::string_view ext = path.size() >= 4 ? std::string_view(path).substr(path.size() - 4) : "";
  if (ext != ".png" && ext != ".PNG") {
    *error = "snapshot writes a .png file";
    return false;
  }
  return true;
}

Step RunSnapshot(Context& cx) {
  std::string error;
  if (!WriteScreenPng(cx.command.args[0].text, &error)) cx.runner.Fail(cx.command, error);
  return Step::kNext;
}

constexpr CommandSpec kCommands[] = {
    {"key", 1, 1, CheckKey, RunKey},
    {"type", 1, 1, CheckType, RunType},
    {"wait", 1, 1, CheckWait, RunWait},
    {"until", 1, 2, CheckUntil, RunUntil},
    {"expect", 1, 1, CheckExpect, RunExpect},
    {"expect-at", 3, 3, CheckExpectAt, RunExpectAt},
    {"expect-attr", 3, 3, CheckExpectAttr, RunExpectAttr},
    {"screen", 0, 0, NoCheck, RunScreen},
    {"click", 2, 3, CheckMouse, RunMouse},
    {"press", 2, 3, CheckMouse, RunMouse},
    {"release", 2, 3, CheckMouse, RunMouse},
    {"move", 2, 2, CheckMouse, RunMouse},
    {"break", 0, 0, NoCheck, RunBreak},
    {"hold", 1, 1, CheckHold, RunShiftKey},
    {"free", 1, 1, CheckHold, RunShiftKey},
    {"toggle", 1, 1, CheckToggle, RunShiftKey},
    {"snapshot", 1, 1, CheckSnapshot, RunSnapshot},
};

}  // namespace

const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& spec : kCommands)
    if (spec.name == name) return &spec;
  return nullptr;
}

}  // namespace tazu::host::script
