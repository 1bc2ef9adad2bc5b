// Host directories held open, as the machine's drives reach them.  The
// host may change a drive's directory at any moment, so no host path is
// ever handed to the host whole: a directory is reached from the drive's
// root one name at a time, each step refusing a name that has become a
// link, and every call then acts on one name in the descriptor it reached
// (the *at calls), so what was looked at is what is acted on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host_files/host_file.h"

namespace tazu::pc {

// Which file or directory an entry is, to tell it from another put in
// its place.
struct FileId {
  uint64_t dev = 0, ino = 0;
  bool operator==(const FileId&) const = default;
};

enum class HostKind : uint8_t { kFile, kDirectory, kLink, kOther };

// What the host says of an entry (of a link itself, not its target).
struct HostStat {
  HostKind kind = HostKind::kOther;
  bool writable = false;  // its owner may write it
  int64_t size = 0;
  int64_t mtime = 0;      // last modification, seconds since the epoch
  int64_t mtime_ns = 0;   // the same in nanoseconds
  FileId id;
};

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
  // Where it is below the root, in host names: "" for the root, "sub/inner".
  const std::string& path() const { return path_; }
  // Which directory it is (0 and 0 when it is not open).
  bool Identity(FileId* id) const;

  // The calls below answer 0 or the host's errno, and act on the directory
  // itself or on one name in it.
  // The directory, and its entry `name` (a link as itself).
  int Stat(HostStat* st) const;
  int StatEntry(const std::string& name, HostStat* st) const;
  // What the link `name` says.
  int ReadLink(const std::string& name, std::string* text) const;
  // The names of its entries, but for "." and "..".
  int ListNames(std::vector<std::string>* names) const;
  // The size of the file system it is on and what of it is free to use,
  // in bytes.
  int Space(uint64_t* total, uint64_t* available) const;
  // Opens the regular file `name`, never through a link and never
  // blocking on what is no file (EACCES for what is not a regular file).
  int OpenFile(const std::string& name, FileAccess access, bool truncate, HostFile* file) const;
  // Creates the file `name`, which must not exist, for reading and writing.
  int CreateFile(const std::string& name, bool read_only, HostFile* file) const;
  int MakeDir(const std::string& name) const;
  // Removes the entry `name` (a link as itself); RemoveDir an empty
  // directory.
  int Remove(const std::string& name) const;
  int RemoveDir(const std::string& name) const;
  // Renames `from` to `to` in `to_dir`, never replacing what is there.
  int RenameNoReplace(const std::string& from, const HostDir& to_dir, const std::string& to) const;
  // Gives the regular file `name` its owner's write permission, or takes
  // everyone's away: through a descriptor of the file itself, or by name
  // (never through a link) when the host will not open it for reading.
  int SetWritable(const std::string& name, bool writable) const;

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
