// Directory entries and file pointers: DeleteFile, RenameFile, MakeDir,
// RemoveDir, GetFileMode, SetFileMode, GetFilePt, MoveFilePt,
// MoveFilePt2Offset and GetFileSize, on a drive that is a host directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>

#include "files/critical_hook.h"
#include "files/drive_fixture.h"
#include "tazu.h"

namespace {

using EntriesTest = tazu::test::DriveTest;

bool HostHas(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

TEST_F(EntriesTest, DeleteFile) {
  tmp.File("c/a.txt", "a");
  tmp.File("c/ro.txt", "r");
  chmod((tmp / "c/ro.txt").c_str(), 0444);
  tmp.Dir("c/sub");
  Boot();
  struct Case {
    const char* path;
    int16_t result;
  } cases[] = {
      {"A.TXT", 0},      {"A.TXT", 2},         {"NODIR\\A.TXT", 3}, {"SUB", 5},
      {"RO.TXT", 5},     {"*.TXT", 2},         {"C:\\SUB\\", 3},    {nullptr, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(DeleteFile(c.path), c.result) << (c.path ? c.path : "null");
  EXPECT_FALSE(HostHas(tmp / "c/a.txt"));
  EXPECT_TRUE(HostHas(tmp / "c/ro.txt"));
  EXPECT_TRUE(HostHas(tmp / "c/sub"));
}

TEST_F(EntriesTest, AnOverLongPathIsRefusedNotCut) {
  // Cut at DOS's 127 characters the path would name A.TXT.
  tmp.File("c/a.txt", "a");
  Boot();
  std::string path = "A.TXT" + std::string(130, '\\');
  EXPECT_EQ(DeleteFile(path.c_str()), 3);
  EXPECT_EQ(MakeDir(path.c_str()), 3);
  EXPECT_EQ(RenameFile("A.TXT", path.c_str()), 3);
  int16_t mode = -1;
  EXPECT_EQ(GetFileMode(path.c_str(), &mode), 3);
  EXPECT_EQ(mode, -1);
  EXPECT_TRUE(HostHas(tmp / "c/a.txt"));
}

TEST_F(EntriesTest, DeleteRemovesALinkNotItsTarget) {
  tmp.File("c/target.txt", "t");
  tmp.Link("c/link.txt", tmp / "c/target.txt");
  Boot();
  EXPECT_EQ(DeleteFile("LINK.TXT"), 0);
  EXPECT_FALSE(HostHas(tmp / "c/link.txt"));
  EXPECT_EQ(tmp.Read("c/target.txt"), "t");
}

TEST_F(EntriesTest, RenameWithinAndAcrossDirectories) {
  tmp.File("c/a.txt", "a");
  tmp.File("c/b.txt", "b");
  tmp.Dir("c/sub");
  tmp.Dir("c/dir");
  tmp.Dir("d");
  Boot({"--drive=D:" + (tmp / "d")});
  struct Case {
    const char* from;
    const char* to;
    int16_t result;
  } cases[] = {
      {"A.TXT", "SUB\\MOVED.TXT", 0},  // into a subdirectory
      {"SUB\\MOVED.TXT", "C.TXT", 0},  // and back out under another name
      {"C.TXT", "B.TXT", 5},           // the new name exists
      {"C.TXT", "D:\\C.TXT", 17},      // another drive
      {"C.TXT", "NODIR\\C.TXT", 3},
      {"NONE.TXT", "X.TXT", 2},
      {"DIR", "FOLDER", 0},            // a directory in its own directory
      {"FOLDER", "SUB\\FOLDER", 5},    // but not into another
      {"C.TXT", nullptr, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RenameFile(c.from, c.to), c.result) << c.from << " -> " << (c.to ? c.to : "null");
  EXPECT_EQ(tmp.Read("c/c.txt"), "a");
  EXPECT_EQ(tmp.Read("c/b.txt"), "b");
  EXPECT_TRUE(HostHas(tmp / "c/folder"));
  EXPECT_FALSE(HostHas(tmp / "c/dir"));
  EXPECT_FALSE(HostHas(tmp / "d/c.txt"));
}

TEST_F(EntriesTest, NothingOutsideTheDriveIsReached) {
  tmp.File("c/a.txt", "a");
  tmp.File("outside/victim.txt", "v");
  tmp.Link("c/out", tmp / "outside");
  Boot();
  // ".." stops at the root, and a link leading outside is not there.
  EXPECT_EQ(RenameFile("A.TXT", "..\\..\\UP.TXT"), 0);
  EXPECT_EQ(tmp.Read("c/up.txt"), "a");
  EXPECT_FALSE(HostHas(tmp / "up.txt"));
  EXPECT_EQ(DeleteFile("OUT\\VICTIM.TXT"), 3);
  EXPECT_EQ(RenameFile("UP.TXT", "OUT\\UP.TXT"), 3);
  EXPECT_EQ(MakeDir("OUT\\NEW"), 3);
  EXPECT_EQ(SetFileMode("OUT\\VICTIM.TXT", FA_RDONLY), 3);
  EXPECT_EQ(RemoveDir("OUT"), 3);
  EXPECT_EQ(tmp.Read("outside/victim.txt"), "v");
  EXPECT_FALSE(HostHas(tmp / "outside/up.txt"));
  EXPECT_FALSE(HostHas(tmp / "outside/new"));
  EXPECT_TRUE(HostHas(tmp / "c/out"));
}

TEST_F(EntriesTest, MakeAndRemoveDirectories) {
  tmp.File("c/full/f.txt");
  tmp.Dir("c/cwd/inner");
  tmp.File("c/file.txt");
  // Seven levels of eight letters: 63 characters, all that DOS's current
  // directory takes.
  std::string deep;
  for (int i = 0; i < 7; ++i) deep += "\\DDDDDDDD";
  tmp.Dir("c/dddddddd/dddddddd/dddddddd/dddddddd/dddddddd/dddddddd");
  Boot();
  int16_t mode = 0;
  EXPECT_EQ(MakeDir("NEW"), 0);
  EXPECT_EQ(GetFileMode("NEW", &mode), 0);
  EXPECT_EQ(mode & FA_DIREC, FA_DIREC);
  EXPECT_EQ(MakeDir("NEW\\DEEPER"), 0);
  EXPECT_TRUE(HostHas(tmp / "c/new/deeper"));

  // The current directory and those that hold it stay.
  tazu::pc::Regs r;
  r.ah = 0x3B;
  std::string cwd = "CWD\\INNER";
  std::memcpy(tazu::pc::RealPtr(0x0B00, 0), cwd.c_str(), cwd.size() + 1);
  r.ds = 0x0B00;
  r.dx = 0;
  tazu::pc::Interrupt(0x21, r);
  ASSERT_FALSE(r.carry());

  struct Case {
    std::function<int16_t()> call;
    int16_t result;
    const char* what;
  } cases[] = {
      {[] { return MakeDir("\\NEW"); }, 5, "exists"},
      {[] { return MakeDir("\\FILE.TXT"); }, 5, "a file of that name"},
      {[] { return MakeDir("\\NODIR\\X"); }, 3, "no directory to put it in"},
      {[&] { return MakeDir(deep.c_str()); }, 0, "63 characters"},
      {[&] { return MakeDir((deep + "\\X").c_str()); }, 3, "longer than a current directory can be"},
      {[] { return RemoveDir("\\FULL"); }, 5, "not empty"},
      {[] { return RemoveDir("\\FILE.TXT"); }, 3, "a file"},
      {[] { return RemoveDir("\\CWD\\INNER"); }, 16, "the current directory"},
      {[] { return RemoveDir("\\CWD"); }, 16, "holds the current directory"},
      {[] { return RemoveDir("\\NEW"); }, 5, "holds DEEPER"},
      {[] { return RemoveDir("\\NEW\\DEEPER"); }, 0, "empty"},
      {[] { return RemoveDir("\\NEW"); }, 0, "empty now"},
      {[] { return RemoveDir("\\NEW"); }, 3, "gone"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.result) << c.what;
  EXPECT_TRUE(HostHas(tmp / "c/full/f.txt"));
  EXPECT_TRUE(HostHas(tmp / "c/cwd/inner"));
  EXPECT_FALSE(HostHas(tmp / "c/new"));
}

TEST_F(EntriesTest, AttributesRoundTrip) {
  tmp.File("c/a.txt", "a");
  tmp.Dir("c/sub");
  Boot();
  struct Case {
    const char* path;
    int16_t set;
    int16_t got;
  } cases[] = {
      {"A.TXT", FA_RDONLY, FA_RDONLY},
      {"A.TXT", FA_HIDDEN | FA_SYSTEM, FA_HIDDEN | FA_SYSTEM},
      {"A.TXT", FA_ARCH | FA_RDONLY | FA_HIDDEN | FA_SYSTEM, FA_ARCH | FA_RDONLY | FA_HIDDEN | FA_SYSTEM},
      {"A.TXT", 0, 0},
      {"SUB", FA_HIDDEN, FA_DIREC | FA_HIDDEN},
      {"SUB", 0, FA_DIREC},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SetFileMode(c.path, c.set), 0) << c.path << " " << c.set;
    int16_t mode = -1;
    ASSERT_EQ(GetFileMode(c.path, &mode), 0);
    EXPECT_EQ(mode, c.got) << c.path << " " << c.set;
    // A search sees the same bits.
    FindData rec{};
    ASSERT_EQ(FindFirst(c.path, &rec, FA_HIDDEN | FA_SYSTEM | FA_DIREC), 0);
    EXPECT_EQ(rec.Attrib, c.got);
  }
  // Read-only is the host's write permission, and DOS keeps to it.
  ASSERT_EQ(SetFileMode("A.TXT", FA_RDONLY), 0);
  struct stat st;
  stat((tmp / "c/a.txt").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0222, 0u);
  int16_t h = -1;
  EXPECT_EQ(OpenFile("A.TXT", &h, 2), 5);
  EXPECT_EQ(DeleteFile("A.TXT"), 5);
  // A renamed file keeps its bits.
  ASSERT_EQ(SetFileMode("A.TXT", FA_HIDDEN), 0);
  ASSERT_EQ(RenameFile("A.TXT", "SUB\\B.TXT"), 0);
  int16_t mode = -1;
  ASSERT_EQ(GetFileMode("SUB\\B.TXT", &mode), 0);
  EXPECT_EQ(mode, FA_HIDDEN);
}

TEST_F(EntriesTest, CreateSetsTheBitsAskedForAndAWriteSetsArchive) {
  tmp.File("c/a.txt", "a");
  Boot();
  auto mode_of = [](const char* path) {
    int16_t mode = -1;
    EXPECT_EQ(GetFileMode(path, &mode), 0) << path;
    return mode;
  };
  ASSERT_EQ(SetFileMode("A.TXT", FA_HIDDEN), 0);
  int16_t h = -1;
  ASSERT_EQ(OpenFile("A.TXT", &h, 2), 0);
  EXPECT_EQ(mode_of("A.TXT"), FA_HIDDEN) << "opening is no write";
  ASSERT_EQ(WriteFile(h, "b", 1), 0);
  EXPECT_EQ(mode_of("A.TXT"), FA_HIDDEN | FA_ARCH);
  ASSERT_EQ(CloseFile(h), 0);
  ASSERT_EQ(CreateFile("A.TXT", &h, 0), 0);
  EXPECT_EQ(mode_of("A.TXT"), FA_ARCH) << "created anew with no bits asked for";
  ASSERT_EQ(CloseFile(h), 0);
  ASSERT_EQ(CreateFile("S.TXT", &h, FA_SYSTEM | FA_HIDDEN), 0);
  ASSERT_EQ(CloseFile(h), 0);
  EXPECT_EQ(mode_of("S.TXT"), FA_SYSTEM | FA_HIDDEN | FA_ARCH);
}

TEST_F(EntriesTest, UndefinedAttributeBitsAreRefused) {
  tmp.File("c/a.txt", "a");
  Boot();
  ASSERT_EQ(SetFileMode("A.TXT", FA_ARCH), 0);
  for (int16_t mode : {int16_t(FA_LABEL), int16_t(FA_DIREC), int16_t(0x40), int16_t(0x80), int16_t(0x0100), int16_t(-1)})
    EXPECT_EQ(SetFileMode("A.TXT", mode), 5) << mode;
  int16_t mode = -1;
  ASSERT_EQ(GetFileMode("A.TXT", &mode), 0);
  EXPECT_EQ(mode, FA_ARCH);
  EXPECT_EQ(GetFileMode("NONE.TXT", &mode), 2);
  EXPECT_EQ(SetFileMode("NONE.TXT", 0), 2);
}

TEST_F(EntriesTest, FilePointerFromEachOrigin) {
  tmp.File("c/ten.bin", "0123456789");
  Boot();
  int16_t h = -1;
  ASSERT_EQ(OpenFile("TEN.BIN", &h, 2), 0);
  struct Case {
    int32_t offset;
    int16_t origin;
    int16_t result;
    int32_t position;  // after the move (unchanged when refused)
  } cases[] = {
      {4, FP_START, 0, 4},      {3, FP_CURRENT, 0, 7},   {-2, FP_CURRENT, 0, 5},
      {-3, FP_END, 0, 7},       {0, FP_END, 0, 10},      {5, FP_END, 0, 15},
      {-1, FP_START, 1, 15},    {-16, FP_CURRENT, 1, 15}, {-11, FP_END, 1, 15},
      {0, 3, 1, 15},            {0, -1, 1, 15},           {0, 256, 1, 15},
      {0x7FFFFFFF, FP_CURRENT, 1, 15},
      {0x7FFFFFFF, FP_START, 0, 0x7FFFFFFF},
      {0, FP_START, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveFilePt(h, c.offset, c.origin), c.result) << c.offset << " from " << c.origin;
    int32_t pos = -1;
    ASSERT_EQ(GetFilePt(h, &pos), 0);
    EXPECT_EQ(pos, c.position) << c.offset << " from " << c.origin;
  }
  ASSERT_EQ(MoveFilePt2Offset(h, 8), 0);
  char two[2];
  ASSERT_EQ(ReadFile(h, two, 2), 0);
  EXPECT_EQ(std::string(two, 2), "89");
  EXPECT_EQ(MoveFilePt2Offset(h, -1), 1);
  int32_t size = -1, pos = -1;
  ASSERT_EQ(MoveFilePt2Offset(h, 3), 0);
  ASSERT_EQ(GetFileSize(h, &size), 0);
  EXPECT_EQ(size, 10);
  ASSERT_EQ(GetFilePt(h, &pos), 0);
  EXPECT_EQ(pos, 3) << "GetFileSize leaves the pointer";
  ASSERT_EQ(CloseFile(h), 0);
  EXPECT_EQ(GetFileSize(h, &size), 6);
  EXPECT_EQ(GetFilePt(h, &pos), 6);
  EXPECT_EQ(MoveFilePt(h, 0, FP_START), 6);
  EXPECT_EQ(size, 10);
}

TEST_F(EntriesTest, CriticalErrorFailedIsMinusOne) {
  Boot({"--drive=A:"});  // a floppy drive without its diskette
  tazu::test::HookCritical(3);
  int16_t mode = 7;
  EXPECT_EQ(DeleteFile("A:X.TXT"), -1);
  EXPECT_EQ(MakeDir("A:NEW"), -1);
  EXPECT_EQ(GetFileMode("A:X.TXT", &mode), -1);
  EXPECT_EQ(mode, 7);
  EXPECT_EQ(Int24Failed, 0);
  EXPECT_EQ(tazu::test::g_calls, 3);
}

}  // namespace
