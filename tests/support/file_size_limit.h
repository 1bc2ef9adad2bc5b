// Files the process writes may not grow past a size while it lives, as on
// a full disk or under `ulimit -f`.  Only the soft limit is lowered, so
// that the old one comes back without privileges.  SIGXFSZ, which would
// end the process at the first write past it, is ignored meanwhile (the
// write then fails) unless the test is about who ignores it.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tazu::test {

class FileSizeLimit {
 public:
  enum Signal { kIgnoreSignal, kLeaveSignal };
  explicit FileSizeLimit(rlim_t bytes, Signal signal = kIgnoreSignal) {
    getrlimit(RLIMIT_FSIZE, &old_);
    if (signal == kIgnoreSignal) {
      old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
      ignored_ = true;
    }
    rlimit small{bytes, old_.rlim_max};
    set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() { Lift(); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // The limit took.
  bool ok() const { return set_; }
  // The old limit back (and SIGXFSZ as it was), before the test ends.
  void Lift() {
    if (set_) setrlimit(RLIMIT_FSIZE, &old_);
    if (ignored_) std::signal(SIGXFSZ, old_handler_);
    set_ = ignored_ = false;
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = SIG_DFL;
  bool set_ = false;
  bool ignored_ = false;
};

}  // namespace tazu::test
