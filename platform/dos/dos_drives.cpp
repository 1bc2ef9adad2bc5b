// DOS drives on host directories.  A DOS path is resolved one component at
// a time against the 8.3 listing of the host directory, so a path can only
// name what the listings show: ".." stops at the drive's root, and a
// symbolic link whose target lies outside the drive is not listed at all.
// Each host directory on the way is opened from the one before it, by the
// host name its listing gave and never through a link the listing did not
// show as one to follow, so a directory swapped for a link meanwhile is
// not entered (host_files/host_dir.h).
#include "dos/dos_drives.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <map>
#include <set>

#include "dos/dos.h"
#include "dos/dos_names.h"
#include "machine.h"

namespace tazu::pc {
namespace {

constexpr int kDriveCount = 26;
constexpr int kDriveA = 0, kDriveB = 1, kDriveC = 2;
constexpr size_t kCurrentDirMax = 63;  // 47h's buffer is 64 bytes with the 0

struct Drive {
  bool exists = false;
  bool floppy = false;  // A: and B:, one physical drive
  std::string root;     // host directory (canonical); the diskette's for A:/B:
  HostDir root_dir;     // opened once, where every host call of the drive starts
  std::vector<std::string> cwd;
  std::string label;
};

std::array<Drive, kDriveCount> g_drives;
int g_default_drive = kDriveC;
bool g_diskette_in = false;
std::string g_diskette;
int g_floppy_letter = kDriveA;  // which letter the floppy drive answers to now

// The slots of a directory: every host name it has held, in the order
// they were first seen, with the DOS name each was given.  "." and ".."
// take the first two.
constexpr uint32_t kFirstSlot = 2;
struct Slot {
  uint32_t number;
  std::string host_name;
  std::string dos_name;  // "" until it is shown
};

struct Listing {
  FileId id;
  int64_t mtime = 0;  // at the grain
  bool fresh = false;
  uint16_t error = 0;  // the host would not let the directory be read
  uint32_t next_slot = kFirstSlot;
  std::vector<Slot> slots;
  std::vector<DosEntry> entries;
};
// By drive root and host path, so a directory keeps its slots and aliases
// however it is reached.
std::map<std::string, Listing> g_listings;
std::map<std::string, uint8_t> g_kept_attrs;  // by EntryKey

constexpr int64_t kDefaultGrain = 20'000'000;  // a few of the kernel's clock ticks
int64_t g_grain = kDefaultGrain;

int64_t Nanoseconds(const struct timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }
int64_t Grained(int64_t ns) { return ns / g_grain * g_grain; }

bool Inside(const std::string& path, const std::string& root) {
  if (path == root) return true;
  std::string prefix = root == "/" ? root : root + "/";
  return path.compare(0, prefix.size(), prefix) == 0;
}

// The bits that KeepAttributes keeps: all but a file's read-only.
uint8_t KeptBits(bool all) {
  return uint8_t(kAttrHidden | kAttrSystem | kAttrArchive | (all ? kAttrReadOnly : 0));
}

DosEntry EntryFor(const Slot& slot, bool link, const HostStat& st, const std::string& key) {
  DosEntry e;
  e.name = slot.dos_name;
  e.host_name = slot.host_name;
  e.slot = slot.number;
  e.link = link;
  bool dir = st.kind == HostKind::kDirectory;
  e.attr = dir ? kAttrDirectory : kAttrArchive;
  if (!e.host_name.empty() && e.host_name[0] == '.') e.attr |= kAttrHidden;
  if (!dir && !st.writable) e.attr |= kAttrReadOnly;
  // A link has no mode of its own: all its bits are kept.
  if (auto kept = g_kept_attrs.find(key); kept != g_kept_attrs.end() && !e.host_name.empty())
    e.attr = uint8_t((e.attr & ~KeptBits(dir || link)) | (kept->second & KeptBits(dir || link)));
  e.size = dir ? 0 : uint32_t(std::min<int64_t>(st.size, UINT32_MAX));
  PackDosTime(st.mtime, &e.time, &e.date);
  return e;
}

// A host permission error is DOS's access denied; other errors leave the
// directory empty.
uint16_t ErrorOf(int err) { return err == EACCES || err == EPERM ? kDosAccessDenied : 0; }

std::string DirKey(int drive, const HostDir& dir) { return DriveRoot(drive) + "/" + dir.path(); }

const HostDir& RootDir(int drive);

// What a slot's host name is now: its own stat, or its target's for a link
// that stays in the drive.  false when it is not shown.
bool Look(int drive, const HostDir& dir, const std::string& name, HostStat* st, bool* link, int* err) {
  *link = false;
  if ((*err = dir.StatEntry(name, st))) return false;
  if (st->kind == HostKind::kLink) {
    HostDir where;
    std::string last;
    if (FollowLink(RootDir(drive), DriveRoot(drive), dir, name, &where, &last) != 0) return false;
    if ((last.empty() ? where.Stat(st) : where.StatEntry(last, st)) != 0) return false;
    *link = true;
  }
  return st->kind == HostKind::kFile || st->kind == HostKind::kDirectory;
}

void ReadListing(int drive, const HostDir& dir, const HostStat& dir_st, Listing& l) {
  l.entries.clear();
  l.error = 0;
  std::vector<std::string> listed;
  if (int err = dir.ListNames(&listed)) {
    l.error = ErrorOf(err);
    return;
  }
  std::set<std::string> names(listed.begin(), listed.end());

  // Names gone give up their slots; new ones take the next, in host order,
  // so the same directory always gives the same slots and aliases.
  std::erase_if(l.slots, [&](const Slot& s) { return !names.count(s.host_name); });
  for (const Slot& s : l.slots) names.erase(s.host_name);
  for (const std::string& n : names) l.slots.push_back(Slot{l.next_slot++, n, ""});

  struct Shown {
    Slot* slot;
    bool link;
    HostStat st;
  };
  std::vector<Shown> shown;
  for (Slot& s : l.slots) {
    Shown f{&s, false, {}};
    int err;
    if (Look(drive, dir, s.host_name, &f.st, &f.link, &err)) {
      shown.push_back(f);
    } else if (uint16_t e = ErrorOf(err)) {
      // A directory that may be read but not searched shows no entry at all.
      l.error = e;
      return;
    }
  }

  // Names that fit 8.3 are claimed first, the rest get aliases that no
  // name given so far holds.
  std::set<std::string> held;
  for (const Slot& s : l.slots)
    if (!s.dos_name.empty()) held.insert(s.dos_name);
  for (Shown& f : shown) {
    if (!f.slot->dos_name.empty()) continue;
    if (auto fit = FitDosName(f.slot->host_name); fit && !held.count(*fit)) {
      f.slot->dos_name = *fit;
      held.insert(*fit);
    }
  }
  for (Shown& f : shown) {
    if (!f.slot->dos_name.empty()) continue;
    f.slot->dos_name = MakeDosAlias(f.slot->host_name, held);
    held.insert(f.slot->dos_name);
  }

  if (!dir.path().empty()) {
    l.entries.push_back(EntryFor(Slot{0, "", "."}, false, dir_st, ""));
    l.entries.push_back(EntryFor(Slot{1, "", ".."}, false, dir_st, ""));
  }
  for (const Shown& f : shown)
    l.entries.push_back(EntryFor(*f.slot, f.link, f.st, EntryKey(drive, dir, f.slot->host_name)));
}

Drive* DriveAt(int drive) {
  if (drive < 0 || drive >= kDriveCount || !g_drives[drive].exists) return nullptr;
  return &g_drives[drive];
}

// DL as 36h, 44h and 47h take it: 0 the default drive, 1 = A:.
int DriveFromDl(uint8_t dl) { return dl == 0 ? g_default_drive : dl - 1; }

void SelectDiskFn(Regs& r) {
  if (DriveAt(r.dl)) g_default_drive = r.dl;
  int last = 5;  // LASTDRIVE=E unless more drives are mapped
  for (int i = 0; i < kDriveCount; ++i)
    if (g_drives[i].exists) last = std::max(last, i + 1);
  r.al = uint8_t(last);
}

void DefaultDriveFn(Regs& r) { r.al = uint8_t(g_default_drive); }

void ChangeDirFn(Regs& r) {
  DosPath p;
  std::optional<std::string> text = DosPathString(r.ds, r.dx);
  if (!text || ParseDosPath(*text, false, &p) != 0) return DosError(r, kDosPathNotFound);
  if (!p.name.empty()) p.dirs.push_back(p.name);
  // The current directory must fit the 64 bytes that 47h gives it.
  size_t length = 0;
  for (const std::string& d : p.dirs) length += d.size() + (length ? 1 : 0);
  if (length > kCurrentDirMax) return DosError(r, kDosPathNotFound);
  if (uint16_t err = AccessDrive(p.drive, false)) return DosError(r, err);
  HostDir dir;
  if (uint16_t err = OpenDir(p.drive, p.dirs, &dir)) return DosError(r, err);
  g_drives[p.drive].cwd = p.dirs;
  DosOk(r);
}

void CurrentDirFn(Regs& r) {
  Drive* d = DriveAt(DriveFromDl(r.dl));
  if (!d) return DosError(r, kDosInvalidDrive);
  std::string path;
  for (const std::string& c : d->cwd) path += (path.empty() ? "" : "\\") + c;
  path.resize(std::min(path.size(), kCurrentDirMax));
  for (size_t i = 0; i <= path.size(); ++i) Poke8(r.ds, uint16_t(r.si + i), i < path.size() ? uint8_t(path[i]) : 0);
  r.ax = 0x0100;
  DosOk(r);
}

void FreeSpaceFn(Regs& r) {
  int drive = DriveFromDl(r.dl);
  uint64_t total, avail;
  if (!DriveAt(drive) || AccessDrive(drive, false) != 0 || RootDir(drive).Space(&total, &avail) != 0) {
    r.ax = 0xFFFF;
    return;
  }
  // FAT16 as DOS 5 reported it: 512-byte sectors, a power-of-two cluster of
  // at most 64 sectors, at most 65,524 clusters; bigger disks look full-sized.
  constexpr uint64_t kSector = 512, kMaxClusters = 65524;
  uint64_t spc = 1;
  while (spc < 64 && total / (kSector * spc) > kMaxClusters) spc *= 2;
  r.ax = uint16_t(spc);
  r.cx = uint16_t(kSector);
  r.dx = uint16_t(std::min(total / (kSector * spc), kMaxClusters));
  r.bx = uint16_t(std::min(avail / (kSector * spc), kMaxClusters));
}

void IoctlFn(Regs& r) {
  if (r.al != 0x0E && r.al != 0x0F) return DosError(r, kDosInvalidFunction);
  int drive = DriveFromDl(r.bl);
  if (!DriveAt(drive)) return DosError(r, kDosInvalidDrive);
  if (!g_drives[drive].floppy) {
    r.al = 0;  // a drive with one letter
  } else {
    if (r.al == 0x0F) g_floppy_letter = drive;
    r.al = uint8_t(g_floppy_letter + 1);
  }
  DosOk(r);
}

}  // namespace

void PackDosTime(int64_t unix_seconds, uint16_t* time, uint16_t* date) {
  time_t t = time_t(unix_seconds);
  struct tm tm {};
  localtime_r(&t, &tm);
  int year = tm.tm_year + 1900;
  if (year < 1980) {
    *time = 0;
    *date = (1 << 5) | 1;  // 1980-01-01
    return;
  }
  if (year > 2107) {
    *time = uint16_t((23 << 11) | (59 << 5) | 29);
    *date = uint16_t((127 << 9) | (12 << 5) | 31);
    return;
  }
  *time = uint16_t((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
  *date = uint16_t(((year - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

uint16_t ParseDosPath(std::string_view path, bool wildcards, DosPath* out) {
  *out = DosPath();
  out->drive = g_default_drive;
  if (path.size() >= 2 && path[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(path[0]))) return kDosPathNotFound;
    out->drive = std::toupper(static_cast<unsigned char>(path[0])) - 'A';
    path.remove_prefix(2);
  }
  if (!DriveAt(out->drive)) return kDosPathNotFound;
  bool absolute = !path.empty() && (path[0] == '\\' || path[0] == '/');
  if (absolute) path.remove_prefix(1);
  if (!absolute) out->dirs = g_drives[out->drive].cwd;
  while (true) {
    size_t sep = path.find_first_of("\\/");
    std::string_view part = path.substr(0, sep);
    bool last = sep == std::string_view::npos;
    if (part == ".") {
    } else if (part == "..") {
      if (!out->dirs.empty()) out->dirs.pop_back();  // at the root, ".." is the root
    } else if (part.empty()) {
      if (!last) return kDosPathNotFound;  // "\\" inside a path
    } else {
      auto name = NormalizeComponent(part, last && wildcards);
      if (!name) return last ? kDosFileNotFound : kDosPathNotFound;
      if (last) out->name = *name;
      else out->dirs.push_back(*name);
    }
    if (last) break;
    path.remove_prefix(sep + 1);
  }
  return 0;
}

bool DriveExists(int drive) { return DriveAt(drive) != nullptr; }
int DefaultDrive() { return g_default_drive; }
const std::string& DriveRoot(int drive) {
  static const std::string& kNone = *new std::string;  // never destroyed: an end by exit() may still ask
  Drive* d = DriveAt(drive);
  return d ? d->root : kNone;
}

uint16_t AccessDrive(int drive, bool writing) {
  Drive* d = DriveAt(drive);
  if (!d) return kDosInvalidDrive;
  if (!d->floppy) return 0;
  if (g_floppy_letter != drive) {
    ConsoleWrite("\r\nInsert diskette for drive " + std::string(1, char('A' + drive)) +
                 ": and press any key when ready\r\n");
    ConsoleKey();
    g_floppy_letter = drive;
  }
  while (!g_diskette_in) {
    uint8_t flags = kCritFailOk | kCritRetryOk | kCritAreaDirectory | (writing ? kCritWrite : 0);
    if (CriticalError(kCritNotReady, flags, uint8_t(drive), FarPtr{}) == CriticalAction::kFail) return kDosFailOnInt24;
  }
  return 0;
}

namespace {

const HostDir& RootDir(int drive) {
  static const HostDir kNone;
  Drive* d = DriveAt(drive);
  if (!d) return kNone;
  if (!d->root_dir.is_open()) d->root_dir = HostDir::OpenRoot(d->root);
  return d->root_dir;
}

}  // namespace

uint16_t OpenDir(int drive, const std::vector<std::string>& dirs, HostDir* dir) {
  if (!DriveAt(drive)) return kDosPathNotFound;
  // A root that cannot be opened lists nothing.
  HostDir here = RootDir(drive).Again();
  for (const std::string& name : dirs) {
    uint16_t error;
    const std::vector<DosEntry>& entries = ListDir(drive, here, &error);
    if (error) return error;
    const DosEntry* e = FindEntry(entries, name);
    if (!e || !(e->attr & kAttrDirectory)) return kDosPathNotFound;
    HostDir next;
    if (e->link) {
      HostDir where;
      std::string last;
      if (FollowLink(RootDir(drive), DriveRoot(drive), here, e->host_name, &where, &last) != 0)
        return kDosPathNotFound;
      next = last.empty() ? std::move(where) : where.Child(last);
    } else {
      next = here.Child(e->host_name);
    }
    if (!next.is_open()) return errno == EACCES ? kDosAccessDenied : kDosPathNotFound;
    here = std::move(next);
  }
  *dir = std::move(here);
  return 0;
}

uint16_t ReopenDir(int drive, const std::string& path, FileId id, HostDir* dir) {
  FileId now;
  if (!DriveAt(drive) || OpenPath(RootDir(drive), path, dir) != 0 || !dir->Identity(&now)) return kDosNoMoreFiles;
  return now == id ? 0 : kDosNoMoreFiles;
}

const std::vector<DosEntry>& ListDir(int drive, const HostDir& dir, uint16_t* error, uint32_t* end) {
  Listing& l = g_listings[DirKey(drive, dir)];
  HostStat st;
  if (dir.Stat(&st) != 0) {
    l.entries.clear();
    l.error = 0;
    l.fresh = false;
  } else {
    if (st.id != l.id) {
      l = Listing();  // another directory in its place: slots anew
      l.id = st.id;
    }
    int64_t mtime = Grained(st.mtime_ns);
    if (!l.fresh || mtime != l.mtime) {
      ReadListing(drive, dir, st, l);
      l.mtime = mtime;
      // A change within the same step as the reading would not show in
      // the time: such a listing is read again next time.
      struct timespec now;
      clock_gettime(CLOCK_REALTIME, &now);
      l.fresh = mtime + g_grain <= Nanoseconds(now);
    }
  }
  if (error) *error = l.error;
  if (end) *end = l.next_slot;
  return l.entries;
}

void ForgetDir(int drive, const HostDir& dir) {
  if (auto l = g_listings.find(DirKey(drive, dir)); l != g_listings.end()) l->second.fresh = false;
}

void RenameInDir(int drive, const HostDir& dir, const std::string& from, const std::string& to) {
  auto l = g_listings.find(DirKey(drive, dir));
  if (l == g_listings.end()) return;
  std::erase_if(l->second.slots, [&](const Slot& s) { return s.host_name == to; });
  for (Slot& s : l->second.slots) {
    if (s.host_name == from) {
      s.host_name = to;
      s.dos_name.clear();
    }
  }
  l->second.fresh = false;
}

const DosEntry* FindEntry(const std::vector<DosEntry>& entries, std::string_view name) {
  for (const DosEntry& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

uint16_t LocateEntry(const std::string& dos_path, bool writing, DosTarget* t) {
  if (uint16_t err = ParseDosPath(dos_path, false, &t->path)) return err;
  if (uint16_t err = AccessDrive(t->path.drive, writing)) return err;
  if (uint16_t err = OpenDir(t->path.drive, t->path.dirs, &t->dir)) return err;
  if (t->path.name.empty()) return kDosPathNotFound;
  t->device = DeviceNamed(t->path.name);
  if (t->device) return 0;
  ForgetDir(t->path.drive, t->dir);
  uint16_t error;
  t->entry = FindEntry(ListDir(t->path.drive, t->dir, &error), t->path.name);
  return error;
}

uint16_t LocateAt(uint16_t seg, uint16_t off, bool writing, DosTarget* t) {
  std::optional<std::string> path = DosPathString(seg, off);
  if (!path) return kDosPathNotFound;
  return LocateEntry(*path, writing, t);
}

int OpenEntryFile(int drive, const HostDir& dir, const DosEntry& e, FileAccess access, bool truncate,
                  HostFile* file) {
  HostDir where;
  std::string name = e.host_name;
  const HostDir* in = &dir;
  if (e.link) {
    if (int err = FollowLink(RootDir(drive), DriveRoot(drive), dir, e.host_name, &where, &name)) return err;
    if (name.empty()) return EISDIR;
    in = &where;
  }
  return in->OpenFile(name, access, truncate, file);
}

uint16_t HostDosError(int err) {
  switch (err) {
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR: return kDosPathNotFound;
    case EMFILE: case ENFILE: return kDosTooManyFiles;
    default: return kDosAccessDenied;
  }
}

bool HoldsCurrentDir(int drive, const std::vector<std::string>& dirs) {
  Drive* d = DriveAt(drive);
  if (!d || dirs.size() > d->cwd.size()) return false;
  return std::equal(dirs.begin(), dirs.end(), d->cwd.begin());
}

std::string EntryKey(int drive, const HostDir& dir, const std::string& host_name) {
  return DriveRoot(drive) + "/" + JoinHost(dir.path(), host_name);
}

void KeepAttributes(const std::string& key, uint8_t attr) { g_kept_attrs[key] = attr; }

void MoveKeptAttributes(const std::string& from, const std::string& to) {
  // A directory's entries move with it.
  std::map<std::string, uint8_t> moved;
  for (auto it = g_kept_attrs.begin(); it != g_kept_attrs.end();) {
    if (Inside(it->first, from)) {
      moved[to + it->first.substr(from.size())] = it->second;
      it = g_kept_attrs.erase(it);
    } else {
      ++it;
    }
  }
  g_kept_attrs.merge(moved);
}

void DropKeptAttributes(const std::string& key) { g_kept_attrs.erase(key); }

void MarkArchive(const std::string& key) {
  if (auto kept = g_kept_attrs.find(key); kept != g_kept_attrs.end()) kept->second |= kAttrArchive;
}

uint16_t MakeHostEntry(const DosTarget& t, const std::function<int(const HostDir&, const std::string&)>& make,
                       std::string* made) {
  std::string lower = t.path.name;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& name : {lower, t.path.name}) {
    *made = name;
    int err = make(t.dir, name);
    if (err == 0) return 0;
    if (err != EEXIST) return HostDosError(err);
  }
  return kDosAccessDenied;
}

std::string VolumeLabel(int drive) {
  Drive* d = DriveAt(drive);
  if (!d || d->label.empty()) return {};
  std::string l = d->label;
  while (!l.empty() && l.back() == ' ') l.pop_back();
  // Eleven characters are shown as a name and an extension.
  if (l.size() > 8) l = l.substr(0, 8).append(".").append(l, 8);
  return l;
}

void InsertDiskette(const std::string& host_dir) {
  std::string real;
  g_diskette = RealHostPath(host_dir, &real) == 0 ? real : host_dir;
  g_diskette_in = true;
  for (int d : {kDriveA, kDriveB}) {
    g_drives[d].root = g_diskette;
    g_drives[d].root_dir = HostDir::OpenRoot(g_diskette);
    g_drives[d].cwd.clear();
  }
  g_listings.clear();
}

void EjectDiskette() {
  g_diskette_in = false;
  g_diskette.clear();
  for (int d : {kDriveA, kDriveB}) {
    g_drives[d].root.clear();
    g_drives[d].root_dir = HostDir();
    g_drives[d].cwd.clear();
  }
  g_listings.clear();
}

void SetListingTimeGrain(int64_t grain) {
  g_grain = std::max<int64_t>(grain, 1);
  for (auto& [key, l] : g_listings) l.fresh = false;
}

void BootDosDrives(const MachineOptions& opts) {
  g_drives = {};
  g_listings.clear();
  g_kept_attrs.clear();
  g_grain = kDefaultGrain;
  g_default_drive = kDriveC;
  g_floppy_letter = kDriveA;
  for (int d : {kDriveA, kDriveB}) {
    g_drives[d].exists = true;
    g_drives[d].floppy = true;
  }
  EjectDiskette();
  std::string cwd = CurrentHostDir();
  g_drives[kDriveC].exists = true;
  g_drives[kDriveC].root = cwd.empty() ? "/" : cwd;
  for (const auto& [letter, dir] : opts.drives) {
    int d = letter - 'A';
    if (d == kDriveA) {
      if (!dir.empty()) InsertDiskette(dir);
      continue;
    }
    g_drives[d].exists = true;
    g_drives[d].root = dir;
  }
  for (const auto& [letter, name] : opts.labels) g_drives[letter - 'A'].label = name;
  SetDosFunction(0x0E, SelectDiskFn);
  SetDosFunction(0x19, DefaultDriveFn);
  SetDosFunction(0x36, FreeSpaceFn);
  SetDosFunction(0x3B, ChangeDirFn);
  SetDosFunction(0x44, IoctlFn);
  SetDosFunction(0x47, CurrentDirFn);
}

}  // namespace tazu::pc
