// DOS directory entries: delete (41h), rename and move within a drive
// (56h), make and remove directories (39h/3Ah) and the attributes of an
// entry (43h).  Each works on the entry that the drive's 8.3 listing shows,
// so a name can only reach what the drive holds; a link is deleted or
// renamed as a link, never through it.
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
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#else
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
#endif
}

inline constexpr uint16_t kDosCurrentDirectory = 16;
inline constexpr uint16_t kDosNotSameDevice = 17;
constexpr size_t kCurrentDirMax = 63;  // a directory must fit 47h's 64 bytes
// The bits 43h lets a program set: read-only, hidden, system, archive.
constexpr uint16_t kSettableAttrs = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

std::string HostPathOf(const DosTarget& t) { return t.host_dir + "/" + t.entry->host_name; }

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
  if (!t.entry) return DosError(r, kDosFileNotFound);
  if (t.entry->attr & (kAttrDirectory | kAttrReadOnly)) return DosError(r, kDosAccessDenied);
  std::string host = HostPathOf(t);
  if (unlink(host.c_str()) != 0) return DosError(r, HostDosError(errno));
  if (t.entry->host_path == host) DropKeptAttributes(host);  // a link's target keeps its bits
  ForgetDir(t.path.drive, t.host_dir);
  DosOk(r);
}

// 56h: rename DS:DX to ES:DI, which may lie in another directory of the
// same drive.  A directory is renamed in its own directory only, as DOS
// did; the new name must not exist yet.
void RenameFn(Regs& r) {
  CheckCtrlBreak();
  DosTarget from, to;
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &from)) return DosError(r, err);
  if (!from.entry) return DosError(r, kDosFileNotFound);
  // Locating the new name may read the same directory again.
  const DosEntry entry = *from.entry;
  const std::string old_host = HostPathOf(from);
  std::optional<std::string> to_text = DosPathString(r.es, r.di);
  if (!to_text) return DosError(r, kDosPathNotFound);
  DosPath to_path;
  if (uint16_t err = ParseDosPath(*to_text, false, &to_path)) return DosError(r, err);
  if (to_path.drive != from.path.drive) return DosError(r, kDosNotSameDevice);
  if (uint16_t err = LocateEntry(*to_text, true, &to)) return DosError(r, err);
  if (to.entry) return DosError(r, kDosAccessDenied);
  bool dir = entry.attr & kAttrDirectory;
  if (dir) {
    if (to.path.dirs != from.path.dirs || HoldsCurrentDir(from.path.drive, AsDirectory(from.path)) ||
        DirLength(to.path.dirs, to.path.name) > kCurrentDirMax)
      return DosError(r, kDosAccessDenied);
  }
  std::string new_host;
  bool followed = entry.host_path != old_host;  // a link: its target stays where it is
  uint16_t err = MakeHostEntry(to, [&](const std::string& p) { return RenameNoReplace(old_host, p); }, &new_host);
  if (err) return DosError(r, err);
  if (!followed) MoveKeptAttributes(entry.host_path, new_host);
  ForgetDir(from.path.drive, from.host_dir);
  ForgetDir(to.path.drive, to.host_dir);
  DosOk(r);
}

// 39h: make the directory DS:DX.  Its path must fit the current directory
// of 47h, so that every directory made can be entered.
void MakeDirFn(Regs& r) {
  CheckCtrlBreak();
  DosTarget t;
  if (uint16_t err = LocateAt(r.ds, r.dx, true, &t)) return DosError(r, err);
  if (t.entry) return DosError(r, kDosAccessDenied);
  if (DirLength(t.path.dirs, t.path.name) > kCurrentDirMax) return DosError(r, kDosPathNotFound);
  std::string made;
  uint16_t err = MakeHostEntry(t, [](const std::string& p) { return mkdir(p.c_str(), 0777) == 0 ? 0 : errno; }, &made);
  if (err) return DosError(r, err);
  ForgetDir(t.path.drive, t.host_dir);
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
  std::string host = HostPathOf(t);
  // The host refuses a directory with anything in it, listed or not.
  if (rmdir(host.c_str()) != 0) return DosError(r, errno == ENOENT ? kDosPathNotFound : kDosAccessDenied);
  DropKeptAttributes(t.entry->host_path);
  ForgetDir(t.path.drive, t.host_dir);
  DosOk(r);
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
  if (!t.entry) return DosError(r, kDosFileNotFound);
  if (!set) {
    r.cx = t.entry->attr;
    return DosOk(r);
  }
  const std::string& host = t.entry->host_path;
  if (!(t.entry->attr & kAttrDirectory)) {
    struct stat st;
    if (stat(host.c_str(), &st) != 0) return DosError(r, HostDosError(errno));
    mode_t mode = (r.cx & kAttrReadOnly) ? (st.st_mode & ~mode_t(0222)) : (st.st_mode | S_IWUSR);
    if (chmod(host.c_str(), mode & 07777) != 0) return DosError(r, kDosAccessDenied);
  }
  KeepAttributes(host, uint8_t(r.cx));
  ForgetDir(t.path.drive, t.host_dir);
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
