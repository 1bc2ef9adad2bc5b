// Files of the host held open, and what is asked of a host path.
#include "host_files/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tazu::pc {

HostFile::~HostFile() {
  if (fd_ >= 0) close(fd_);
}

HostFile::HostFile(HostFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

HostFile& HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

HostFile HostFile::OpenToAppend(const std::string& path) {
  return HostFile(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644));
}

int64_t HostFile::Read(void* data, size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = read(fd_, static_cast<char*>(data) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && done == 0) return -1;
    if (n <= 0) break;
    done += size_t(n);
  }
  return int64_t(done);
}

size_t HostFile::Write(const void* data, size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = write(fd_, static_cast<const char*>(data) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EAGAIN too: it would have to wait
    done += size_t(n);
  }
  return done;
}

int64_t HostFile::Position() const { return lseek(fd_, 0, SEEK_CUR); }

int64_t HostFile::Size() const {
  struct stat st;
  return fstat(fd_, &st) == 0 ? st.st_size : -1;
}

bool HostFile::Seek(int64_t position) { return lseek(fd_, off_t(position), SEEK_SET) >= 0; }

bool HostFile::TruncateHere() {
  off_t here = lseek(fd_, 0, SEEK_CUR);
  return here >= 0 && ftruncate(fd_, here) == 0;
}

bool HostFile::Close() {
  int fd = fd_;
  fd_ = -1;
  return fd >= 0 && close(fd) == 0;
}

std::string CurrentHostDir() {
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) ? cwd : "";
}

int RealHostPath(const std::string& path, std::string* real) {
  char buf[PATH_MAX];
  if (!realpath(path.c_str(), buf)) return errno;
  *real = buf;
  return 0;
}

int CanListDir(const std::string& path) { return access(path.c_str(), R_OK | X_OK) == 0 ? 0 : errno; }

int CanWrite(const std::string& path) { return access(path.c_str(), W_OK) == 0 ? 0 : errno; }

}  // namespace tazu::pc
