// Host directories reached one name at a time from a drive's root.
#include "dos/dos_host_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string_view>
#include <vector>

namespace tazu::pc {
namespace {

// A directory held only to reach and change its entries needs no reading
// of its own: where the host has O_PATH it is opened just to be a place.
#if defined(O_PATH) && !defined(__EMSCRIPTEN__)
constexpr int kHold = O_PATH;
#else
constexpr int kHold = O_RDONLY;
#endif
constexpr int kDirFlags = kHold | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kMaxLinks = 40;  // as many as Linux follows in one path

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    size_t slash = text.find('/');
    std::string_view part = text.substr(0, slash);
    if (!part.empty()) parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  return parts;
}

std::string Join(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& n : names) path = JoinHost(path, n);
  return path;
}

int ReadLink(const HostDir& dir, const std::string& name, std::string* text) {
  char buf[PATH_MAX];
  ssize_t n = readlinkat(dir.fd(), name.c_str(), buf, sizeof buf);
  if (n < 0) return errno;
  if (size_t(n) >= sizeof buf) return ENAMETOOLONG;
  text->assign(buf, size_t(n));
  return 0;
}

// What of an absolute link's text lies below the root, or EXDEV.
int BelowRoot(const std::string& root_text, const std::string& text, std::string* rest) {
  if (root_text == "/") {
    *rest = text;
  } else if (text == root_text) {
    rest->clear();
  } else if (text.compare(0, root_text.size() + 1, root_text + "/") == 0) {
    *rest = text.substr(root_text.size() + 1);
  } else {
    return EXDEV;
  }
  return 0;
}

}  // namespace

bool HostDir::Identity(dev_t* dev, ino_t* ino) const {
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0) {
    *dev = 0;
    *ino = 0;
    return false;
  }
  *dev = st.st_dev;
  *ino = st.st_ino;
  return true;
}

HostDir::~HostDir() {
  if (fd_ >= 0) close(fd_);
}

HostDir::HostDir(HostDir&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

HostDir& HostDir::operator=(HostDir&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

HostDir HostDir::OpenRoot(const std::string& host_path) {
  if (host_path.empty()) {
    errno = ENOENT;
    return HostDir();
  }
  return HostDir(open(host_path.c_str(), kHold | O_DIRECTORY | O_CLOEXEC), "");
}

HostDir HostDir::Again() const {
  if (fd_ < 0) {
    errno = EBADF;
    return HostDir();
  }
  return HostDir(openat(fd_, ".", kHold | O_DIRECTORY | O_CLOEXEC), path_);
}

HostDir HostDir::Child(const std::string& name) const {
  // One name of this directory: never a way up, across or through a link.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    errno = EINVAL;
    return HostDir();
  }
  if (fd_ < 0) {
    errno = EBADF;
    return HostDir();
  }
  return HostDir(openat(fd_, name.c_str(), kDirFlags), JoinHost(path_, name));
}

std::string JoinHost(const std::string& dir_path, const std::string& name) {
  return dir_path.empty() ? name : dir_path + "/" + name;
}

int OpenPath(const HostDir& root, const std::string& path, HostDir* out) {
  HostDir dir = root.Again();
  if (!dir.is_open()) return errno;
  for (const std::string& name : Split(path)) {
    HostDir next = dir.Child(name);
    if (!next.is_open()) return errno;
    dir = std::move(next);
  }
  *out = std::move(dir);
  return 0;
}

int FollowLink(const HostDir& root, const std::string& root_text, const HostDir& dir, const std::string& name,
               HostDir* where, std::string* last) {
  std::vector<std::string> names = Split(dir.path());  // of `cur`
  HostDir cur = dir.Again();
  if (!cur.is_open()) return errno;
  std::deque<std::string> todo{name};
  int links = 0;
  while (!todo.empty()) {
    std::string part = std::move(todo.front());
    todo.pop_front();
    if (part == ".") continue;
    if (part == "..") {
      if (names.empty()) return EXDEV;
      names.pop_back();
      if (int err = OpenPath(root, Join(names), &cur)) return err;
      continue;
    }
    struct stat st;
    if (fstatat(cur.fd(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMaxLinks) return ELOOP;
      std::string text;
      if (int err = ReadLink(cur, part, &text)) return err;
      if (!text.empty() && text[0] == '/') {
        std::string rest;
        if (int err = BelowRoot(root_text, text, &rest)) return err;
        text = rest;
        names.clear();
        cur = root.Again();
        if (!cur.is_open()) return errno;
      }
      std::vector<std::string> parts = Split(text);
      todo.insert(todo.begin(), parts.begin(), parts.end());
      continue;
    }
    if (todo.empty()) {
      *where = std::move(cur);
      *last = part;
      return 0;
    }
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    HostDir next = cur.Child(part);
    if (!next.is_open()) return errno;
    cur = std::move(next);
    names.push_back(part);
  }
  // The target is a directory the link reached by "." or "..".
  if (names.empty()) {
    *where = std::move(cur);
    last->clear();
    return 0;
  }
  *last = names.back();
  names.pop_back();
  return OpenPath(root, Join(names), where);
}

}  // namespace tazu::pc
