// DOS drives on host directories.  A DOS path is resolved one component at
// a time against the 8.3 listing of the host directory, so a path can only
// name what the listings show: ".." stops at the drive's root, and a
// symbolic link whose target lies outside the drive is not listed at all.
#include "dos/dos_drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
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
  std::vector<std::string> cwd;
  std::string label;
};

std::array<Drive, kDriveCount> g_drives;
int g_default_drive = kDriveC;
bool g_diskette_in = false;
std::string g_diskette;
int g_floppy_letter = kDriveA;  // which letter the floppy drive answers to now

struct Listing {
  struct timespec mtime {};
  ino_t inode = 0;
  bool read = false;
  uint16_t error = 0;  // the host would not let the directory be read
  std::vector<DosEntry> entries;
};
std::map<std::pair<int, std::string>, Listing> g_listings;
std::map<std::string, uint8_t> g_kept_attrs;  // by host path

bool Inside(const std::string& path, const std::string& root) {
  if (path == root) return true;
  std::string prefix = root == "/" ? root : root + "/";
  return path.compare(0, prefix.size(), prefix) == 0;
}

bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The bits that KeepAttributes keeps: all but a file's read-only.
uint8_t KeptBits(bool dir) {
  return uint8_t(kAttrHidden | kAttrSystem | kAttrArchive | (dir ? kAttrReadOnly : 0));
}

DosEntry EntryFor(std::string name, std::string host_path, std::string host_name, const struct stat& st,
                  bool hidden) {
  DosEntry e;
  e.name = std::move(name);
  e.host_path = std::move(host_path);
  e.host_name = std::move(host_name);
  bool dir = S_ISDIR(st.st_mode);
  e.attr = dir ? kAttrDirectory : kAttrArchive;
  if (hidden) e.attr |= kAttrHidden;
  if (!dir && !(st.st_mode & S_IWUSR)) e.attr |= kAttrReadOnly;
  if (auto kept = g_kept_attrs.find(e.host_path); kept != g_kept_attrs.end() && !e.host_name.empty())
    e.attr = uint8_t((e.attr & ~KeptBits(dir)) | (kept->second & KeptBits(dir)));
  e.size = dir ? 0 : uint32_t(std::min<int64_t>(st.st_size, UINT32_MAX));
  PackDosTime(st.st_mtime, &e.time, &e.date);
  return e;
}

// A host permission error is DOS's access denied; other errors leave the
// directory empty.
uint16_t ErrorOf(int err) { return err == EACCES || err == EPERM ? kDosAccessDenied : 0; }

std::vector<DosEntry> ReadListing(int drive, const std::string& host_dir, uint16_t* error) {
  std::vector<DosEntry> out;
  const std::string& root = DriveRoot(drive);
  *error = 0;
  DIR* d = opendir(host_dir.c_str());
  if (!d) {
    *error = ErrorOf(errno);
    return out;
  }
  std::vector<std::string> names;
  while (struct dirent* de = readdir(d)) {
    std::string n = de->d_name;
    if (n != "." && n != "..") names.push_back(std::move(n));
  }
  closedir(d);
  std::sort(names.begin(), names.end());

  struct Found {
    std::string host_name, host_path;
    struct stat st;
  };
  std::vector<Found> found;
  for (const std::string& n : names) {
    Found f{n, host_dir + "/" + n, {}};
    if (lstat(f.host_path.c_str(), &f.st) != 0) {
      // A directory that may be read but not searched shows no entry at all.
      if (uint16_t e = ErrorOf(errno)) {
        *error = e;
        return {};
      }
      continue;
    }
    if (S_ISLNK(f.st.st_mode)) {
      char real[PATH_MAX];
      if (!realpath(f.host_path.c_str(), real) || !Inside(real, root)) continue;
      f.host_path = real;
      if (stat(real, &f.st) != 0) continue;
    }
    if (!S_ISREG(f.st.st_mode) && !S_ISDIR(f.st.st_mode)) continue;
    found.push_back(std::move(f));
  }

  // Names that fit 8.3 are claimed first, in host order; the rest get
  // aliases that avoid every name given so far.  The host order is sorted,
  // so the same directory always gives the same aliases.
  std::vector<std::string> dos(found.size());
  std::set<std::string> taken;
  for (size_t i = 0; i < found.size(); ++i) {
    if (auto fit = FitDosName(found[i].host_name); fit && !taken.count(*fit)) {
      dos[i] = *fit;
      taken.insert(*fit);
    }
  }
  for (size_t i = 0; i < found.size(); ++i) {
    if (dos[i].empty()) {
      dos[i] = MakeDosAlias(found[i].host_name, taken);
      taken.insert(dos[i]);
    }
  }

  if (host_dir != root) {
    struct stat st;
    if (stat(host_dir.c_str(), &st) == 0) {
      out.push_back(EntryFor(".", host_dir, "", st, false));
      out.push_back(EntryFor("..", host_dir.substr(0, host_dir.rfind('/')), "", st, false));
    }
  }
  for (size_t i = 0; i < found.size(); ++i)
    out.push_back(EntryFor(dos[i], found[i].host_path, found[i].host_name, found[i].st, found[i].host_name[0] == '.'));
  return out;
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
  std::string host;
  if (uint16_t err = ResolveDir(p.drive, p.dirs, &host)) return DosError(r, err);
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
  struct statvfs vfs;
  if (!DriveAt(drive) || AccessDrive(drive, false) != 0 || statvfs(DriveRoot(drive).c_str(), &vfs) != 0) {
    r.ax = 0xFFFF;
    return;
  }
  // FAT16 as DOS 5 reported it: 512-byte sectors, a power-of-two cluster of
  // at most 64 sectors, at most 65,524 clusters; bigger disks look full-sized.
  constexpr uint64_t kSector = 512, kMaxClusters = 65524;
  uint64_t total = uint64_t(vfs.f_blocks) * vfs.f_frsize, avail = uint64_t(vfs.f_bavail) * vfs.f_frsize;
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

uint16_t ResolveDir(int drive, const std::vector<std::string>& dirs, std::string* host_dir) {
  std::string host = DriveRoot(drive);
  for (const std::string& name : dirs) {
    uint16_t error;
    const std::vector<DosEntry>& entries = ListDir(drive, host, &error);
    if (error) return error;
    const DosEntry* e = FindEntry(entries, name);
    if (!e || !(e->attr & kAttrDirectory)) return kDosPathNotFound;
    host = e->host_path;
  }
  *host_dir = host;
  return 0;
}

const std::vector<DosEntry>& ListDir(int drive, const std::string& host_dir, uint16_t* error) {
  Listing& l = g_listings[{drive, host_dir}];
  struct stat st;
  if (stat(host_dir.c_str(), &st) != 0) {
    l = Listing();
    l.error = ErrorOf(errno);
  } else if (l.inode != st.st_ino || !SameTime(l.mtime, st.st_mtim) || !l.read) {
    l.read = true;
    l.inode = st.st_ino;
    l.mtime = st.st_mtim;
    l.entries = ReadListing(drive, host_dir, &l.error);
  }
  if (error) *error = l.error;
  return l.entries;
}

void ForgetDir(int drive, const std::string& host_dir) { g_listings.erase({drive, host_dir}); }

const DosEntry* FindEntry(const std::vector<DosEntry>& entries, std::string_view name) {
  for (const DosEntry& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

uint16_t LocateEntry(const std::string& dos_path, bool writing, DosTarget* t) {
  if (uint16_t err = ParseDosPath(dos_path, false, &t->path)) return err;
  if (uint16_t err = AccessDrive(t->path.drive, writing)) return err;
  if (uint16_t err = ResolveDir(t->path.drive, t->path.dirs, &t->host_dir)) return err;
  if (t->path.name.empty()) return kDosPathNotFound;
  ForgetDir(t->path.drive, t->host_dir);
  uint16_t error;
  t->entry = FindEntry(ListDir(t->path.drive, t->host_dir, &error), t->path.name);
  return error;
}

uint16_t LocateAt(uint16_t seg, uint16_t off, bool writing, DosTarget* t) {
  std::optional<std::string> path = DosPathString(seg, off);
  if (!path) return kDosPathNotFound;
  return LocateEntry(*path, writing, t);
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

void KeepAttributes(const std::string& host_path, uint8_t attr) { g_kept_attrs[host_path] = attr; }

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

void DropKeptAttributes(const std::string& host_path) { g_kept_attrs.erase(host_path); }

void MarkArchive(const std::string& host_path) {
  if (auto kept = g_kept_attrs.find(host_path); kept != g_kept_attrs.end()) kept->second |= kAttrArchive;
}

uint16_t MakeHostEntry(const DosTarget& t, const std::function<int(const std::string&)>& make, std::string* made) {
  std::string lower = t.path.name;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& name : {lower, t.path.name}) {
    *made = t.host_dir + "/" + name;
    int err = make(*made);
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
  char real[PATH_MAX];
  g_diskette = realpath(host_dir.c_str(), real) ? real : host_dir;
  g_diskette_in = true;
  for (int d : {kDriveA, kDriveB}) {
    g_drives[d].root = g_diskette;
    g_drives[d].cwd.clear();
  }
  g_listings.clear();
}

void EjectDiskette() {
  g_diskette_in = false;
  g_diskette.clear();
  for (int d : {kDriveA, kDriveB}) {
    g_drives[d].root.clear();
    g_drives[d].cwd.clear();
  }
  g_listings.clear();
}

void BootDosDrives(const MachineOptions& opts) {
  g_drives = {};
  g_listings.clear();
  g_kept_attrs.clear();
  g_default_drive = kDriveC;
  g_floppy_letter = kDriveA;
  for (int d : {kDriveA, kDriveB}) {
    g_drives[d].exists = true;
    g_drives[d].floppy = true;
  }
  EjectDiskette();
  char cwd[PATH_MAX];
  g_drives[kDriveC].exists = true;
  g_drives[kDriveC].root = getcwd(cwd, sizeof cwd) ? cwd : "/";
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
