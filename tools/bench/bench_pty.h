// The benches that run the real program on a pseudo-terminal: starting it
// there with a TERM of their choice, the CPU it has used, and ending it.
#pragma once

#include <dirent.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

struct PtyChild {
  pid_t pid = -1;
  int master = -1;
};

// BINARY with OPTIONS on an 80x25 pseudo-terminal, with TERM (and
// COLORTERM, unset when null) as given.
inline PtyChild StartOnPty(const char* binary, const std::vector<const char*>& options, const char* term,
                           const char* colorterm = nullptr) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  PtyChild c;
  c.pid = forkpty(&c.master, nullptr, nullptr, &ws);
  if (c.pid < 0) {
    std::perror("forkpty");
    std::exit(1);
  }
  if (c.pid == 0) {
    setenv("TERM", term, 1);
    if (colorterm) setenv("COLORTERM", colorterm, 1);
    else unsetenv("COLORTERM");
    std::vector<char*> argv{const_cast<char*>(binary)};
    for (const char* o : options) argv.push_back(const_cast<char*>(o));
    argv.push_back(nullptr);
    execv(binary, argv.data());
    _exit(127);
  }
  return c;
}

// Nanoseconds the process has run on a CPU, summed over its threads (an
// audio library may run one of its own).
inline long long CpuNs(pid_t pid) {
  long long total = 0;
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(dir.c_str());
  if (!d) return -1;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    FILE* f = std::fopen((dir + "/" + e->d_name + "/schedstat").c_str(), "r");
    long long ns = 0;
    if (f && std::fscanf(f, "%lld", &ns) == 1) total += ns;
    if (f) std::fclose(f);
  }
  closedir(d);
  return total;
}

// SIGTERM, reading what it still writes, then SIGKILL if it has not ended.
inline void EndChild(PtyChild& c) {
  kill(c.pid, SIGTERM);
  for (int i = 0; i < 100 && waitpid(c.pid, nullptr, WNOHANG) == 0; ++i) {
    char buf[4096];
    while (read(c.master, buf, sizeof buf) > 0) {
    }
    usleep(10000);
  }
  kill(c.pid, SIGKILL);
  waitpid(c.pid, nullptr, 0);
  close(c.master);
  c = PtyChild{};
}

}  // namespace bench
