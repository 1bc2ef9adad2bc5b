// The host's side of YOX: its command line, the designs the tools read and
// the files they write, here on this machine rather than on the PC's
// drives.  A tool draws the design on a headless virtual PC with the
// options given, so the picture is the adapter's.
#include "command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "design_file.h"
#include "editor.h"
#include "export.h"
#include "source.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"
#include "yox_main.h"

namespace yox {

namespace {

namespace fs = std::filesystem;

constexpr int kUsage = 2, kBadDesign = 1, kCannotWrite = 74;

const char* const kUsageText =
    "YOX, the screen designer:\n"
    "  yox [options] [DESIGN]               the designer, opening DESIGN (a file on drive C:)\n"
    "  yox --png DESIGN OUT.png [options]   the design's screen as the adapter shows it\n"
    "  yox --dump DESIGN OUT [options]      the design as a screen-dump array (ScreenDump draws it)\n"
    "  yox --dump-c DESIGN OUT.c [options]  the same array as C source\n"
    "  yox --source DESIGN [OUT.c] [--main] the design's program: C source that draws the\n"
    "                                       screen and takes its input (to standard output\n"
    "                                       without OUT.c); --main adds a main that runs it\n"
    "  yox --png DESIGN OUT.png --running   the screen as that program shows it, waiting\n"
    "The options of the virtual PC (the tools take the machine's only):\n";

bool IsTool(const std::string& arg) {
  return arg == "--png" || arg == "--dump" || arg == "--dump-c" || arg == "--source";
}

// The options of a tool rather than of the machine, and the tool each
// belongs to.
struct ToolOption {
  const char* option;
  const char* tool;
};
constexpr ToolOption kToolOptions[] = {{"--main", "--source"}, {"--running", "--png"}};

// Options of the run rather than the machine, which a tool does not take.
bool RunOption(const std::string& arg) {
  for (const char* o : {"--headless", "--window", "--script", "--record"})
    if (arg == o || arg.rfind(std::string(o) + "=", 0) == 0) return true;
  return false;
}

// A whole file of this machine, or false with errno's reason.
bool ReadHostFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    *why = "a directory, not a design";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = std::strerror(errno);
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    *why = std::strerror(errno);
    return false;
  }
  return true;
}

// The bytes written to a new file beside path and renamed over it once
// they are all there, so that path is never half-written.
bool WriteHostFile(const std::string& path, const void* data, size_t size, std::string* why) {
  const fs::path target(path);
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(temp.data());
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < size;) {
    const ssize_t n = write(fd, static_cast<const char*>(data) + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += size_t(n);
  }
  if (ok) ok = fsync(fd) == 0;
  if (ok) {
    const mode_t mask = umask(0);
    umask(mask);
    ok = fchmod(fd, 0666 & ~mask) == 0;
  }
  if (fd >= 0 && close(fd) != 0) ok = false;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    *why = std::strerror(errno);
    if (fd >= 0) unlink(temp.c_str());
  }
  return ok;
}

// A file name as DOS takes it: a name of 1-8 characters and an extension
// of up to 3, of the characters DOS allows.
bool DosName(const std::string& name) {
  const size_t dot = name.find('.');
  const size_t base = dot == std::string::npos ? name.size() : dot;
  const size_t ext = dot == std::string::npos ? 0 : name.size() - dot - 1;
  if (base < 1 || base > 8 || ext > 3 || (dot != std::string::npos && ext == 0)) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (i == dot) continue;
    if (!(std::isalnum(c) || std::strchr("!#$%&'()-@^_`{}~", c))) return false;
  }
  return true;
}

// The host file a DOS path below root names: each component found as DOS
// finds it, whatever its case on the host.
fs::path HostPath(const fs::path& root, const fs::path& rel) {
  fs::path at = root;
  for (const fs::path& part : rel) {
    std::error_code ec;
    fs::path next = at / part;
    if (!fs::exists(next, ec))
      for (const auto& entry : fs::directory_iterator(at, ec)) {
        const std::string a = entry.path().filename().string(), b = part.string();
        if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
              return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
            }))
          next = entry.path();
      }
    at = next;
  }
  return at;
}

// The value of the last --drive=C:DIR, or the current directory.
std::string DriveC(const std::vector<char*>& args) {
  std::string dir = ".";
  for (const char* a : args) {
    const std::string arg = a;
    if (arg.size() > 10 && arg.rfind("--drive=", 0) == 0 && (arg[8] == 'C' || arg[8] == 'c') && arg[9] == ':')
      dir = arg.substr(10);
  }
  return dir;
}

}  // namespace

CommandLine::CommandLine(int argc, char** argv) {
  args_.push_back(argv[0]);
  std::string tool, design, out;
  bool help = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (IsTool(arg)) {
      if (!tool.empty()) {
        Refuse(arg + " and " + tool + " exclude each other", kUsage);
        return;
      }
      // The source goes to standard output when no file follows.
      const bool out_optional = arg == "--source";
      if (i + 1 >= argc || (i + 2 >= argc && !out_optional)) {
        Refuse(arg + " needs a design and an output file: yox " + arg + " DESIGN OUT", kUsage);
        return;
      }
      tool = arg;
      design = argv[++i];
      if (!out_optional || (i + 1 < argc && argv[i + 1][0] != '-')) out = argv[++i];
      continue;
    }
    if (std::any_of(std::begin(kToolOptions), std::end(kToolOptions),
                    [&](const ToolOption& o) { return arg == o.option; })) {
      tool_options_.push_back(arg);
      continue;
    }
    if (arg == "--help" || arg == "-h") help = true;
    if (!arg.empty() && arg[0] == '-') {
      args_.push_back(argv[i]);
      if (arg == "--script" && i + 1 < argc) args_.push_back(argv[++i]);
      continue;
    }
    if (!design.empty() || !tool.empty()) {
      Refuse("one design at a time: " + arg + " is one too many", kUsage);
      return;
    }
    design = arg;
  }
  if (help) std::cout << kUsageText;
  for (const std::string& o : tool_options_)
    for (const ToolOption& t : kToolOptions)
      if (o == t.option && tool != t.tool) {
        Refuse(o + " goes with " + t.tool + " only", kUsage);
        return;
      }
  if (help || tool.empty()) {
    if (!help && !design.empty()) OpenInDesigner(design);
    args_.push_back(nullptr);  // argv[argc], as main has it
    return;
  }
  for (size_t i = 1; i < args_.size(); ++i) {
    if (RunOption(args_[i])) {
      Refuse(tool + " takes the machine's options only, not " + args_[i], kUsage);
      return;
    }
    machine_.push_back(args_[i]);
  }
  RunTool(tool, design, out);
}

void CommandLine::Refuse(const std::string& line, int code) {
  std::cerr << "yox: " << line << "\n";
  done_ = true;
  exit_code_ = code;
}

namespace {

// The screen of the design as its program shows it while it waits for
// input: taken at the first wait of its menu or form, which a key then
// ends (Esc the menu, the first exit key the form).
struct Running {
  tazu::HeadlessMachine* pc;
  std::string path, error;
  uint16_t key;
  bool taken = false;
};
Running* g_running = nullptr;

void TakeRunning() {
  Running& r = *g_running;
  if (r.taken) return;
  r.taken = true;
  try {
    r.pc->Snapshot(r.path);
  } catch (const std::runtime_error& e) {
    r.error = e.what();
  }
  r.pc->Key(r.key);
}

// The adapter a tool's machine has unless one is given: one that shows the
// design's mode.
std::string AdapterFor(const Design& d) {
  if (d.bios_mode == 7) return "--adapter=mda";
  return d.rows == 43 ? "--adapter=ega" : "--adapter=vga";
}

}  // namespace

void CommandLine::RunTool(const std::string& tool, const std::string& path, const std::string& out) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadHostFile(path, &bytes, &why)) return Refuse(path + ": " + why, kBadDesign);
  Design design;
  uint16_t version = 0;
  if (FileVerdict v = ReadDesign(bytes.data(), bytes.size(), &design, &version); v != FileVerdict::kDesign)
    return Refuse(path + ": " + VerdictText(v, version), kBadDesign);
  const auto option = [&](const char* o) {
    return std::find(tool_options_.begin(), tool_options_.end(), o) != tool_options_.end();
  };
  // The generator tries its drawing on a screen of the design's mode.
  if (tool == "--source" &&
      std::none_of(machine_.begin(), machine_.end(), [](const std::string& m) { return m.rfind("--adapter", 0) == 0; }))
    machine_.push_back(AdapterFor(design));
  try {
    tazu::HeadlessMachine pc(machine_);
    StartScreen();
    const TextMode& mode = *FindMode(design.bios_mode, design.rows, design.columns);
    if (!AdapterHas(mode) || !SetTextMode(mode)) return Refuse(path + ": " + ModeFault(mode), kBadDesign);
    bool written = true;
    if (tool == "--png" && option("--running")) {
      PutDesign(design);
      ScreenInput input(design);
      if (!input.Form()) CursorOff();
      InitMouse(1);  // as the main the source comes with
      Running running{&pc, out, "", uint16_t(input.Form() ? design.form.exit_keys[0] : K_ESC)};
      g_running = &running;
      MCR_RegisterBackF(TakeRunning);
      input.Run();
      TakeRunning();  // a screen that takes no input is as it is drawn
      MCR_UnregisterBackF();
      g_running = nullptr;
      if (!running.error.empty()) return Refuse(running.error, kCannotWrite);
    } else if (tool == "--png") {
      PutDesign(design);
      CursorOff();
      try {
        pc.Snapshot(out);
      } catch (const std::runtime_error& e) {
        return Refuse(e.what(), kCannotWrite);
      }
    } else if (tool == "--dump") {
      const std::vector<uint8_t> dump = DumpImage(design);
      written = WriteHostFile(out, dump.data(), dump.size(), &why);
    } else if (tool == "--dump-c") {
      const std::string source = DumpSource(design, ArrayName(out));
      written = WriteHostFile(out, source.data(), source.size(), &why);
    } else {
      const Source source = GenerateSource(design, option("--main"));
      if (!source.refusal.empty()) return Refuse(path + ": " + source.refusal, kBadDesign);
      if (out.empty()) {
        std::cout << source.text << std::flush;
        written = bool(std::cout);
        why = "standard output";
      } else {
        written = WriteHostFile(out, source.text.data(), source.text.size(), &why);
      }
    }
    if (!written) return Refuse((out.empty() ? "" : out + ": ") + "cannot write it: " + why, kCannotWrite);
  } catch (const std::invalid_argument& e) {
    return Refuse(std::string(e.what()) + " (yox --help lists the options)", kUsage);
  }
  done_ = true;
}

void CommandLine::OpenInDesigner(const std::string& design) {
  // A drive letter names the DOS path as it stands.
  if (design.size() >= 2 && std::isalpha(static_cast<unsigned char>(design[0])) && design[1] == ':') {
    std::string dos = design;
    for (char& c : dos)
      if (c == '/') c = '\\';
    g_start_path = dos;
    return;
  }
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(DriveC(args_), ec);
  fs::path rel = fs::path(design).lexically_normal();
  if (rel.is_absolute()) rel = fs::weakly_canonical(rel, ec).lexically_relative(root);
  std::string dos = "C:";
  for (const fs::path& part : rel) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    if (name == "..") return Refuse(design + ": not on drive C: (" + root.string() + ")", kUsage);
    if (!DosName(name))
      return Refuse(design + ": " + name + " is no DOS name (up to 8 characters, a period and 3)", kUsage);
    dos += "\\" + name;
  }
  // Opened on the PC, but looked at here first, so that a missing or
  // damaged design is told before the terminal is taken.
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadHostFile(HostPath(root, rel).string(), &bytes, &why)) return Refuse(design + ": " + why, kBadDesign);
  Design checked;
  uint16_t version = 0;
  if (FileVerdict v = ReadDesign(bytes.data(), bytes.size(), &checked, &version); v != FileVerdict::kDesign)
    return Refuse(design + ": " + VerdictText(v, version), kBadDesign);
  for (char& c : dos) c = char(std::toupper(static_cast<unsigned char>(c)));
  g_start_path = dos;
}

int CommandLine::Finish(int code) const {
  if (!g_exit_message.empty()) std::cerr << "yox: " << g_exit_message << "\n";
  return code;
}

}  // namespace yox
