// Reading a script from a file or standard input, within the limits a
// script has: a device that never ends (/dev/zero) or a binary file is
// refused after at most one over-long line, never read whole; an included
// script that is not a regular file is refused before it is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "headless/script.h"

namespace tazu::host {

bool ReadScript(const std::string& path, std::string* source, std::string* error, bool included) {
  auto fail = [&](const std::string& why) {
    *error = "cannot read the script " + path + ": " + why;
    return false;
  };
  bool stdin_script = path == "-" && !included;
  // Not blocking in open: a FIFO nobody writes to is found out by fstat.
  int fd = stdin_script ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC | (included ? O_NONBLOCK : 0));
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st;
  if (fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || (included && !S_ISREG(st.st_mode)))) {
    if (!stdin_script) close(fd);
    return fail(S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
  }
  source->clear();
  size_t line_start = 0;
  char buf[64 * 1024];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      if (!stdin_script) close(fd);
      return fail(std::strerror(err));
    }
    if (n == 0) break;
    source->append(buf, size_t(n));
    size_t last_end = source->rfind('\n');
    if (last_end != std::string::npos && last_end + 1 > line_start) line_start = last_end + 1;
    // A line too long already: what was read shows it, the rest is not needed.
    if (source->size() - line_start > kMaxScriptLine) break;
    if (source->size() > kMaxScriptBytes) {
      if (!stdin_script) close(fd);
      *error = "the script " + path + " is longer than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB";
      return false;
    }
  }
  if (!stdin_script) close(fd);
  return true;
}

}  // namespace tazu::host
