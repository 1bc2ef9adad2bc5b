// DOS's own rules as a program meets them through the library: device
// names, the names a path may end in, the volume label in searches,
// aliases that keep naming the same file, and searches that go on where
// they were while the loop deletes or renames what it found.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "files/critical_hook.h"
#include "files/drive_fixture.h"
#include "support/file_size_limit.h"
#include "support/unprivileged.h"
#include "tazu.h"

namespace {

using DosRulesTest = tazu::test::DriveTest;

constexpr int16_t kDevice = 0x40;

// Every name a search finds, in order.
std::vector<std::string> Found(const char* pattern, int16_t attr) {
  std::vector<std::string> names;
  FindData rec{};
  for (int16_t r = FindFirst(pattern, &rec, attr); r == 0; r = FindNext()) names.push_back(rec.Name);
  return names;
}

TEST_F(DosRulesTest, DeviceNamesAreDevicesInEveryDirectoryWithAnyExtension) {
  // Host entries of those names are there, and must stay as they are.
  const char* host[] = {"c/con", "c/prn", "c/aux.txt", "c/nul", "c/com1", "c/com4.dat",
                        "c/lpt1", "c/lpt3", "c/sub/lpt2", "c/sub/com3.x"};
  for (const char* f : host) tmp.File(f, f);
  tmp.Dir("c/prn.dir");
  tmp.File("c/plain.txt", "plain");
  Boot({"--printer=offline"});
  auto before = HostState();
  const char* devices[] = {"CON", "PRN", "AUX.TXT", "NUL", "COM1", "COM2", "COM4.DAT", "LPT1", "LPT3",
                           "C:\\SUB\\LPT2", "SUB\\COM3.X", "prn.dir", "Nul.Any"};
  for (const char* d : devices) {
    SCOPED_TRACE(d);
    EXPECT_EQ(DeleteFile(d), 5);
    EXPECT_EQ(RenameFile(d, "MOVED.TXT"), 5);
    EXPECT_EQ(RenameFile("PLAIN.TXT", d), 5) << "the new name exists";
    EXPECT_EQ(MakeDir(d), 5);
    EXPECT_EQ(RemoveDir(d), 3);
    EXPECT_EQ(SetFileMode(d, FA_RDONLY), 5);
    int16_t mode = -1;
    EXPECT_EQ(GetFileMode(d, &mode), 0);
    EXPECT_EQ(mode, kDevice);
    FindData rec{};
    ASSERT_EQ(FindFirst(d, &rec, FA_DIREC), 0);
    EXPECT_EQ(rec.Attrib, kDevice);
    uint32_t size = rec.Size;  // packed: read before it is compared
    EXPECT_EQ(size, 0u);
  }
  // A write that fails on a device deletes nothing: the printer is off line.
  tazu::test::HookCritical(3);
  EXPECT_NE(Buf2Disk("C:\\PRN", "order", 5), 0);
  int16_t h = -1;
  ASSERT_EQ(CreateFile("SUB\\LPT2.TXT", &h, 0), 0) << "a device opens";
  EXPECT_EQ(WriteFile(h, "x", 1), 0);
  EXPECT_EQ(CloseFile(h), 0);
  EXPECT_EQ(HostState(), before);
  // The host's files of those names are reached by their aliases.
  std::vector<std::string> names = Found("*.*", FA_DIREC);
  EXPECT_EQ(std::count(names.begin(), names.end(), "PRN~1"), 1) << ::testing::PrintToString(names);
  EXPECT_EQ(std::count(names.begin(), names.end(), "CON"), 0);
  char got[8] = {};
  uint16_t length = 0;
  EXPECT_EQ(File2Buf("PRN~1", got, sizeof got, &length), 0);
  EXPECT_EQ(std::string(got, length), "c/prn");
}

TEST_F(DosRulesTest, AFailedWholeFileWriteRemovesOnlyAFileItMade) {
  tmp.File("c/old.txt", "old");
  Boot();
  std::vector<char> big(1000, 'x');
  // Files may not grow past 100 bytes: the writes come up short.
  tazu::test::FileSizeLimit limit(100);
  ASSERT_TRUE(limit.ok());
  int16_t made = Buf2Disk("NEW.TXT", big.data(), uint16_t(big.size()));
  int16_t kept = Buf2Disk("OLD.TXT", big.data(), uint16_t(big.size()));
  limit.Lift();
  EXPECT_EQ(made, 29);
  EXPECT_EQ(kept, 29);
  struct stat st;
  EXPECT_NE(lstat((tmp / "c/new.txt").c_str(), &st), 0) << "the file it made is gone";
  EXPECT_EQ(lstat((tmp / "c/old.txt").c_str(), &st), 0) << "the file that was there stays";
}

TEST_F(DosRulesTest, TheNamesAPathMayEndIn) {
  tmp.File("c/find/a.txt");
  tmp.Dir("c/find/dir1");
  Boot();
  auto before = HostState();
  int16_t mode = -1;
  FindData rec{};
  struct Case {
    const char* what;
    std::function<int16_t()> call;
    int16_t result;
  } cases[] = {
      {"attributes of FIND\\.", [&] { return GetFileMode("FIND\\.", &mode); }, 3},
      {"attributes of FIND\\DIR1\\..", [&] { return GetFileMode("FIND\\DIR1\\..", &mode); }, 3},
      {"attributes of .", [&] { return GetFileMode(".", &mode); }, 3},
      {"attributes of ..", [&] { return GetFileMode("..", &mode); }, 3},
      {"search for FIND\\.", [&] { return FindFirst("FIND\\.", &rec, FA_DIREC); }, 18},
      {"search for FIND\\DIR1\\..", [&] { return FindFirst("FIND\\DIR1\\..", &rec, FA_DIREC); }, 18},
      {"delete FIND\\.", [] { return DeleteFile("FIND\\."); }, 3},
      {"remove FIND\\DIR1\\..", [] { return RemoveDir("FIND\\DIR1\\.."); }, 3},
      {"make FIND\\DIR1\\.", [] { return MakeDir("FIND\\DIR1\\."); }, 3},
      {"inside a path", [&] { return GetFileMode("FIND\\.\\DIR1\\..\\A.TXT", &mode); }, 0},
      {"a search inside a path", [&] { return FindFirst("FIND\\DIR1\\..\\*.TXT", &rec, 0); }, 0},
      {"make A|B", [] { return MakeDir("A|B"); }, 3},
      {"make BA*D", [] { return MakeDir("BA*D"); }, 3},
      {"make BA?D", [] { return MakeDir("FIND\\BA?D"); }, 3},
      {"create BAD|N.TXT", [] {
         int16_t h = -1;
         return CreateFile("BAD|N.TXT", &h, 0);
       }, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.result) << c.what;
  EXPECT_EQ(std::string(rec.Name), "A.TXT");
  EXPECT_EQ(HostState(), before) << "nothing made";
}

TEST_F(DosRulesTest, TheVolumeLabelAloneOnlyForASearchOfLabelsAlone) {
  tmp.File("c/a.txt");
  tmp.File("c/.hid");
  tmp.Dir("c/d");
  Boot({"--label=C:HARDDISK"});
  struct Case {
    int16_t attr;
    std::vector<std::string> names;
  } cases[] = {
      {0x08, {"HARDDISK"}},
      {0x3F, {"HARDDISK", "HID~1", "A.TXT", "D"}},
      {0x18, {"HARDDISK", "A.TXT", "D"}},
      {0x0E, {"HARDDISK", "HID~1", "A.TXT"}},
      {0x1E, {"HARDDISK", "HID~1", "A.TXT", "D"}},
      {0x16, {"HID~1", "A.TXT", "D"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found("*.*", c.attr), c.names) << c.attr;
  EXPECT_EQ(Found("D\\*.*", 0x3F), (std::vector<std::string>{".", ".."})) << "labels live in the root";
  FindData rec{};
  ASSERT_EQ(FindFirst("*.*", &rec, 0x3F), 0);
  EXPECT_EQ(rec.Attrib, FA_LABEL);
}

TEST_F(DosRulesTest, AnAliasKeepsNamingItsFileWhileOthersComeAndGo) {
  tmp.File("c/long name one.txt", "one");
  tmp.File("c/long name two.txt", "two");
  tmp.File("c/long name three.txt", "three");
  Boot();
  // Sorted, "long name one" < "long name three" < "long name two".
  ASSERT_EQ(Found("*.*", 0), (std::vector<std::string>{"LONGNA~1.TXT", "LONGNA~2.TXT", "LONGNA~3.TXT"}));
  EXPECT_EQ(DeleteFile("LONGNA~1.TXT"), 0);
  EXPECT_EQ(DeleteFile("LONGNA~2.TXT"), 0);
  EXPECT_EQ(tmp.Read("c/long name two.txt"), "two") << "~3 still names the third";
  EXPECT_EQ(Found("*.*", 0), std::vector<std::string>{"LONGNA~3.TXT"});
  // A new entry takes a number nobody holds.
  tmp.File("c/long name four.txt", "four");
  EXPECT_EQ(Found("*.*", 0), (std::vector<std::string>{"LONGNA~3.TXT", "LONGNA~1.TXT"}));
  char got[8] = {};
  uint16_t length = 0;
  ASSERT_EQ(File2Buf("LONGNA~3.TXT", got, sizeof got, &length), 0);
  EXPECT_EQ(std::string(got, length), "two");
}

TEST_F(DosRulesTest, ASearchGoesOnWhereItWasWhateverTheLoopDoes) {
  for (char c = 'A'; c <= 'J'; ++c) tmp.File(std::string("c/") + char(c + 32) + ".tmp");
  for (char c = 'A'; c <= 'J'; ++c) tmp.File(std::string("c/") + char(c + 32) + ".bak", std::string(1, c));
  Boot();
  // Deleting every match as it is found.
  std::vector<std::string> deleted;
  FindData rec{};
  for (int16_t r = FindFirst("*.TMP", &rec, 0); r == 0; r = FindNext()) {
    deleted.push_back(rec.Name);
    EXPECT_EQ(DeleteFile(rec.Name), 0) << rec.Name;
  }
  EXPECT_EQ(deleted.size(), 10u) << ::testing::PrintToString(deleted);
  EXPECT_TRUE(Found("*.TMP", 0).empty());
  // Renaming every match into a name the pattern matches too: each is
  // renamed once, and none of the new names comes up.
  std::vector<std::string> renamed;
  for (int16_t r = FindFirst("*.BAK", &rec, 0); r == 0; r = FindNext()) {
    renamed.push_back(rec.Name);
    std::string to = "Z" + std::string(rec.Name);
    EXPECT_EQ(RenameFile(rec.Name, to.c_str()), 0) << rec.Name;
  }
  EXPECT_EQ(renamed, (std::vector<std::string>{"A.BAK", "B.BAK", "C.BAK", "D.BAK", "E.BAK", "F.BAK", "G.BAK",
                                               "H.BAK", "I.BAK", "J.BAK"}));
  EXPECT_EQ(tmp.Read("c/zc.bak"), "C");
  // A file the loop makes is not found by the search it was made in.
  std::vector<std::string> seen;
  int16_t h = -1;
  for (int16_t r = FindFirst("*.BAK", &rec, 0); r == 0; r = FindNext()) {
    seen.push_back(rec.Name);
    if (seen.size() == 1) {
      ASSERT_EQ(CreateFile("ZZZZ.BAK", &h, 0), 0);
      CloseFile(h);
    }
  }
  EXPECT_EQ(seen.size(), 10u) << ::testing::PrintToString(seen);
  EXPECT_EQ(Found("ZZZZ.BAK", 0).size(), 1u) << "a new search finds it";
}

TEST_F(DosRulesTest, AttributesOfALinkNeverReachItsTarget) {
  tmp.File("c/target.txt", "t");
  tmp.Link("c/link.txt", "target.txt");
  Boot();
  struct stat before, after;
  stat((tmp / "c/target.txt").c_str(), &before);
  EXPECT_EQ(SetFileMode("LINK.TXT", FA_RDONLY | FA_HIDDEN), 0);
  int16_t mode = -1;
  ASSERT_EQ(GetFileMode("LINK.TXT", &mode), 0);
  EXPECT_EQ(mode, FA_RDONLY | FA_HIDDEN) << "the link's own";
  ASSERT_EQ(GetFileMode("TARGET.TXT", &mode), 0);
  EXPECT_EQ(mode, FA_ARCH) << "the target's unchanged";
  stat((tmp / "c/target.txt").c_str(), &after);
  EXPECT_EQ(after.st_mode, before.st_mode);
  int16_t h = -1;
  EXPECT_EQ(OpenFile("LINK.TXT", &h, 2), 5) << "read-only as DOS sees it";
  EXPECT_EQ(OpenFile("TARGET.TXT", &h, 2), 0);
  CloseFile(h);
}

// A file its owner may not read still takes the read-only bit (its write
// permission), by name when it cannot be opened.
TEST_F(DosRulesTest, ReadOnlyOnAFileThatCannotBeRead) {
  tmp.Dir("c");
  chmod(tmp.path().c_str(), 0755);
  chmod((tmp / "c").c_str(), 0777);
  std::string file = tmp / "c/w.txt";
  tazu::test::ChildResult r = tazu::test::AsUnprivileged([&] {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0200);
    if (fd < 0) return 2;
    close(fd);
    Boot();
    int16_t set = SetFileMode("W.TXT", FA_RDONLY);
    struct stat st;
    stat(file.c_str(), &st);
    int16_t cleared = SetFileMode("W.TXT", 0);
    struct stat again;
    stat(file.c_str(), &again);
    std::fprintf(stderr, "set %d mode %o, cleared %d mode %o\n", set, unsigned(st.st_mode & 0777), cleared,
                 unsigned(again.st_mode & 0777));
    return set == 0 && (st.st_mode & 0777) == 0 && cleared == 0 && (again.st_mode & 0777) == 0200 ? 0 : 1;
  });
  if (r.code == 77) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
