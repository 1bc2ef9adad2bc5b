// The machine's command-line options: one table row an option, with its
// help text and its parser, so the help can never drift from what is taken.
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "clock.h"
#include "dos/dos_names.h"
#include "host_files/host_file.h"
#include "machine.h"

namespace tazu::pc {
namespace {

using Parser = std::string (*)(std::string_view value, MachineOptions& opts);

struct OptionSpec {
  std::string_view name;   // "--adapter"
  std::string_view form;   // what follows '=' in the help, empty for a flag
  std::string_view help;
  Parser parse;
};

constexpr uint32_t kMaxEmsKb = 32768;  // 2048 pages, as LIM 4.0 allows
constexpr uint32_t kMaxXmsKb = 65535;  // sizes are 16-bit KB counts
constexpr uint32_t kMaxUmbKb = (kUpperMemoryTop - kUpperMemorySeg) / 64;

std::string Quoted(std::string_view v) { return std::string("'").append(v).append("'"); }

// A whole unsigned number in the given base, nothing else.
std::optional<uint32_t> ParseNumber(std::string_view text, int base) {
  if (text.empty() || text.size() > 8) return std::nullopt;
  uint32_t n = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : 99;
    if (digit >= base) return std::nullopt;
    n = n * uint32_t(base) + uint32_t(digit);
  }
  return n;
}

// "none" (no amount) or KB up to `max` in steps of `unit`.
struct KbOption {
  bool ok = false;
  std::optional<uint32_t> kb;  // empty for "none"
};
KbOption ParseKbOrNone(std::string_view text, uint32_t max, uint32_t unit) {
  if (text == "none") return KbOption{true, std::nullopt};
  auto kb = ParseNumber(text, 10);
  if (!kb || *kb > max || *kb % unit) return KbOption{};
  return KbOption{true, kb};
}

// One of a list of words, each giving a value.
template <typename T, size_t N>
bool Choose(std::string_view v, const std::pair<std::string_view, T> (&choices)[N], T& out) {
  for (const auto& [word, value] : choices) {
    if (word == v) {
      out = value;
      return true;
    }
  }
  return false;
}

std::string Adapter(std::string_view v, MachineOptions& opts) {
  static constexpr std::pair<std::string_view, pc::Adapter> kNames[] = {
      {"vga", Adapter::kVgaColor}, {"vga-mono", Adapter::kVgaMono}, {"ega", Adapter::kEgaColor},
      {"ega-mono", Adapter::kEgaMono}, {"cga", Adapter::kCga}, {"mda", Adapter::kMda},
      {"mcga", Adapter::kMcga},
  };
  if (Choose(v, kNames, opts.adapter)) return {};
  return "unknown adapter " + Quoted(v) + " (vga, vga-mono, ega, ega-mono, cga, mda, mcga)";
}

std::string Keyboard(std::string_view v, MachineOptions& opts) {
  static constexpr std::pair<std::string_view, bool> kKinds[] = {{"enhanced", true}, {"standard", false}};
  if (Choose(v, kKinds, opts.enhanced_keyboard)) return {};
  return "unknown keyboard " + Quoted(v) + " (enhanced, standard)";
}

std::string NoMouse(std::string_view, MachineOptions& opts) {
  opts.mouse = false;
  return {};
}

std::string Clock(std::string_view v, MachineOptions& opts) {
  opts.clock_start = ParseClockOption(v);
  if (!opts.clock_start) return "bad --clock " + Quoted(v) + " (YYYY-MM-DDTHH:MM[:SS])";
  return {};
}

// "X:" at the start of a drive option: the letter in upper case, or 0.
char DriveLetterOf(std::string_view v) {
  if (v.size() < 2 || v[1] != ':' || !std::isalpha(static_cast<unsigned char>(v[0]))) return 0;
  return char(std::toupper(static_cast<unsigned char>(v[0])));
}

std::string Drive(std::string_view v, MachineOptions& opts) {
  char letter = DriveLetterOf(v);
  if (!letter) return "bad --drive " + Quoted(v) + " (X:DIRECTORY, e.g. --drive=D:/tmp)";
  if (letter == 'B') return "--drive=B: is drive A:'s second letter; give the diskette to A:";
  std::string dir(v.substr(2));
  if (dir.empty()) {
    if (letter != 'A') return "--drive=" + std::string(1, letter) + ": needs a directory (only A: can be empty)";
    opts.drives[letter] = "";
    return {};
  }
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(dir, ec);
  if (ec) return "--drive=" + std::string(1, letter) + ":" + dir + ": no such directory";
  if (!std::filesystem::is_directory(real, ec))
    return "--drive=" + std::string(1, letter) + ":" + dir + ": not a directory";
  // A drive must be listed to be used: refuse one that cannot be now.
  if (int err = CanListDir(real.string()))
    return "--drive=" + std::string(1, letter) + ":" + dir + ": cannot read the directory: " + std::strerror(err);
  opts.drives[letter] = real.string();
  return {};
}

std::string Label(std::string_view v, MachineOptions& opts) {
  char letter = DriveLetterOf(v);
  std::string name(letter ? v.substr(2) : std::string_view());
  bool ok = letter && !name.empty() && name.size() <= 11;
  for (char& c : name) {
    if (c != ' ' && !IsDosNameChar(c)) ok = false;
    c = char(std::toupper(static_cast<unsigned char>(c)));
  }
  if (!ok) return "bad --label " + Quoted(v) + " (X:NAME, up to 11 letters, digits or DOS punctuation)";
  opts.labels[letter] = name;
  return {};
}

std::string Printer(std::string_view v, MachineOptions& opts) {
  if (v.empty()) return "--printer needs a file name or 'offline'";
  if (v == "offline") {
    opts.printer.clear();
    return {};
  }
  // The spool file is written at the first print: whether it can be is
  // known now, where saying so is still of use.
  std::string file(v);
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::path(file).parent_path();
  if (dir.empty()) dir = ".";
  bool exists = std::filesystem::exists(file, ec);
  if (exists && std::filesystem::is_directory(file, ec)) return "--printer=" + file + ": " + std::strerror(EISDIR);
  // A FIFO, a device or a socket would take the print where waiting for it
  // could freeze the program, or nowhere at all.
  if (exists && !std::filesystem::is_regular_file(file, ec))
    return "--printer=" + file + ": not a regular file";
  if (!std::filesystem::is_directory(dir, ec)) return "--printer=" + file + ": no such directory " + dir.string();
  if (int err = CanWrite(exists ? file : dir.string()))
    return "--printer=" + file + ": cannot write the spool file: " + std::strerror(err);
  opts.printer = file;
  return {};
}

std::string Sound(std::string_view v, MachineOptions& opts) {
  auto ends_with_wav = [](std::string_view f) {
    if (f.size() <= 4) return false;
    std::string ext(f.substr(f.size() - 4));
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".wav";
  };
  if (v == "auto") {
    opts.sound = SoundMode::kAuto;
  } else if (v == "none") {
    opts.sound = SoundMode::kNone;
  } else if (ends_with_wav(v)) {
    opts.sound = SoundMode::kWav;
    opts.sound_file = std::string(v);
  } else {
    return "bad --sound " + Quoted(v) + " (auto, none, or a FILE.wav to record to)";
  }
  return {};
}

std::string Ems(std::string_view v, MachineOptions& opts) {
  KbOption kb = ParseKbOrNone(v, kMaxEmsKb, 16);
  if (!kb.ok) return "bad --ems " + Quoted(v) + " (KB, a multiple of 16 up to 32768, or none)";
  opts.ems_kb = kb.kb;
  return {};
}

std::string EmsVersion(std::string_view v, MachineOptions& opts) {
  static constexpr std::pair<std::string_view, uint8_t> kVersions[] = {{"4.0", 0x40}, {"3.2", 0x32}};
  if (Choose(v, kVersions, opts.ems_version)) return {};
  return "unknown EMS version " + Quoted(v) + " (3.2, 4.0)";
}

std::string XmsVersion(std::string_view v, MachineOptions& opts) {
  static constexpr std::pair<std::string_view, uint16_t> kVersions[] = {{"3.0", 0x0300}, {"2.0", 0x0200}};
  if (Choose(v, kVersions, opts.xms_version)) return {};
  return "unknown XMS version " + Quoted(v) + " (2.0, 3.0)";
}

std::string EmsFrame(std::string_view v, MachineOptions& opts) {
  auto seg = ParseNumber(v, 16);
  if (!seg || *seg < kUpperMemorySeg || *seg + 0x1000 > kUpperMemoryTop || *seg % 0x400)
    return "bad --ems-frame " + Quoted(v) + " (hex segment C800 to E000 on a 16 KB boundary)";
  opts.ems_frame = uint16_t(*seg);
  return {};
}

std::string Xms(std::string_view v, MachineOptions& opts) {
  KbOption kb = ParseKbOrNone(v, kMaxXmsKb, 1);
  if (!kb.ok) return "bad --xms " + Quoted(v) + " (KB up to 65535, or none)";
  opts.xms_kb = kb.kb;
  return {};
}

std::string HmaOption(std::string_view v, MachineOptions& opts) {
  static constexpr std::pair<std::string_view, Hma> kStates[] = {
      {"free", Hma::kFree}, {"dos", Hma::kDos}, {"none", Hma::kNone}};
  if (Choose(v, kStates, opts.hma)) return {};
  return "unknown --hma " + Quoted(v) + " (free, dos, none)";
}

std::string Umb(std::string_view v, MachineOptions& opts) {
  KbOption kb = ParseKbOrNone(v, kMaxUmbKb, 1);
  if (!kb.ok) return "bad --umb " + Quoted(v) + " (KB up to 160, or none)";
  opts.umb_kb = kb.kb.value_or(0);
  return {};
}

constexpr OptionSpec kOptions[] = {
    {"--adapter", "vga|vga-mono|ega|ega-mono|cga|mda|mcga", "display adapter (default vga)", Adapter},
    {"--keyboard", "enhanced|standard", "101-key or 84-key keyboard (default enhanced)", Keyboard},
    {"--no-mouse", "", "no mouse and no mouse driver", NoMouse},
    {"--clock", "YYYY-MM-DDTHH:MM[:SS]", "date and time at start (default now)", Clock},
    {"--drive", "X:DIR", "drive X: is host directory DIR (repeatable; C: = here; A: alone = no diskette)", Drive},
    {"--label", "X:NAME", "volume label of drive X:", Label},
    {"--printer", "FILE|offline", "printer spool file (default tazu-printer.txt) or off line", Printer},
    {"--sound", "auto|none|FILE.wav", "speaker: audio device if any (default), none, or a WAV file", Sound},
    {"--ems", "KB|none", "expanded memory (default 2048)", Ems},
    {"--ems-version", "3.2|4.0", "LIM EMS version of the manager (default 4.0)", EmsVersion},
    {"--ems-frame", "SEG", "EMS page-frame segment, hex (default E000)", EmsFrame},
    {"--xms", "KB|none", "extended memory (default 15360)", Xms},
    {"--xms-version", "2.0|3.0", "XMS version of the manager (default 3.0)", XmsVersion},
    {"--hma", "free|dos|none", "high memory area: free, taken by DOS, absent (default dos)", HmaOption},
    {"--umb", "KB|none", "upper memory blocks of the XMS manager (default 96)", Umb},
};

}  // namespace

std::string ParseMachineOption(std::string_view arg, MachineOptions& opts) {
  for (const OptionSpec& o : kOptions) {
    if (arg.substr(0, o.name.size()) != o.name) continue;
    std::string_view rest = arg.substr(o.name.size());
    if (o.form.empty() && rest.empty()) return o.parse({}, opts);
    if (!o.form.empty() && !rest.empty() && rest[0] == '=') return o.parse(rest.substr(1), opts);
  }
  return "unknown option '" + std::string(arg) + "'";
}

std::vector<std::string> MachineOptionHelp() {
  constexpr size_t kColumn = 50;
  std::vector<std::string> lines;
  for (const OptionSpec& o : kOptions) {
    std::string left(o.name);
    if (!o.form.empty()) left.append("=").append(o.form);
    left.resize(std::max(left.size() + 1, kColumn), ' ');
    lines.push_back(left + std::string(o.help));
  }
  return lines;
}

}  // namespace tazu::pc
