// The host's files as the machine reaches them: a file held open (a DOS
// handle's, the printer's spool) and the few questions asked of a host
// path by name.  With host_dir.h, the one place where the machine calls
// the host's file system, so that what differs between hosts (a browser's
// in-memory file system) is said once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tazu::pc {

enum class FileAccess : uint8_t { kRead, kWrite, kReadWrite };

class HostFile {
 public:
  HostFile() = default;
  ~HostFile();
  HostFile(HostFile&& other) noexcept;
  HostFile& operator=(HostFile&& other) noexcept;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  // The file at `path`, created when it is missing, to append to; opened
  // and written without blocking, so that one that cannot take a write
  // now (a FIFO nobody reads) refuses it instead of holding the machine
  // up.  Closed when it cannot be opened.
  static HostFile OpenToAppend(const std::string& path);

  bool is_open() const { return fd_ >= 0; }
  // Reads up to count bytes: how many, fewer at the end of the file; -1
  // when nothing could be read.
  int64_t Read(void* data, size_t count);
  // Writes count bytes: how many the host took, fewer when it took no
  // more (a full disk, a write that would have to wait).
  size_t Write(const void* data, size_t count);
  // The position and the size, -1 when the host cannot say.
  int64_t Position() const;
  int64_t Size() const;
  bool Seek(int64_t position);
  // Cuts the file at the position.
  bool TruncateHere();
  // Closes it now: false when the host reports that it failed.
  bool Close();

 private:
  friend class HostDir;
  explicit HostFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The working directory of the process, "" when the host cannot say.
std::string CurrentHostDir();
// The canonical form of an existing path (links resolved): 0, or an errno.
int RealHostPath(const std::string& path, std::string* real);
// 0 when this process may list and enter the directory at `path`, or
// write what is at `path`; otherwise the errno that says why not.
int CanListDir(const std::string& path);
int CanWrite(const std::string& path);

}  // namespace tazu::pc
