#include "script.h"

#include <charconv>
#include <ostream>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "cp437.h"
#include "key_names.h"
#include "png_file.h"
#include "screen_text.h"
#include "video_bios.h"

namespace tazu::host {
namespace {

using Step = ScriptRunner::Step;
using Context = ScriptRunner::Context;

// ------------------------------------------------------------ tokenizing

// Script text as an error message shows it: printable, one line, short.
// Bytes that are not printable UTF-8 appear as \xNN.
std::string Shown(std::string_view text) {
  constexpr size_t kShownChars = 40;
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++chars) {
    if (chars == kShownChars) return out + "...";
    uint8_t c = static_cast<uint8_t>(text[i]);
    size_t len = c >= 0x20 && c < 0x7F ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    bool valid = len > 0 && i + len <= text.size();
    for (size_t k = 1; valid && k < len; ++k) valid = (static_cast<uint8_t>(text[i + k]) & 0xC0) == 0x80;
    if (valid && len == 3) {
      // No overlong forms and no surrogates: what a terminal shows as one character.
      uint8_t d = static_cast<uint8_t>(text[i + 1]);
      valid = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
    }
    if (valid && len == 4) {
      uint8_t d = static_cast<uint8_t>(text[i + 1]);
      valid = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
    }
    if (valid) {
      out.append(text.substr(i, len));
      i += len;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
      ++i;
    }
  }
  return out;
}

bool Tokenize(std::string_view line, std::vector<ScriptArg>* out, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    ScriptArg arg;
    if (c == '"') {
      arg.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            *error = "only \\\" and \\\\ may follow a backslash";
            return false;
          }
          d = line[i++];
        }
        arg.text.push_back(d);
      }
      if (!closed) {
        *error = "text without its closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') arg.text.push_back(line[i++]);
    }
    out->push_back(std::move(arg));
  }
  return true;
}

bool ToInt(const ScriptArg& a, long& value, int base = 10) {
  std::string_view s = a.text;
  if (base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
  if (a.quoted || s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  return ec == std::errc() && p == s.data() + s.size();
}

// What a number of the script may be.  Every number is checked against its
// range before the script runs, so nothing later wraps or narrows.
struct Range {
  std::string_view what;  // "the row"
  long low, high;
  int base = 10;
  std::string_view unit = {};
};
// Virtual time: up to a day, which the BIOS clock counts in one cycle.
constexpr Range kTime{"the time", 0, 8'640'000, 10, " hundredths"};
// Cells: the BIOS keeps rows and columns in bytes.
constexpr Range kRow{"the row", 0, 255};
constexpr Range kColumn{"the column", 0, 255};
constexpr Range kAttribute{"the attribute", 0, 0xFF, 16};
constexpr Range kKeyWord{"the key word", 0, 0xFFFF, 16};

enum class Number { kOk, kNotANumber, kOutOfRange };

Number CheckNumber(const ScriptArg& a, const Range& r, std::string* error) {
  std::string_view s = a.text;
  bool hex_prefix = r.base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  if (hex_prefix) s.remove_prefix(2);
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  bool digits = !a.quoted && !s.empty();
  for (char c : s) digits = digits && (r.base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c)));
  if (!digits) return Number::kNotANumber;
  long value;
  if (ToInt(a, value, r.base) && value >= r.low && value <= r.high) return Number::kOk;
  char range[64];
  if (r.base == 16) std::snprintf(range, sizeof range, "%0*lX to %0*lX", r.high > 0xFF ? 4 : 2, r.low, r.high > 0xFF ? 4 : 2, r.high);
  else std::snprintf(range, sizeof range, "%ld to %ld", r.low, r.high);
  *error = std::string(r.what) + " " + Shown(a.text) + " is out of range (" + range + std::string(r.unit) + ")";
  return Number::kOutOfRange;
}

// Each number in its range; a malformed one gets `usage`.
bool CheckNumbers(const ScriptCommand& c, std::initializer_list<std::pair<size_t, const Range*>> numbers,
                  const char* usage, std::string* error) {
  for (auto [index, range] : numbers) {
    if (index >= c.args.size()) continue;
    switch (CheckNumber(c.args[index], *range, error)) {
      case Number::kOk: break;
      case Number::kNotANumber: *error = usage; return false;
      case Number::kOutOfRange: return false;
    }
  }
  return true;
}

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

using Check = bool (*)(const ScriptCommand&, std::string*);
using Run = Step (*)(Context&);

struct CommandSpec {
  std::string_view name;
  size_t min_args, max_args;
  Check check;
  Run run;
};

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
  long n;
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

const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& spec : kCommands)
    if (spec.name == name) return &spec;
  return nullptr;
}

}  // namespace

namespace {

bool ParseLines(const std::string& source, const std::string& path, int depth, std::vector<ScriptCommand>* out,
                std::string* error);

// The file an include names, relative to the including script's folder.
std::string IncludedPath(const std::string& from, const std::string& file) {
  if (file.starts_with('/') || from.empty() || from == "-") return file;
  const size_t slash = from.rfind('/');
  return slash == std::string::npos ? file : from.substr(0, slash + 1) + file;
}

bool Include(const ScriptCommand& c, const std::string& path, int depth, std::vector<ScriptCommand>* out,
             std::string* why) {
  if (c.args.size() != 1) {
    *why = "wrong number of arguments for include";
    return false;
  }
  if (depth >= kMaxIncludeDepth) {
    *why = "includes nested more than " + std::to_string(kMaxIncludeDepth) + " deep";
    return false;
  }
  const std::string file = IncludedPath(path, c.args[0].text);
  std::string source;
  if (!ReadScript(file, &source, why)) return false;
  std::string error;
  if (!ParseLines(source, file, depth + 1, out, &error)) {
    *why = "in " + Shown(file) + ":" + error;
    return false;
  }
  return true;
}

bool ParseLines(const std::string& source, const std::string& path, int depth, std::vector<ScriptCommand>* out,
                std::string* error) {
  std::string_view rest = source;
  int number = 0;
  while (!rest.empty()) {
    ++number;
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.size() > kMaxScriptLine) {
      *error = std::to_string(number) + ": the line is longer than " + std::to_string(kMaxScriptLine) +
               " bytes: " + Shown(line);
      return false;
    }
    std::vector<ScriptArg> tokens;
    std::string why;
    if (!Tokenize(line, &tokens, &why)) {
      *error = std::to_string(number) + ": " + why;
      return false;
    }
    if (tokens.empty()) continue;
    ScriptCommand c;
    c.line = number;
    if (depth > 0) c.file = path;
    c.name = tokens[0].text;
    c.args.assign(tokens.begin() + 1, tokens.end());
    if (!tokens[0].quoted && c.name == "include") {
      if (!Include(c, path, depth, out, &why)) {
        *error = std::to_string(number) + ": " + why;
        return false;
      }
      continue;
    }
    const CommandSpec* spec = tokens[0].quoted ? nullptr : FindCommand(c.name);
    if (!spec) {
      *error = std::to_string(number) + ": unknown command '" + Shown(c.name) + "'";
      return false;
    }
    if (c.args.size() < spec->min_args || c.args.size() > spec->max_args) {
      *error = std::to_string(number) + ": wrong number of arguments for " + c.name;
      return false;
    }
    if (!spec->check(c, &why)) {
      *error = std::to_string(number) + ": " + why;
      return false;
    }
    out->push_back(std::move(c));
  }
  return true;
}

}  // namespace

bool ParseScript(const std::string& source, std::vector<ScriptCommand>* out, std::string* error,
                 const std::string& path) {
  return ParseLines(source, path, 0, out, error);
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string name, std::ostream& out,
                           std::ostream& err)
    : commands_(std::move(commands)), name_(std::move(name)), out_(out), err_(err) {}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
  err_ << (c.file.empty() ? name_ : c.file) << ":" << c.line << ": " << c.name << ": " << message << "\n";
  err_ << "The screen at that moment:\n" << ScreenText(Screen());
  err_.flush();
  throw StopProgram(1, message);
}

void ScriptRunner::OnWait(VirtualHost& host, uint64_t deadline) {
  while (pc_ < commands_.size()) {
    const ScriptCommand& c = commands_[pc_];
    Context cx{*this, &host, deadline, c};
    Step step = FindCommand(c.name)->run(cx);
    if (step == Step::kPending) return;
    ++pc_;
    state_ = 0;
    started_ = false;
    text_.clear();
    if (step == Step::kYield) return;
  }
  throw StopProgram(0, "the script has ended");
}

int ScriptRunner::Finish(int exit_code) {
  try {
    while (pc_ < commands_.size()) {
      const ScriptCommand& c = commands_[pc_];
      Context cx{*this, nullptr, 0, c};
      FindCommand(c.name)->run(cx);
      ++pc_;
      state_ = 0;
      started_ = false;
      text_.clear();
    }
  } catch (const StopProgram& stop) {
    return stop.exit_code;
  }
  return exit_code;
}

}  // namespace tazu::host
