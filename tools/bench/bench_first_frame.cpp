// How soon the program draws on a terminal that never answers its start-up
// query: the time from starting it to taking the terminal over and to its
// first frame, over a few runs on a pseudo-terminal
// of 80x25, with the default sound and without.
//
//   bench_first_frame [BINARY [RUNS]]
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Run {
  double first_byte = -1, first_frame = -1;
};

Run Once(const char* binary, const char* option) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  int master = -1;
  Clock::time_point start = Clock::now();
  pid_t child = forkpty(&master, nullptr, nullptr, &ws);
  if (child < 0) {
    std::perror("bench_first_frame: forkpty");
    std::exit(1);
  }
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    execl(binary, binary, option, static_cast<char*>(nullptr));
    _exit(127);
  }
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
  kill(child, SIGTERM);
  for (int i = 0; i < 100 && waitpid(child, nullptr, WNOHANG) == 0; ++i) {
    char buf[4096];
    while (read(master, buf, sizeof buf) > 0) {
    }
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(master);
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
