// DOS drives: letters mapped onto host directories, the 8.3 view of the
// host's directories, DOS paths resolved without ever leaving a drive's
// directory, and the floppy drive whose diskette may be missing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_names.h"
#include "host_files/host_dir.h"

namespace tazu::pc {

// One directory entry as DOS shows it.
struct DosEntry {
  std::string name;       // 8.3 name, upper case ("." and ".." in subdirectories)
  std::string host_name;  // its own name in the host directory ("" for "." and "..")
  uint32_t slot = 0;      // its place in the directory, kept for the run
  bool link = false;      // a symbolic link the drive follows (type, size and time are its target's)
  uint8_t attr = 0;       // DOS attribute bits
  uint32_t size = 0;
  uint16_t time = 0, date = 0;  // DOS packed time and date of the last write
};

inline constexpr uint8_t kAttrReadOnly = 0x01, kAttrHidden = 0x02, kAttrSystem = 0x04;
inline constexpr uint8_t kAttrVolume = 0x08, kAttrDirectory = 0x10, kAttrArchive = 0x20;
// What 43h and a search give for a device's name.
inline constexpr uint8_t kAttrDevice = 0x40;

// A DOS path taken apart: the drive (0 = A:), the directories from the
// root (".." and "." already applied) and the last name ("" when the path
// names a directory).
struct DosPath {
  int drive = 0;
  std::vector<std::string> dirs;
  std::string name;
};

// 0 or a DOS error: 3 for a drive that does not exist or a bad directory
// part, 2 for a bad last name.  Wildcards are allowed in the last name
// only when asked for.
uint16_t ParseDosPath(std::string_view path, bool wildcards, DosPath* out);

bool DriveExists(int drive);
int DefaultDrive();
// The drive's media, ready to be read: swaps the letter of a shared floppy
// drive (asking for the diskette as DOS did) and raises the critical error
// of a drive without a diskette.  0, or 83 when the error was failed.
uint16_t AccessDrive(int drive, bool writing);
// The host directory of a DOS directory on a drive, opened one directory
// at a time from the drive's root: 0, 3, or 5 when the host refuses one.
uint16_t OpenDir(int drive, const std::vector<std::string>& dirs, HostDir* dir);
// A directory again by its host path below the root (as a search keeps
// it), refused with 18 when it is not the one that was there.
uint16_t ReopenDir(int drive, const std::string& path, FileId id, HostDir* dir);
// The entries of a host directory (a subdirectory has "." and ".." first),
// in the order of their slots, each with its DOS name.  A name keeps its
// slot and its alias for the run, for as long as its host entry is there;
// a new entry takes the next slot and an alias nobody holds.  A symbolic
// link is shown only when it leads to a file or directory of the drive;
// anything that is not a file or directory is left out.  The listing is
// cached until the directory changes; *error is 0, or access denied when
// the host refuses to let the directory be read or searched (the listing
// is then empty); *end is one past the last slot given so far.
const std::vector<DosEntry>& ListDir(int drive, const HostDir& dir, uint16_t* error = nullptr,
                                     uint32_t* end = nullptr);
// Has the next listing read sizes and times anew.
void ForgetDir(int drive, const HostDir& dir);
// A rename within dir: the entry keeps its slot under its new host name.
void RenameInDir(int drive, const HostDir& dir, const std::string& from, const std::string& to);
const DosEntry* FindEntry(const std::vector<DosEntry>& entries, std::string_view name);
// Where a path's last name is: its parsed form, its host directory (open)
// and its entry there (null when there is none yet, and for a device's
// name, which names the device in every directory).  0 or a DOS error: the
// path's, the drive's (writing says which critical error a missing
// diskette raises) or 3 when the path ends in a directory separator or
// in "." or "..".
struct DosTarget {
  DosPath path;
  HostDir dir;
  const DosEntry* entry = nullptr;
  std::optional<DosDevice> device;
};
uint16_t LocateEntry(const std::string& dos_path, bool writing, DosTarget* t);
// The same for the program's path at seg:off; an over-long one is refused
// with 3.
uint16_t LocateAt(uint16_t seg, uint16_t off, bool writing, DosTarget* t);
// Opens the file of an entry (following a link the drive shows), never
// through a link and never blocking on what is no file: 0 with *file a
// regular file, or an errno.
int OpenEntryFile(int drive, const HostDir& dir, const DosEntry& e, FileAccess access, bool truncate,
                  HostFile* file);
// The DOS error for a host call's errno: 2 no such entry, 3 a path
// through a file, 4 no handles, else 5 access denied.
uint16_t HostDosError(int err);
// Whether the directory `dirs` of a drive is its current directory or one
// of the directories the current one lies in.
bool HoldsCurrentDir(int drive, const std::vector<std::string>& dirs);

// The attribute bits a host file has no place for (hidden, system, archive;
// a directory's or a link's read-only) are kept by host entry for the
// machine's run, named by EntryKey; a file's read-only bit is its host
// write permission.  An entry with kept bits shows them instead of those
// its host name and mode give.
std::string EntryKey(int drive, const HostDir& dir, const std::string& host_name);
void KeepAttributes(const std::string& key, uint8_t attr);
void MoveKeptAttributes(const std::string& from, const std::string& to);
void DropKeptAttributes(const std::string& key);
// A written file is to be backed up again: its kept bits gain archive.
void MarkArchive(const std::string& key);

// Makes the entry of a new name (t.entry null) in its host directory: the
// DOS name in lower case, or in upper case when the host already has
// another entry of that name under an alias.  make(directory, host name)
// creates it and returns 0 or an errno; *made is the name it made.  0 or a
// DOS error (5 when both names are taken).
uint16_t MakeHostEntry(const DosTarget& t, const std::function<int(const HostDir&, const std::string&)>& make,
                       std::string* made);

// The drive's volume label ("" for none), in the find record's form.
std::string VolumeLabel(int drive);
// The host directory at the root of a drive, as the user named it.
const std::string& DriveRoot(int drive);

// The floppy drive (A: and B:): a host directory as the diskette, or none.
void InsertDiskette(const std::string& host_dir);
void EjectDiskette();

// The DOS date and time words of a host modification time, in local time.
void PackDosTime(int64_t unix_seconds, uint16_t* time, uint16_t* date);

// A listing is taken as current while its directory's modification time
// has not changed, compared in steps of `grain` nanoseconds, and read
// again at its next use while that time lies within a step of when it was
// read (a file system with whole-second times is seen with 1 s).
void SetListingTimeGrain(int64_t grain);

}  // namespace tazu::pc
