// What a key costs on a terminal at each colour depth: the demonstration on
// an 80x25 pseudo-terminal (16 colours, 256 colours, truecolor), taken
// through its welcome screen to the main screen, then Alt+V (the " Video "
// menu opens) and Esc (it closes) typed again and again.  For each depth:
// the CPU the program spends on such a pair, and the time from a key to
// the screen showing its effect, read on a terminal emulator (libvterm).
// The program's start-up query is never answered, so it runs without the
// kitty protocol and a lone Esc waits its 50 ms before it counts.
//
//   bench_keys [BINARY [PAIRS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_pty.h"

#ifdef TAZU_HAVE_LIBVTERM
#include <vterm.h>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The program on a pseudo-terminal, its output kept on a terminal emulator.
class Session {
 public:
  Session(const char* binary, const char* term, const char* colorterm)
      : child_(bench::StartOnPty(binary, {"--sound=none", "--adapter=vga"}, term, colorterm)),
        vt_(vterm_new(25, 80)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Session() {
    bench::EndChild(child_);
    vterm_free(vt_);
  }
  Session(const Session&) = delete;

  pid_t pid() const { return child_.pid; }
  void Type(const std::string& keys) {
    if (write(child_.master, keys.data(), keys.size()) != ssize_t(keys.size())) std::perror("bench_keys: write");
  }
  // Reads output for up to `ms`; false when nothing came.
  bool Pump(int ms) {
    pollfd p{child_.master, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char buf[65536];
    ssize_t n = read(child_.master, buf, sizeof buf);
    if (n <= 0) return false;
    vterm_input_write(vt_, buf, size_t(n));
    return true;
  }
  bool Shows(const std::string& text) {
    for (int row = 0; row < 25; ++row) {
      char line[4 * 80 + 1];
      VTermRect rect{row, row + 1, 0, 80};
      size_t n = vterm_screen_get_text(screen_, line, sizeof line - 1, rect);
      if (std::string(line, n).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Milliseconds until the screen shows `text` (or no longer does), -1
  // after `limit_ms`.
  double Until(const std::string& text, bool shown, int limit_ms) {
    Clock::time_point start = Clock::now();
    while (Shows(text) != shown) {
      if (Ms(Clock::now() - start) > limit_ms) return -1;
      Pump(5);
    }
    return Ms(Clock::now() - start);
  }
  // Reads until the program has written nothing for `quiet_ms`.
  void Settle(int quiet_ms) {
    while (Pump(quiet_ms)) {
    }
  }

 private:
  bench::PtyChild child_;
  VTerm* vt_;
  VTermScreen* screen_;
};

// As a user who has seen the welcome screen: a key during the music, YES
// to "Skip Music?", Enter through the boxes, No to the tour.
bool ToMainScreen(Session& s) {
  if (s.Until("Welcome to TAZU Library DEMO!", true, 15000) < 0) return false;
  s.Type(" ");
  if (s.Until("Skip Music?", true, 5000) < 0) return false;
  s.Type("y");
  if (s.Until("objectives in mind:", true, 5000) < 0) return false;
  for (int i = 0; i < 40 && !s.Shows("a Guided Tour?"); ++i) {
    s.Type("\r");
    s.Until("a Guided Tour?", true, 300);
  }
  if (!s.Shows("a Guided Tour?")) return false;
  s.Type("n");
  if (s.Until("To select from the pull-down menu:", true, 5000) < 0) return false;
  s.Settle(500);
  return true;
}

struct Figures {
  double cpu_ms, alt_v_ms, esc_ms;
};

bool Measure(const char* binary, const char* term, const char* colorterm, int pairs, Figures* out) {
  Session s(binary, term, colorterm);
  if (!ToMainScreen(s)) return false;
  std::vector<double> cpu, alt_v, esc;
  for (int i = 0; i < pairs; ++i) {
    long long before = bench::CpuNs(s.pid());
    s.Type("\x1bv");
    alt_v.push_back(s.Until("Video Modes", true, 2000));
    s.Settle(100);
    s.Type("\x1b");
    esc.push_back(s.Until("Video Modes", false, 2000));
    s.Settle(100);
    cpu.push_back(double(bench::CpuNs(s.pid()) - before) / 1e6);
    if (alt_v.back() < 0 || esc.back() < 0) return false;
  }
  *out = Figures{Median(cpu), Median(alt_v), Median(esc)};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* binary = argc > 1 ? argv[1] : "build/tazudemo";
  int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  if (access(binary, X_OK) != 0) {
    std::fprintf(stderr, "bench_keys: no program %s (make build first)\n", binary);
    return 1;
  }
  struct Depth {
    const char* name;
    const char* term;
    const char* colorterm;
  } const depths[] = {{"16 colours", "xterm-16color", nullptr},
                      {"256 colours", "xterm-256color", nullptr},
                      {"truecolor", "xterm-256color", "truecolor"}};
  std::printf("A key at the main screen on an 80x25 pseudo-terminal (median of %d Alt+V/Esc pairs):\n", pairs);
  double cheapest = 0, cpu256 = 0;
  for (const Depth& d : depths) {
    Figures f{};
    if (!Measure(binary, d.term, d.colorterm, pairs, &f)) {
      std::fprintf(stderr, "bench_keys: %s: the menu did not answer its keys\n", d.name);
      return 1;
    }
    std::printf("  %-12s CPU %6.2f ms a pair   key to screen: Alt+V %5.1f ms, Esc %5.1f ms\n", d.name, f.cpu_ms,
                f.alt_v_ms, f.esc_ms);
    cheapest = cheapest == 0 ? f.cpu_ms : std::min(cheapest, f.cpu_ms);
    if (std::string(d.term) == "xterm-256color" && !d.colorterm) cpu256 = f.cpu_ms;
  }
  std::printf("  256 colours cost %.2f times the CPU of the cheapest depth (goal: at most 1.5)\n", cpu256 / cheapest);
  return 0;
}

#else

int main() {
  std::printf("bench_keys: built without libvterm (Debian: libvterm-dev): no terminal to read the screen on\n");
  return 0;
}

#endif
