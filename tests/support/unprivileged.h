// Runs a piece of a test as an ordinary user, so that permission errors
// happen even when the tests run as root (who may read and write anything).
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tazu::test {

struct ChildResult {
  int code = -1;    // what fn returned; 77 when the child could not drop root
  std::string err;  // what it wrote to standard error
};

// fn runs in a child process, as user and group "nobody" when the test
// runs as root.  The paths it uses must be reachable by that user.
inline ChildResult AsUnprivileged(const std::function<int()>& fn) {
  ChildResult result;
  std::FILE* err = std::tmpfile();
  if (!err) return result;
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    dup2(fileno(err), STDERR_FILENO);
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(77);
    int code = fn();
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.code = WEXITSTATUS(status);
  std::rewind(err);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, err)) > 0) result.err.append(buf, n);
  std::fclose(err);
  return result;
}

}  // namespace tazu::test
