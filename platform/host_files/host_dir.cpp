// Host directories reached one name at a time from a drive's root, and
// what is done in them.
#include "host_files/host_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

HostStat StatOf(const struct stat& st) {
  HostStat s;
  s.kind = S_ISREG(st.st_mode)   ? HostKind::kFile
           : S_ISDIR(st.st_mode) ? HostKind::kDirectory
           : S_ISLNK(st.st_mode) ? HostKind::kLink
                                 : HostKind::kOther;
  s.writable = st.st_mode & S_IWUSR;
  s.size = st.st_size;
  s.mtime = st.st_mtime;
  s.mtime_ns = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  s.id = FileId{uint64_t(st.st_dev), uint64_t(st.st_ino)};
  return s;
}

}  // namespace

bool HostDir::Identity(FileId* id) const {
  HostStat st;
  if (Stat(&st) != 0) {
    *id = FileId();
    return false;
  }
  *id = st.id;
  return true;
}

int HostDir::Stat(HostStat* st) const {
  struct stat s;
  if (fd_ < 0) return EBADF;
  if (fstat(fd_, &s) != 0) return errno;
  *st = StatOf(s);
  return 0;
}

int HostDir::StatEntry(const std::string& name, HostStat* st) const {
  struct stat s;
  if (fstatat(fd_, name.c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  *st = StatOf(s);
  return 0;
}

int HostDir::ReadLink(const std::string& name, std::string* text) const {
  char buf[PATH_MAX];
  ssize_t n = readlinkat(fd_, name.c_str(), buf, sizeof buf);
  if (n < 0) return errno;
  if (size_t(n) >= sizeof buf) return ENAMETOOLONG;
  text->assign(buf, size_t(n));
  return 0;
}

int HostDir::ListNames(std::vector<std::string>* names) const {
  // A descriptor of its own, for reading: this one may be only a place.
  int fd = fd_ >= 0 ? openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  DIR* d = fd >= 0 ? fdopendir(fd) : nullptr;
  if (!d) {
    int err = fd_ >= 0 ? errno : EBADF;
    if (fd >= 0) close(fd);
    return err;
  }
  names->clear();
  while (struct dirent* de = readdir(d)) {
    std::string n = de->d_name;
    if (n != "." && n != "..") names->push_back(std::move(n));
  }
  closedir(d);
  return 0;
}

int HostDir::Space(uint64_t* total, uint64_t* available) const {
  struct statvfs vfs;
  if (fstatvfs(fd_, &vfs) != 0) return errno;
  *total = uint64_t(vfs.f_blocks) * vfs.f_frsize;
  *available = uint64_t(vfs.f_bavail) * vfs.f_frsize;
  return 0;
}

int HostDir::OpenFile(const std::string& name, FileAccess access, bool truncate, HostFile* file) const {
  static constexpr int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
  int flags = kAccess[int(access)] | (truncate ? O_TRUNC : 0);
  // A FIFO or device put there meanwhile must not hold the machine up.
  int fd = openat(fd_, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return EACCES;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  *file = HostFile(fd);
  return 0;
}

int HostDir::CreateFile(const std::string& name, bool read_only, HostFile* file) const {
  mode_t mode = read_only ? 0444 : 0666;
  int fd = openat(fd_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  *file = HostFile(fd);
  return 0;
}

int HostDir::MakeDir(const std::string& name) const { return mkdirat(fd_, name.c_str(), 0777) == 0 ? 0 : errno; }

int HostDir::Remove(const std::string& name) const { return unlinkat(fd_, name.c_str(), 0) == 0 ? 0 : errno; }

int HostDir::RemoveDir(const std::string& name) const {
  return unlinkat(fd_, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

// Emscripten has no renameat2, and its in-memory file system no other
// writer, so there a look before the rename is as good.
int HostDir::RenameNoReplace(const std::string& from, const HostDir& to_dir, const std::string& to) const {
#ifdef __EMSCRIPTEN__
  struct stat st {};
  if (fstatat(to_dir.fd_, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return renameat(fd_, from.c_str(), to_dir.fd_, to.c_str()) == 0 ? 0 : errno;
#else
  return renameat2(fd_, from.c_str(), to_dir.fd_, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
#endif
}

int HostDir::SetWritable(const std::string& name, bool writable) const {
  auto mode_of = [&](const struct stat& st) {
    mode_t mode = writable ? (st.st_mode | S_IWUSR) : (st.st_mode & ~mode_t(0222));
    return mode_t(mode & 07777);
  };
  struct stat st;
  int fd = openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != EACCES) return errno;
    if (fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (!S_ISREG(st.st_mode) || fchmodat(fd_, name.c_str(), mode_of(st), AT_SYMLINK_NOFOLLOW) != 0) return EACCES;
    return 0;
  }
  int err = 0;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fchmod(fd, mode_of(st)) != 0) err = EACCES;
  close(fd);
  return err;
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
    HostStat st;
    if (int err = cur.StatEntry(part, &st)) return err;
    if (st.kind == HostKind::kLink) {
      if (++links > kMaxLinks) return ELOOP;
      std::string text;
      if (int err = cur.ReadLink(part, &text)) return err;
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
    if (st.kind != HostKind::kDirectory) return ENOTDIR;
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
