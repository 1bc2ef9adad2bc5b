// How soon the program draws on a terminal that never answers its start-up
// query: the time from starting it to taking the terminal over and to its
// first frame, over a few runs on a pseudo-terminal
// of 80x25, with the default sound and without.
//
//   bench_first_frame [BINARY [RUNS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_pty.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Run {
  double first_byte = -1, first_frame = -1;
};

Run Once(const char* binary, const char* option) {
  Clock::time_point start = Clock::now();
  std::vector<const char*> options;
  if (option) options.push_back(option);
  bench::PtyChild child = bench::StartOnPty(binary, options, "xterm-256color");
  const int master = child.master;
  Run run;
  std::string out;
  const std::string query = "\x1b[?u\x1b[c";
  while (Ms(Clock::now() - start) < 3000 && run.first_frame < 0) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    char buf[4096];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, size_t(n));
    size_t asked = out.find(query);
    double now = Ms(Clock::now() - start);
    if (run.first_byte < 0) run.first_byte = now;  // the terminal taken over
    // The first frame clears the screen after the query (never answered).
    if (run.first_frame < 0 && asked != std::string::npos && out.find("\x1b[2J", asked) != std::string::npos)
      run.first_frame = now;
  }
  bench::EndChild(child);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const char* binary = argc > 1 ? argv[1] : "build/tazudemo";
  int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  if (access(binary, X_OK) != 0) {
    std::fprintf(stderr, "bench_first_frame: no program %s (make build first)\n", binary);
    return 1;
  }
  // With the default sound (the audio device is opened before the program
  // starts) and without.
  for (const char* option : {static_cast<const char*>(nullptr), "--sound=none"}) {
    std::vector<double> taken, first;
    for (int i = 0; i < runs; ++i) {
      Run r = Once(binary, option);
      if (r.first_frame < 0) {
        std::fprintf(stderr, "bench_first_frame: no frame within 3 s\n");
        return 1;
      }
      taken.push_back(r.first_byte);
      first.push_back(r.first_frame);
    }
    std::sort(taken.begin(), taken.end());
    std::sort(first.begin(), first.end());
    std::printf("terminal that never answers, %s, %d runs (median, worst): terminal taken over after %.1f ms (%.1f), "
                "first frame after %.1f ms (%.1f)\n",
                option ? option : "default sound", runs, taken[taken.size() / 2], taken.back(),
                first[first.size() / 2], first.back());
  }
  return 0;
}
