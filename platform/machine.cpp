// Boot, the interrupt controller and the safe points at which hardware
// events reach the program.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "clock.h"
#include "dos_names.h"
#include "machine.h"

namespace tazu::pc {
namespace {

MachineOptions g_options;
Host* g_host = nullptr;
bool g_if = true;                 // the processor's interrupt flag
uint16_t g_in_service = 0;        // 8259 in-service bits, one per IRQ line
std::vector<IrqSource> g_sources; // sorted by line

bool CanDeliver(uint8_t line) {
  if (!g_if) return false;
  // A line waits while it, or any line of higher priority, is in service.
  uint16_t blocking = uint16_t((2u << line) - 1);
  return (g_in_service & blocking) == 0;
}

void Deliver(const IrqSource& src) {
  g_in_service |= uint16_t(1u << src.line);
  bool was = g_if;
  g_if = false;  // the processor clears IF when it takes an interrupt
  Regs regs;
  CallFar(GetVector(src.vector), regs);
  g_if = was;  // IRET restores the flags
}

}  // namespace

const MachineOptions& Options() { return g_options; }
bool Booted() { return g_host != nullptr; }

Host& CurrentHost() {
  if (!g_host) throw std::logic_error("the virtual PC has not been booted");
  return *g_host;
}

uint64_t Now() { return CurrentHost().Now(); }

void BootInterruptController() {
  g_if = true;
  g_in_service = 0;
  g_sources.clear();
}

void AddIrqSource(IrqSource source) {
  g_sources.push_back(source);
  std::stable_sort(g_sources.begin(), g_sources.end(),
                   [](const IrqSource& a, const IrqSource& b) { return a.line < b.line; });
}

void EndOfInterrupt() {
  for (int line = 0; line < 16; ++line) {
    if (g_in_service & (1u << line)) {
      g_in_service &= uint16_t(~(1u << line));
      return;
    }
  }
}

bool IrqInService(uint8_t line) { return g_in_service & (1u << line); }

void Cli() { g_if = false; }
void Sti() { g_if = true; }
bool InterruptsEnabled() { return g_if; }

void Boot(const MachineOptions& opts, Host* host) {
  g_options = opts;
  g_host = host;
  BootMemory();
  BootVectors();
  BootInterruptController();
  BootPorts();
  BootClock(opts);
  BootSpeaker();
  BootVideo(opts);
  BootKeyboard(opts);
  BootDos(opts);
  BootEms(opts);
  BootXms(opts);
  BootCtrlBreak();
  BootMouse(opts);
}

void Shutdown() { g_host = nullptr; }

void SafePoint() {
  if (!g_host) return;
  g_host->Poll();
  // Deliver every request that may be taken now, highest priority first; a
  // handler that ends its interrupt early lets further requests nest.
  bool delivered = true;
  while (delivered) {
    delivered = false;
    for (const IrqSource& src : g_sources) {
      if (CanDeliver(src.line) && src.pending()) {
        Deliver(src);
        delivered = true;
        break;
      }
    }
  }
}

void Idle() {
  if (!g_host) return;
  // The next thing that can happen by itself is the timer tick; input may
  // come earlier and ends the wait.
  g_host->Wait(NextTickAt());
  SafePoint();
}

namespace {
int g_empty_polls = 0;
}  // namespace

void Polled(bool found_something) {
  if (found_something) {
    g_empty_polls = 0;
  } else if (++g_empty_polls >= 2) {
    // Time passed and a tick came: the polls after it count afresh, so a
    // key check between two notes of a tune does not wait a tick.
    g_empty_polls = 0;
    Idle();
  }
}

[[noreturn]] void Terminate(int exit_code) { throw ProgramEnd{exit_code}; }

// ------------------------------------------------------------------ options

namespace {

struct AdapterName {
  std::string_view name;
  Adapter adapter;
};
constexpr uint32_t kMaxEmsKb = 32768;  // 2048 pages, as LIM 4.0 allows
constexpr uint32_t kMaxXmsKb = 65535;  // sizes are 16-bit KB counts
constexpr uint32_t kMaxUmbKb = (kUpperMemoryTop - kUpperMemorySeg) / 64;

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

constexpr AdapterName kAdapterNames[] = {
    {"vga", Adapter::kVgaColor}, {"vga-mono", Adapter::kVgaMono}, {"ega", Adapter::kEgaColor},
    {"ega-mono", Adapter::kEgaMono}, {"cga", Adapter::kCga}, {"mda", Adapter::kMda},
    {"mcga", Adapter::kMcga},
};

// "X:" at the start of a drive option: the letter in upper case, or 0.
char DriveLetterOf(std::string_view v) {
  if (v.size() < 2 || v[1] != ':' || !std::isalpha(static_cast<unsigned char>(v[0]))) return 0;
  return char(std::toupper(static_cast<unsigned char>(v[0])));
}

std::string ParseDriveOption(std::string_view v, MachineOptions& opts) {
  char letter = DriveLetterOf(v);
  if (!letter) return "bad --drive '" + std::string(v) + "' (X:DIRECTORY, e.g. --drive=D:/tmp)";
  if (letter == 'B') return "--drive=B: is drive A:'s second letter; give the diskette to A:";
  std::string dir(v.substr(2));
  if (dir.empty()) {
    if (letter != 'A') return "--drive=" + std::string(1, letter) + ": needs a directory (only A: can be empty)";
    opts.drives[letter] = "";
    return {};
  }
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(dir, ec);
  if (ec || !std::filesystem::is_directory(real, ec))
    return "--drive=" + std::string(1, letter) + ":" + dir + ": no such directory";
  opts.drives[letter] = real.string();
  return {};
}

std::string ParseLabelOption(std::string_view v, MachineOptions& opts) {
  char letter = DriveLetterOf(v);
  std::string name(letter ? v.substr(2) : std::string_view());
  bool ok = letter && !name.empty() && name.size() <= 11;
  for (char& c : name) {
    if (c != ' ' && !IsDosNameChar(c)) ok = false;
    c = char(std::toupper(static_cast<unsigned char>(c)));
  }
  if (!ok) return "bad --label '" + std::string(v) + "' (X:NAME, up to 11 letters, digits or DOS punctuation)";
  opts.labels[letter] = name;
  return {};
}

}  // namespace

std::string ParseMachineOption(std::string_view arg, MachineOptions& opts) {
  auto value_of = [&](std::string_view name) -> std::optional<std::string_view> {
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
      return arg.substr(name.size() + 1);
    return std::nullopt;
  };
  if (auto v = value_of("--adapter")) {
    for (const AdapterName& a : kAdapterNames) {
      if (a.name == *v) {
        opts.adapter = a.adapter;
        return {};
      }
    }
    return "unknown adapter '" + std::string(*v) + "' (vga, vga-mono, ega, ega-mono, cga, mda, mcga)";
  }
  if (auto v = value_of("--keyboard")) {
    if (*v == "enhanced") opts.enhanced_keyboard = true;
    else if (*v == "standard") opts.enhanced_keyboard = false;
    else return "unknown keyboard '" + std::string(*v) + "' (enhanced, standard)";
    return {};
  }
  if (arg == "--no-mouse") {
    opts.mouse = false;
    return {};
  }
  if (auto v = value_of("--clock")) {
    opts.clock_start = ParseClockOption(*v);
    if (!opts.clock_start) return "bad --clock '" + std::string(*v) + "' (YYYY-MM-DDTHH:MM[:SS])";
    return {};
  }
  if (auto v = value_of("--drive")) return ParseDriveOption(*v, opts);
  if (auto v = value_of("--label")) return ParseLabelOption(*v, opts);
  if (auto v = value_of("--printer")) {
    if (v->empty()) return "--printer needs a file name or 'offline'";
    opts.printer = *v == "offline" ? std::string() : std::string(*v);
    return {};
  }
  if (auto v = value_of("--sound")) {
    auto ends_with_wav = [](std::string_view f) {
      if (f.size() <= 4) return false;
      std::string ext(f.substr(f.size() - 4));
      for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
      return ext == ".wav";
    };
    if (*v == "auto") {
      opts.sound = SoundMode::kAuto;
    } else if (*v == "none") {
      opts.sound = SoundMode::kNone;
    } else if (ends_with_wav(*v)) {
      opts.sound = SoundMode::kWav;
      opts.sound_file = std::string(*v);
    } else {
      return "bad --sound '" + std::string(*v) + "' (auto, none, or a FILE.wav to record to)";
    }
    return {};
  }
  if (auto v = value_of("--ems")) {
    KbOption kb = ParseKbOrNone(*v, kMaxEmsKb, 16);
    if (!kb.ok) return "bad --ems '" + std::string(*v) + "' (KB, a multiple of 16 up to 32768, or none)";
    opts.ems_kb = kb.kb;
    return {};
  }
  if (auto v = value_of("--ems-version")) {
    if (*v == "4.0") opts.ems_version = 0x40;
    else if (*v == "3.2") opts.ems_version = 0x32;
    else return "unknown EMS version '" + std::string(*v) + "' (3.2, 4.0)";
    return {};
  }
  if (auto v = value_of("--ems-frame")) {
    auto seg = ParseNumber(*v, 16);
    if (!seg || *seg < kUpperMemorySeg || *seg + 0x1000 > kUpperMemoryTop || *seg % 0x400)
      return "bad --ems-frame '" + std::string(*v) + "' (hex segment C800 to E000 on a 16 KB boundary)";
    opts.ems_frame = uint16_t(*seg);
    return {};
  }
  if (auto v = value_of("--xms")) {
    KbOption kb = ParseKbOrNone(*v, kMaxXmsKb, 1);
    if (!kb.ok) return "bad --xms '" + std::string(*v) + "' (KB up to 65535, or none)";
    opts.xms_kb = kb.kb;
    return {};
  }
  if (auto v = value_of("--hma")) {
    if (*v == "free") opts.hma = Hma::kFree;
    else if (*v == "dos") opts.hma = Hma::kDos;
    else if (*v == "none") opts.hma = Hma::kNone;
    else return "unknown --hma '" + std::string(*v) + "' (free, dos, none)";
    return {};
  }
  if (auto v = value_of("--umb")) {
    KbOption kb = ParseKbOrNone(*v, kMaxUmbKb, 1);
    if (!kb.ok) return "bad --umb '" + std::string(*v) + "' (KB up to 160, or none)";
    opts.umb_kb = kb.kb.value_or(0);
    return {};
  }
  return "unknown option '" + std::string(arg) + "'";
}

std::vector<std::string> MachineOptionHelp() {
  return {
      "--adapter=vga|vga-mono|ega|ega-mono|cga|mda|mcga   display adapter (default vga)",
      "--keyboard=enhanced|standard                      101-key or 84-key keyboard (default enhanced)",
      "--clock=YYYY-MM-DDTHH:MM[:SS]                     date and time at start (default now)",
      "--drive=X:DIR                                     drive X: is host directory DIR (repeatable; C: defaults",
      "                                                  to the current directory; --drive=A: = no diskette)",
      "--label=X:NAME                                    volume label of drive X:",
      "--printer=FILE|offline                            printer spool file (default tazu-printer.txt) or off line",
      "--sound=auto|none|FILE.wav                        speaker: audio device if any (default), none, or a WAV file",
      "--ems=KB|none                                     expanded memory (default 2048)",
      "--ems-version=3.2|4.0                             LIM EMS version of the manager (default 4.0)",
      "--ems-frame=SEG                                   EMS page-frame segment, hex (default E000)",
      "--xms=KB|none                                     extended memory (default 15360)",
      "--hma=free|dos|none                               high memory area: free, taken by DOS, absent (default dos)",
      "--umb=KB|none                                     upper memory blocks of the XMS manager (default 96)",
      "--no-mouse                                        no mouse and no mouse driver",
  };
}

}  // namespace tazu::pc
