// Host directories held open for a drive.  The host may change a drive's
// directory at any moment, so no host path is ever handed to the host
// whole: a directory is reached from the drive's root one name at a time,
// each step refusing a name that has become a link, and every call then
// acts on one name in the descriptor it reached (the *at calls), so what
// was looked at is what is acted on.
#pragma once

#include <sys/types.h>

#include <string>

namespace tazu::pc {

class HostDir {
 public:
  HostDir() = default;
  ~HostDir();
  HostDir(HostDir&& other) noexcept;
  HostDir& operator=(HostDir&& other) noexcept;
  HostDir(const HostDir&) = delete;
  HostDir& operator=(const HostDir&) = delete;

  // The root of a drive, the directory the user named; closed when it
  // cannot be opened.
  static HostDir OpenRoot(const std::string& host_path);
  // A descriptor of its own for the same directory.
  HostDir Again() const;
  // The subdirectory `name` of this one, never through a link; closed on
  // failure with errno set.
  HostDir Child(const std::string& name) const;

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Where it is below the root, in host names: "" for the root, "sub/inner".
  const std::string& path() const { return path_; }
  // Which directory it is, to tell it from another put in its place
  // (0 and 0 when it is not open).
  bool Identity(dev_t* dev, ino_t* ino) const;

 private:
  HostDir(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

// The path below the root of `name` in dir.
std::string JoinHost(const std::string& dir_path, const std::string& name);

// The directory at `path` (host names below the root), reached one name at
// a time: 0, or the errno of the step that failed (a link is ELOOP).
int OpenPath(const HostDir& root, const std::string& path, HostDir* out);

// Where the symbolic link `name` in dir leads, resolved one component at a
// time from the drive's root without leaving it (links met on the way are
// followed the same way, at most 40): the directory the target is in and
// its name there, or an empty name when the target is the root itself.
// root_text is the root's host path, which an absolute link must begin
// with.  0, or an errno: EXDEV for a link that leads outside, ELOOP for
// too many links, else that of the step that failed.
int FollowLink(const HostDir& root, const std::string& root_text, const HostDir& dir, const std::string& name,
               HostDir* where, std::string* last);

}  // namespace tazu::pc
