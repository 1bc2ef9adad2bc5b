// DOS directory entries: delete (41h), rename and move within a drive
// (56h), make and remove directories (39h/3Ah) and the attributes of an
// entry (43h).  Each works on the entry that the drive's 8.3 listing shows,
// by its host name in the directory descriptor the path was resolved to,
// so a name can only reach what the drive holds; a link is deleted,
// renamed or given attributes as a link, never through it.  A device's
// name is no entry: it cannot be deleted, renamed, made or given
// attributes, and its attributes are those of a character device.
#include <cctype>
#include <cerrno>

#include "ctrl_break.h"
#include "dos/dos.h"
#include "dos/dos_drives.h"

namespace tazu::pc {
namespace {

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
  if (int err = t.dir.Remove(t.entry->host_name)) return DosError(r, HostDosError(err));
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
  uint16_t err = MakeHostEntry(to, [&](const HostDir& to_dir, const std::string& name) {
    return from.dir.RenameNoReplace(entry.host_name, to_dir, name);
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
  uint16_t err = MakeHostEntry(t, [](const HostDir& dir, const std::string& name) { return dir.MakeDir(name); },
                               &made);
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
  if (int err = t.dir.RemoveDir(t.entry->host_name))
    return DosError(r, err == ENOENT ? kDosPathNotFound : kDosAccessDenied);
  DropKeptAttributes(KeyOf(t));
  ForgetDir(t.path.drive, t.dir);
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
    // The read-only bit is the file's host write permission.
    if (int err = t.dir.SetWritable(t.entry->host_name, !(r.cx & kAttrReadOnly)))
      return DosError(r, HostDosError(err));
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
