// The file functions: their results, the short transfers, the critical-
// error flag rules, the current directory, drives and the DOS version.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/file_size_limit.h"
#include "dos/dos_drives.h"
#include "files/critical_hook.h"
#include "files/drive_fixture.h"
#include "pc.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

using tazu::pc::Regs;

namespace {

using FilesTest = tazu::test::DriveTest;
using tazu::test::HookCritical;
using tazu::test::g_calls;

// Answers DOS 30h with another version and passes everything else on.
tazu::pc::FarPtr g_dos;
uint8_t g_major, g_minor;
void PretendDosVersion(uint8_t major, uint8_t minor) {
  g_major = major;
  g_minor = minor;
  g_dos = tazu::pc::GetVector(0x21);
  tazu::pc::SetVector(0x21, tazu::pc::RegisterRoutine([](Regs& r) {
    if (r.ah == 0x30) {
      r.al = g_major;
      r.ah = g_minor;
      return;
    }
    tazu::pc::CallFar(g_dos, r);
  }));
}

// "C:", then as many "\." as make the path at least `length` long, then tail.
std::string DottedPath(const std::string& tail, size_t length) {
  std::string p = "C:" + tail;
  while (p.size() < length) p.insert(2, "\\.");
  return p;
}

}  // namespace

TEST_F(FilesTest, ReadNearTheEndIsShort) {
  std::string data(140, 0);
  for (size_t i = 0; i < data.size(); ++i) data[i] = char('A' + i % 26);
  tmp.File("c/data.bin", data);
  Boot();
  int16_t h = -7;
  ASSERT_EQ(OpenFile("C:\\DATA.BIN", &h, 0), 0);
  char buf[100];
  ASSERT_EQ(ReadFile(h, buf, 100), 0);
  EXPECT_EQ(std::string(buf, 100), data.substr(0, 100));
  std::memset(buf, 0, sizeof buf);
  EXPECT_EQ(ReadFile(h, buf, 100), 30) << "40 bytes before the end";
  EXPECT_EQ(std::string(buf, 40), data.substr(100, 40));
  EXPECT_EQ(buf[40], 0);
  EXPECT_EQ(ReadFile(h, buf, 10), 30) << "at the end";
  EXPECT_EQ(CloseFile(h), 0);
  EXPECT_EQ(CloseFile(h), 6);
  EXPECT_EQ(ReadFile(h, buf, 10), 6);
}

TEST_F(FilesTest, LargeTransfersGoThroughWhole) {
  std::string data(60000, 0);
  for (size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7);
  Boot();
  int16_t h = -1;
  ASSERT_EQ(CreateFile("BIG.DAT", &h, 0), 0);
  EXPECT_EQ(WriteFile(h, data.data(), uint16_t(data.size())), 0);
  CloseFile(h);
  EXPECT_EQ(tmp.Read("c/big.dat"), data);
  std::string back(60000, 0);
  ASSERT_EQ(OpenFile("BIG.DAT", &h, 0), 0);
  EXPECT_EQ(ReadFile(h, back.data(), 60000), 0);
  EXPECT_EQ(back, data);
  CloseFile(h);
}

TEST_F(FilesTest, WriteToAFullDiskIsShort) {
  Boot();
  int16_t h = -1;
  ASSERT_EQ(CreateFile("FULL.DAT", &h, 0), 0);
  // The host refuses to let the file grow past 1000 bytes, as a full disk.
  tazu::test::FileSizeLimit limit(1000);
  ASSERT_TRUE(limit.ok());
  std::string data(1500, 'x');
  int16_t result = WriteFile(h, data.data(), 1500);
  limit.Lift();
  EXPECT_EQ(result, 29);
  CloseFile(h);
  EXPECT_EQ(tmp.Read("c/full.dat").size(), 1000u);
}

TEST_F(FilesTest, OpenAndCreateResults) {
  tmp.Dir("c/sub");
  Boot();
  int16_t h = 1234;
  EXPECT_EQ(OpenFile("MISSING.TXT", &h, 0), 2);
  EXPECT_EQ(h, 1234) << "the handle is left alone";
  EXPECT_EQ(OpenFile("NOWHERE\\X.TXT", &h, 0), 3);
  EXPECT_EQ(CreateFile("NOWHERE\\X.TXT", &h, 0), 3);
  EXPECT_EQ(OpenFile("SUB", &h, 0), 5);
  EXPECT_EQ(h, 1234);
  EXPECT_EQ(CreateFile("SUB\\NEW.TXT", &h, 0), 0);
  EXPECT_GE(h, 5) << "DOS's five handles come first";
  EXPECT_EQ(WriteFile(h, "abc", 3), 0);
  EXPECT_EQ(CloseFile(h), 0);
  EXPECT_EQ(tmp.Read("c/sub/new.txt"), "abc");
}

// A path longer than DOS takes is refused by every function that takes
// one, before DOS sees it: cut to fit, it would name another file.  The
// same place named in 127 characters is found.
TEST_F(FilesTest, APathLongerThanDosTakesIsRefused) {
  tmp.File("c/docs/r.txt");
  Boot();
  DirListing store{};
  ASSERT_EQ(DirListingAlloc(&store), 0);
  // OpenFile or CreateFile, closing what it opened.
  auto with_handle = [](int16_t (*fn)(const char*, int16_t*, int16_t)) {
    return [fn](const char* p) {
      int16_t h = 1234;
      int16_t r = fn(p, &h, 0);
      if (r == 0) CloseFile(h);
      else EXPECT_EQ(h, 1234) << "the handle is left alone";
      return r;
    };
  };
  auto open = with_handle(OpenFile), create = with_handle(CreateFile);
  auto find = [](const char* p) {
    FindData rec{};
    return FindFirst(p, &rec, 0);
  };
  auto get = [](const char* p) {
    int16_t r = GetFiles(p, FA_DIREC);
    EXPECT_EQ(r != 0, FileCount == 0);
    return r;
  };
  auto list = [&](const char* p) {
    std::string copy = p;
    FB3Data rec{};
    rec.Path = copy.data();
    rec.Attr = FA_DIREC;
    int16_t r = DirListingRead(&store, &rec);
    EXPECT_EQ(r != 0, store.Table[0] == nullptr);
    return r;
  };
  struct Case {
    const char* what;
    std::function<int16_t(const char*)> call;
    std::string path;
  } cases[] = {
      // Cut to 127 these once made NEWFILE.TX and NEWFIL.
      {"CreateFile", create, DottedPath("\\NEWFILE.TXT", 128)},
      {"CreateFile", create, DottedPath("\\.\\NEWFILE.TXT", 130)},
      {"OpenFile", open, DottedPath("\\DOCS\\R.TXT", 128)},
      {"FindFirst", find, DottedPath("\\DOCS\\*.*", 128)},
      {"GetFiles", get, DottedPath("\\DOCS\\*.*", 128)},
      {"the detailed listing", list, DottedPath("\\DOCS\\*.*", 128)},
      // The directory part fits, the name does not: not even the
      // directories are listed.
      {"GetFiles", get, "C:\\" + std::string(125, 'X')},
      {"the detailed listing", list, "C:\\" + std::string(125, 'X')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.path.size()));
    auto before = HostState();
    EXPECT_EQ(c.call(c.path.c_str()), 3);
    EXPECT_EQ(HostState(), before) << "nothing made";
  }
  std::string file = DottedPath("\\DOCS\\R.TXT", 127), all = DottedPath("\\DOCS\\*.*", 127);
  ASSERT_EQ(file.size(), 127u);
  ASSERT_EQ(all.size(), 127u);
  EXPECT_EQ(open(file.c_str()), 0);
  EXPECT_EQ(find(all.c_str()), 0);
  EXPECT_EQ(get(all.c_str()), 0);
  EXPECT_EQ(FileCount, 2) << "R.TXT and the parent";
  EXPECT_EQ(list(all.c_str()), 0);
  EXPECT_EQ(create(DottedPath("\\NEWFIL.TXT", 127).c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(tmp / "c/newfil.txt"));
  DirListingFree(&store);
}

TEST_F(FilesTest, SearchesAndTheirEnd) {
  tmp.File("c/one.txt", "1");
  tmp.File("c/two.txt", "22");
  Boot();
  FindData rec{};
  EXPECT_EQ(FindFirst("*.BAS", &rec, 0), 18);
  EXPECT_EQ(FindFirst("NODIR\\*.*", &rec, 0), 3);
  ASSERT_EQ(FindFirst("C:\\*.TXT", &rec, 0), 0);
  EXPECT_STREQ(rec.Name, "ONE.TXT");
  EXPECT_EQ(uint32_t{rec.Size}, 1u);
  EXPECT_EQ(int{rec.Attrib}, FA_ARCH);
  // The search state lives in the caller's record.
  FindData copy = rec;
  ASSERT_EQ(FindNext(), 0);
  EXPECT_STREQ(rec.Name, "TWO.TXT");
  EXPECT_EQ(uint32_t{rec.Size}, 2u);
  EXPECT_EQ(FindNext(), 18);
  EXPECT_EQ(FindNext(), 18);
  rec = copy;
  ASSERT_EQ(FindNext(), 0);
  EXPECT_STREQ(rec.Name, "TWO.TXT");
}

TEST_F(FilesTest, AFailedSearchDoesNotTakeOverAnEarlierOne) {
  tmp.File("c/one.txt");
  tmp.File("c/two.txt");
  Boot();
  FindData first{};
  ASSERT_EQ(FindFirst("*.TXT", &first, 0), 0);
  // A search that fails on its path leaves its own record as it was, so
  // there is nothing to go on with.
  FindData second{};
  EXPECT_EQ(FindFirst("NODIR\\*.*", &second, 0), 3);
  EXPECT_STREQ(second.Name, "");
  EXPECT_EQ(FindNext(), 18);
  EXPECT_STREQ(second.Name, "");
  EXPECT_STREQ(first.Name, "ONE.TXT");
}

TEST_F(FilesTest, CriticalErrorDuringFindFirstAnsweredCancel) {
  Boot({"--drive=A:"});
  FindData rec{};
  HookCritical(3);  // fail, as the box's CANCEL becomes on a disk
  EXPECT_EQ(FindFirst("A:\\*.*", &rec, 0), -1);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(Int24Failed, 0);
  int16_t h = 99;
  EXPECT_EQ(OpenFile("A:X.TXT", &h, 0), -1);
  EXPECT_EQ(h, 99);
  EXPECT_EQ(Int24Failed, 0);
  EXPECT_EQ(GetDiskFreeSpace(1), -1);
  EXPECT_EQ(Int24Failed, 0);
  // Retry with the diskette in: a plain result, the flag 0.
  tmp.File("disk/x.txt");
  HookCritical(1);
  tazu::pc::InsertDiskette(tmp / "disk");
  EXPECT_EQ(FindFirst("A:\\*.*", &rec, 0), 0);
  EXPECT_STREQ(rec.Name, "X.TXT");
  EXPECT_EQ(g_calls, 0);
}

TEST_F(FilesTest, PrinterNotReadyIgnoredIsMinusOne) {
  Boot({"--printer=offline"});
  HookCritical(0);  // ignore: DOS reports success
  EXPECT_EQ(WriteFile(4, "ORDER FORM\r\n", 12), -1);
  EXPECT_EQ(Int24Failed, 0);
  HookCritical(3);  // fail: the DOS code, the flag left as it is
  EXPECT_EQ(WriteFile(4, "ORDER FORM\r\n", 12), 83);
  EXPECT_EQ(Int24Failed, 1);
}

TEST_F(FilesTest, PrinterOutputReachesTheSpoolFile) {
  Boot({"--printer=" + (tmp / "prn.txt")});
  EXPECT_EQ(WriteFile(4, "Name: A. User\r\n", 15), 0);
  EXPECT_EQ(tmp.Read("prn.txt"), "Name: A. User\r\n");
}

TEST_F(FilesTest, CurrentDirectoryOfTheDefaultDrive) {
  tmp.Dir("c/util/doc");
  Boot();
  char buf[70];
  EXPECT_EQ(GetDefaultDrive(), 2);
  ASSERT_EQ(GetCurrentDir(buf), 0);
  EXPECT_STREQ(buf, "C:\\");
  Regs r;
  r.ah = 0x3B;
  std::strcpy(reinterpret_cast<char*>(tazu::pc::RealPtr(0x0B00, 0)), "\\UTIL");
  r.ds = 0x0B00;
  tazu::pc::Interrupt(0x21, r);
  ASSERT_EQ(GetCurrentDir(buf), 0);
  EXPECT_STREQ(buf, "C:\\UTIL");
  std::strcpy(reinterpret_cast<char*>(tazu::pc::RealPtr(0x0B00, 0)), "DOC");
  r = Regs();
  r.ah = 0x3B;
  r.ds = 0x0B00;
  tazu::pc::Interrupt(0x21, r);
  ASSERT_EQ(GetCurrentDir(buf), 0);
  EXPECT_STREQ(buf, "C:\\UTIL\\DOC");
}

TEST_F(FilesTest, FreeSpaceOfDrives) {
  Boot();
  EXPECT_GT(GetDiskFreeSpace(0), 0);
  EXPECT_EQ(GetDiskFreeSpace(3), GetDiskFreeSpace(0));
  EXPECT_EQ(GetDiskFreeSpace(17), -2);
  EXPECT_EQ(GetDiskFreeSpace(27), -2);
}

TEST_F(FilesTest, SelectLogicalDriveSwitchesTheLetter) {
  Boot();
  auto active = [] {
    Regs r;
    r.ax = 0x440E;
    r.bl = 1;
    tazu::pc::Interrupt(0x21, r);
    return r.al;
  };
  EXPECT_EQ(active(), 1);
  EXPECT_EQ(SelectLogicalDrive(2), 0);
  EXPECT_EQ(active(), 2);
  EXPECT_EQ(SelectLogicalDrive(2), 0);
  EXPECT_EQ(SelectLogicalDrive(3), 0) << "C: has one letter";
  EXPECT_EQ(SelectLogicalDrive(9), -1);
  EXPECT_EQ(active(), 2);
}

TEST_F(FilesTest, SelectLogicalDriveNeedsDos32) {
  Boot();
  PretendDosVersion(3, 10);  // DOS 3.1
  EXPECT_EQ(SelectLogicalDrive(2), -1);
  Regs r;
  r.ax = 0x440E;
  r.bl = 1;
  tazu::pc::Interrupt(0x21, r);
  EXPECT_EQ(r.al, 1) << "nothing changed";
  g_minor = 20;
  EXPECT_EQ(SelectLogicalDrive(2), 0);
}

TEST_F(FilesTest, FreeMemoryIsTheLargestBlock) {
  Boot();
  uint32_t free = GetFreeMem();
  EXPECT_GT(free, 256u * 1024);
  EXPECT_LT(free, 640u * 1024);
  EXPECT_EQ(free % 16, 0u);
  Regs r;
  r.ah = 0x48;
  r.bx = 0x1000;  // take 64 KB
  tazu::pc::Interrupt(0x21, r);
  ASSERT_FALSE(r.carry());
  EXPECT_EQ(GetFreeMem(), free - 0x10000 - 16) << "the block and its control block";
}
