// DOS directory entries: delete (41h), rename and move within a drive
// (56h), make and remove directories (39h/3Ah) and the attributes of an
// entry (43h).  Each works on the entry that the drive's 8.3 listing shows,
// by its host name in the directory descriptor the path was resolved to,
// so a name can only reach what the drive holds; a link is deleted,
// renamed or given attributes as a link, never through it.  A device's
// name is no entry: it cannot be deleted, renamed, made or given
// attributes, and its attributes are those of a character device.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "ctrl_break.h"
#include "dos/dos.h"
#include "dos/dos_drives.h"

namespace tazu::pc {
namespace {

// Renames without replacing what is there; an errno, or 0.  Emscripten has
// no renameat2, and its in-memory file system no other writer, so there a
// look before the rename is as good.
int RenameNoReplace(int from_dir, const std::string& from, int to_dir, const std::string& to) {
#ifdef __EMSCRIPTEN__
  struct stat st {};
  if (fstatat(to_dir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return renameat(from_dir, from.c_str(), to_dir, to.c_str()) == 0 ? 0 : errno;
#else
  return renameat2(from_dir, from.c_str(), to_dir, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
#endif
}

inline constexpr uint16_t kDosCurrentDirectory = 16;
inline constexpr uint16_t kDosNotSameDevice = 17;
constexpr size_t kCurrentDirMax = 63;  // a directory must fit 47h's 64 bytes
// The bits 43h lets a program set: read-only, hidden, system, archive.
constexpr uint16_t kSettableAttrs = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

std::string KeyOf(const DosTarget& t) { return EntryKey(t.path.drive, t.dir, t.entry->host_name); }

// The directories of a path that names a directory, that one last.
std::vector<std::string> AsDirectory(const DosPath& p) {
  std::vector<std::string> dirs = p.dirs;
  dirs.push_back(p.name);
  return dirs;
}

size_t DirLength(const std::vector<std::string>& dirs, const std::string& name) {
  size_t length = name.size();
  for (const std::string& d : dirs) length += d.size() + 1;
  return length;
}

// 41h: delete the file at DS:DX.
void DeleteFn(Regs& r) {
  CheckCtrlBreak();
  DosTarget t;
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &t)) return DosError(r, err);
  if (t.device) return DosError(r, kDosAccessDenied);
  if (!t.entry) return DosError(r, kDosFileNotFound);
  if (t.entry->attr & (kAttrDirectory | kAttrReadOnly)) return DosError(r, kDosAccessDenied);
  if (unlinkat(t.dir.fd(), t.entry->host_name.c_str(), 0) != 0) return DosError(r, HostDosError(errno));
  DropKeptAttributes(KeyOf(t));
  ForgetDir(t.path.drive, t.dir);
  DosOk(r);
}

// 56h: rename DS:DX to ES:DI, which may lie in another directory of the
// same drive.  A directory is renamed in its own directory only, as DOS
// did; the new name must not exist yet.
void RenameFn(Regs& r) {
  CheckCtrlBreak();
  DosTarget from, to;
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &from)) return DosError(r, err);
  if (from.device) return DosError(r, kDosAccessDenied);
  if (!from.entry) return DosError(r, kDosFileNotFound);
  // Locating the new name may read the same directory again.
  const DosEntry entry = *from.entry;
  const std::string old_key = KeyOf(from);
  std::optional<std::string> to_text = DosPathString(r.es, r.di);
  if (!to_text) return DosError(r, kDosPathNotFound);
  DosPath to_path;
  if (uint16_t err = ParseDosPath(*to_text, false, &to_path)) return DosError(r, err);
  if (to_path.drive != from.path.drive) return DosError(r, kDosNotSameDevice);
  if (uint16_t err = LocateEntry(*to_text, true, &to)) return DosError(r, err);
  if (to.entry || to.device) return DosError(r, kDosAccessDenied);
  bool dir = entry.attr & kAttrDirectory;
  if (dir) {
    if (to.path.dirs != from.path.dirs || HoldsCurrentDir(from.path.drive, AsDirectory(from.path)) ||
        DirLength(to.path.dirs, to.path.name) > kCurrentDirMax)
      return DosError(r, kDosAccessDenied);
  }
  std::string made;
  uint16_t err = MakeHostEntry(to, [&](int to_dir, const std::string& name) {
    return RenameNoReplace(from.dir.fd(), entry.host_name, to_dir, name);
  }, &made);
  if (err) return DosError(r, err);
  MoveKeptAttributes(old_key, EntryKey(to.path.drive, to.dir, made));
  if (to.path.dirs == from.path.dirs) RenameInDir(from.path.drive, from.dir, entry.host_name, made);
  ForgetDir(from.path.drive, from.dir);
  ForgetDir(to.path.drive, to.dir);
  DosOk(r);
}

// DOS makes no entry of a name it cannot hold: path not found.
uint16_t MakingError(uint16_t err) { return err == kDosFileNotFound ? kDosPathNotFound : err; }

// 39h: make the directory DS:DX.  Its path must fit the current directory
// of 47h, so that every directory made can be entered.
void MakeDirFn(Regs& r) {
  CheckCtrlBreak();
  DosTarget t;
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &t)) return DosError(r, MakingError(err));
  if (t.entry || t.device) return DosError(r, kDosAccessDenied);
  if (DirLength(t.path.dirs, t.path.name) > kCurrentDirMax) return DosError(r, kDosPathNotFound);
  std::string made;
  uint16_t err = MakeHostEntry(t, [](int dir, const std::string& name) {
    return mkdirat(dir, name.c_str(), 0777) == 0 ? 0 : errno;
  }, &made);
  if (err) return DosError(r, err);
  ForgetDir(t.path.drive, t.dir);
  DosOk(r);
}

// 3Ah: remove the empty directory DS:DX; not the current directory of its
// drive nor one that holds it.
void RemoveDirFn(Regs& r) {
  CheckCtrlBreak();
  DosTarget t;
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &t)) return DosError(r, err);
  if (!t.entry || !(t.entry->attr & kAttrDirectory)) return DosError(r, kDosPathNotFound);
  if (HoldsCurrentDir(t.path.drive, AsDirectory(t.path))) return DosError(r, kDosCurrentDirectory);
  // The host refuses a directory with anything in it, listed or not, and
  // removes a link to a directory as no directory.
  if (unlinkat(t.dir.fd(), t.entry->host_name.c_str(), AT_REMOVEDIR) != 0)
    return DosError(r, errno == ENOENT ? kDosPathNotFound : kDosAccessDenied);
  DropKeptAttributes(KeyOf(t));
  ForgetDir(t.path.drive, t.dir);
  DosOk(r);
}

// A file's read-only bit as its host write permission, set through a
// descriptor of the file itself; one the host will not open for reading
// is changed by name, still never through a link.
uint16_t SetReadOnly(const DosTarget& t, bool read_only) {
  auto mode_of = [&](const struct stat& st) {
    mode_t mode = read_only ? (st.st_mode & ~mode_t(0222)) : (st.st_mode | S_IWUSR);
    return mode_t(mode & 07777);
  };
  const char* name = t.entry->host_name.c_str();
  struct stat st;
  int fd = openat(t.dir.fd(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != EACCES) return HostDosError(errno);
    if (fstatat(t.dir.fd(), name, &st, AT_SYMLINK_NOFOLLOW) != 0) return HostDosError(errno);
    if (!S_ISREG(st.st_mode) || fchmodat(t.dir.fd(), name, mode_of(st), AT_SYMLINK_NOFOLLOW) != 0)
      return kDosAccessDenied;
    return 0;
  }
  uint16_t err = 0;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fchmod(fd, mode_of(st)) != 0) err = kDosAccessDenied;
  close(fd);
  return err;
}

// 43h: AL 0 gets the attributes of DS:DX into CX, AL 1 sets them from CX
// (read-only, hidden, system, archive; any other bit is refused with 5).
void AttributesFn(Regs& r) {
  CheckCtrlBreak();
  if (r.al > 1) return DosError(r, kDosInvalidFunction);
  bool set = r.al == 1;
  if (set && (r.cx & ~kSettableAttrs)) return DosError(r, kDosAccessDenied);
  DosTarget t;
  if (uint16_t err = LocateAt(r.ds, r.dx, set, &t)) return DosError(r, err);
  if (t.device) {
    if (set) return DosError(r, kDosAccessDenied);
    r.cx = kAttrDevice;
    return DosOk(r);
  }
  if (!t.entry) return DosError(r, kDosFileNotFound);
  if (!set) {
    r.cx = t.entry->attr;
    return DosOk(r);
  }
  // A directory and a link keep all their bits here; a link's target is
  // never changed.
  if (!(t.entry->attr & kAttrDirectory) && !t.entry->link) {
    if (uint16_t err = SetReadOnly(t, r.cx & kAttrReadOnly)) return DosError(r, err);
  }
  KeepAttributes(KeyOf(t), uint8_t(r.cx));
  ForgetDir(t.path.drive, t.dir);
  DosOk(r);
}

}  // namespace

void BootDosEntries() {
  SetDosFunction(0x39, MakeDirFn);
  SetDosFunction(0x3A, RemoveDirFn);
  SetDosFunction(0x41, DeleteFn);
  SetDosFunction(0x43, AttributesFn);
  SetDosFunction(0x56, RenameFn);
}

}  // namespace tazu::pc
