// DOS on the virtual PC: drives on host directories, the 8.3 view, the
// confinement of paths, handles, searches, critical errors, the logical
// drive map, the printer and the console.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <csignal>
#include <ctime>

#include "dos/dos.h"
#include "dos/dos_drives.h"
#include "dos_test_util.h"
#include "machine.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "tazupc.h"

using namespace tazu::test;
using tazu::pc::Regs;

namespace {

struct DosTest : ::testing::Test {
  TempDir tmp;
  std::unique_ptr<tazu::HeadlessMachine> pc;
  void Boot(std::vector<std::string> opts) { pc = std::make_unique<tazu::HeadlessMachine>(opts); }
  void BootOnDrive(std::vector<std::string> more = {}) {
    tmp.Dir("c");
    more.insert(more.begin(), "--drive=C:" + (tmp / "c"));
    Boot(more);
  }
};

// An INT 24h routine that records what DOS passed and answers as told.
struct CriticalLog {
  int calls = 0;
  uint8_t code = 0, ah = 0, al = 0;
  uint8_t answer = 3;
  std::function<void()> before_answer;
};
CriticalLog g_crit;

void HookCritical(uint8_t answer) {
  g_crit = CriticalLog();
  g_crit.answer = answer;
  tazu::pc::SetVector(0x24, tazu::pc::RegisterRoutine([](Regs& r) {
    ++g_crit.calls;
    g_crit.code = uint8_t(r.di);
    g_crit.ah = r.ah;
    g_crit.al = r.al;
    if (g_crit.before_answer) g_crit.before_answer();
    r.al = g_crit.answer;
  }));
}

}  // namespace

TEST_F(DosTest, HostNamesShowAsEightThreeWithStableAliases) {
  tmp.File("c/readme.txt", "x");
  tmp.File("c/LongFileName.txt");
  tmp.File("c/longfilething.txt");
  tmp.File("c/.profile");
  tmp.File("c/locked.dat");
  chmod((tmp / "c/locked.dat").c_str(), 0444);
  tmp.Dir("c/Sub");
  BootOnDrive();
  // In the host's order of names (upper case first).
  EXPECT_EQ(Search("*.*", 0), (std::vector<std::string>{"LONGFI~1.TXT", "LOCKED.DAT", "LONGFI~2.TXT", "README.TXT"}));
  EXPECT_EQ(Search("*.*", 0x16),
            (std::vector<std::string>{"PROFIL~1", "LONGFI~1.TXT", "SUB", "LOCKED.DAT", "LONGFI~2.TXT", "README.TXT"}));
  Search("PROFIL~1", 0x02);
  EXPECT_EQ(DtaAttr(), 0x02 | 0x20);
  Search("LOCKED.DAT", 0);
  EXPECT_EQ(DtaAttr(), 0x01 | 0x20);
  Search("SUB", 0x10);
  EXPECT_EQ(DtaAttr(), 0x10);
  // An alias opens the file it stands for, and stays the same in a new run.
  Regs r = PathCall(0x3D, "C:\\LONGFI~2.TXT");
  ASSERT_FALSE(r.carry());
  Dos([&] { Regs c = Ah(0x3E); c.bx = r.ax; return c; }());
  pc.reset();
  BootOnDrive();
  EXPECT_EQ(Search("LONG*.*", 0), (std::vector<std::string>{"LONGFI~1.TXT", "LONGFI~2.TXT"}));
  // A long name given in full is cut to 8.3 as DOS cut it, so it does not
  // reach the long file.
  EXPECT_EQ(PathCall(0x3D, "LongFileName.txt").ax, 2);
}

TEST_F(DosTest, PathsNeverLeaveTheDrive) {
  tmp.File("outside/secret.txt", "secret");
  tmp.File("c/sub/inner.txt", "inner");
  tmp.Link("c/link", "../outside");
  tmp.Link("c/flink", "../outside/secret.txt");
  tmp.Link("c/inlink", "sub");
  tmp.Link("c/dang", "../outside/new.txt");
  BootOnDrive();
  const char* escapes[] = {"C:\\..\\OUTSIDE\\SECRET.TXT", "..\\..\\..\\..\\etc\\passwd", "LINK\\SECRET.TXT",
                           "C:FLINK", "SUB\\..\\..\\OUTSIDE\\SECRET.TXT", "/../outside/secret.txt"};
  for (const char* p : escapes) EXPECT_TRUE(PathCall(0x3D, p).carry()) << p;
  EXPECT_EQ(Search("*.*", 0x16), (std::vector<std::string>{"INLINK", "SUB"})) << "links outside are not shown";
  EXPECT_TRUE(PathCall(0x4E, "LINK\\*.*", 0, 0x16).carry());
  EXPECT_TRUE(PathCall(0x3B, "LINK").carry());
  // ".." at the root is the root.
  ASSERT_FALSE(PathCall(0x3B, "..\\..\\SUB").carry());
  EXPECT_FALSE(PathCall(0x3D, "..\\..\\..\\SUB\\INNER.TXT").carry());
  EXPECT_FALSE(PathCall(0x3D, "\\INLINK\\INNER.TXT").carry()) << "a link inside the drive is followed";
  // Creating through ".." or over a link that leads out stays inside.
  EXPECT_FALSE(PathCall(0x3C, "..\\..\\EVIL.TXT").carry());
  EXPECT_TRUE(std::filesystem::exists(tmp / "c/evil.txt"));
  PathCall(0x3C, "C:\\DANG");
  EXPECT_FALSE(std::filesystem::exists(tmp / "outside/new.txt"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "evil.txt"));
}

TEST_F(DosTest, HandlesAccessModesAndTheirErrors) {
  tmp.File("c/data.txt", "0123456789");
  tmp.File("c/ro.txt", "r");
  chmod((tmp / "c/ro.txt").c_str(), 0444);
  tmp.Dir("c/dir");
  BootOnDrive();
  EXPECT_EQ(PathCall(0x3D, "MISSING.TXT").ax, 2);
  EXPECT_EQ(PathCall(0x3D, "NODIR\\DATA.TXT").ax, 3);
  EXPECT_EQ(PathCall(0x3D, "Q:\\DATA.TXT").ax, 3);
  EXPECT_EQ(PathCall(0x3D, "DATA.TXT", 3).ax, 12);
  EXPECT_EQ(PathCall(0x3D, "DIR").ax, 5);
  EXPECT_EQ(PathCall(0x3D, "RO.TXT", 2).ax, 5);
  EXPECT_EQ(PathCall(0x3C, "RO.TXT").ax, 5);
  Regs ro = PathCall(0x3D, "RO.TXT", 0);
  EXPECT_FALSE(ro.carry());

  Regs r = PathCall(0x3D, "DATA.TXT", 0);
  ASSERT_FALSE(r.carry());
  uint16_t h = r.ax;
  EXPECT_EQ(Transfer(0x40, h, 3).ax, 5) << "written on a read-only handle";
  Regs seek = Ah(0x42, 2);
  seek.bx = h;
  seek.dx = uint16_t(-4);
  seek.cx = 0xFFFF;
  seek = Dos(seek);
  EXPECT_EQ(seek.ax, 6);
  r = Transfer(0x3F, h, 100);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(r.ax, 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(tazu::pc::RealPtr(kBufSeg, kDataOff)), 4), "6789");
  Regs close = Ah(0x3E);
  close.bx = h;
  EXPECT_FALSE(Dos(close).carry());
  EXPECT_EQ(Dos(close).ax, 6) << "closed twice";
  close.bx = ro.ax;
  Dos(close);

  // Twenty handles, five of them DOS's own.
  int opened = 0;
  while (!PathCall(0x3D, "DATA.TXT").carry()) ++opened;
  EXPECT_EQ(opened, 15);
  EXPECT_EQ(PathCall(0x3D, "DATA.TXT").ax, 4);
  EXPECT_EQ(PathCall(0x3C, "NEW.TXT").ax, 4);
}

TEST_F(DosTest, CreateWritesAndTruncates) {
  BootOnDrive();
  Regs r = PathCall(0x3C, "C:\\Out.Txt");
  ASSERT_FALSE(r.carry());
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), "hello", 5);
  EXPECT_EQ(Transfer(0x40, r.ax, 5).ax, 5);
  Regs close = Ah(0x3E);
  close.bx = r.ax;
  Dos(close);
  EXPECT_EQ(tmp.Read("c/out.txt"), "hello") << "a new file gets its DOS name in lower case";
  r = PathCall(0x3C, "OUT.TXT");
  close.bx = r.ax;
  Dos(close);
  EXPECT_EQ(tmp.Read("c/out.txt"), "");
}

TEST_F(DosTest, FindRecordHoldsDateTimeSizeAndName) {
  tmp.File("c/dated.txt", std::string(70000, 'x'));
  struct tm tm {};
  tm.tm_year = 1991 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 15;
  tm.tm_hour = 13;
  tm.tm_min = 45;
  tm.tm_sec = 31;
  tm.tm_isdst = -1;
  struct utimbuf times = {mktime(&tm), mktime(&tm)};
  utime((tmp / "c/dated.txt").c_str(), &times);
  BootOnDrive();
  ASSERT_EQ(Search("*.TXT", 0), std::vector<std::string>{"DATED.TXT"});
  EXPECT_EQ(tazu::pc::Peek16(kBufSeg, kDtaOff + 22), (13 << 11) | (45 << 5) | 15);
  EXPECT_EQ(tazu::pc::Peek16(kBufSeg, kDtaOff + 24), (11 << 9) | (3 << 5) | 15);
  EXPECT_EQ(tazu::pc::Peek16(kBufSeg, kDtaOff + 26) | tazu::pc::Peek16(kBufSeg, kDtaOff + 28) << 16, 70000);
}

TEST_F(DosTest, SearchesFollowTheAttributeRules) {
  tmp.File("c/a.txt");
  tmp.File("c/.hid");
  tmp.Dir("c/d");
  tmp.File("c/d/in.txt");
  BootOnDrive({"--label=C:HARDDISK123"});
  uint16_t last = 0;
  EXPECT_EQ(Search("*.*", 0, &last), std::vector<std::string>{"A.TXT"});
  EXPECT_EQ(last, 18);
  EXPECT_EQ(Search("*.*", 0x10), (std::vector<std::string>{"A.TXT", "D"}));
  EXPECT_EQ(Search("D\\*.*", 0x10), (std::vector<std::string>{".", "..", "IN.TXT"}));
  EXPECT_EQ(Search("*.*", 0x08), std::vector<std::string>{"HARDDISK.123"}) << "the label alone";
  EXPECT_EQ(DtaAttr(), 0x08);
  EXPECT_TRUE(Search("D\\*.*", 0x08).empty()) << "labels live in the root";
  EXPECT_TRUE(Search("*.XYZ", 0, &last).empty());
  EXPECT_EQ(last, 18);
  EXPECT_TRUE(Search("NODIR\\*.*", 0, &last).empty());
  EXPECT_EQ(last, 3);
  EXPECT_EQ(Dos(Ah(0x4F)).ax, 18) << "find next after the last";
}

TEST_F(DosTest, CurrentDirectoryAndDefaultDrive) {
  tmp.Dir("c/util/doc");
  tmp.Dir("d");
  BootOnDrive({"--drive=D:" + (tmp / "d")});
  EXPECT_EQ(Dos(Ah(0x19)).al, 2);
  auto cwd = [](uint8_t dl) {
    Regs r = Ah(0x47);
    r.dl = dl;
    r.ds = kBufSeg;
    r.si = kDataOff;
    r = Dos(r);
    return r.carry() ? "error " + std::to_string(r.ax)
                     : std::string(reinterpret_cast<char*>(tazu::pc::RealPtr(kBufSeg, kDataOff)));
  };
  EXPECT_EQ(cwd(0), "");
  ASSERT_FALSE(PathCall(0x3B, "\\UTIL\\DOC").carry());
  EXPECT_EQ(cwd(0), "UTIL\\DOC");
  ASSERT_FALSE(PathCall(0x3B, "..").carry());
  EXPECT_EQ(cwd(3), "UTIL");
  EXPECT_EQ(cwd(4), "");
  EXPECT_EQ(cwd(9), "error 15");
  Regs sel = Ah(0x0E);
  sel.dl = 3;
  EXPECT_GE(Dos(sel).al, 5);
  EXPECT_EQ(Dos(Ah(0x19)).al, 3);
  sel.dl = 20;  // no such drive: the default stays
  Dos(sel);
  EXPECT_EQ(Dos(Ah(0x19)).al, 3);
}

TEST_F(DosTest, FreeSpaceLooksLikeADosDisk) {
  BootOnDrive();
  Regs r = Ah(0x36);
  r.dl = 3;
  r = Dos(r);
  EXPECT_NE(r.ax, 0xFFFF);
  EXPECT_EQ(r.cx, 512);
  EXPECT_LE(r.bx, r.dx);
  EXPECT_EQ(r.ax & (r.ax - 1), 0) << "a power of two sectors a cluster";
  r = Ah(0x36);
  r.dl = 12;
  EXPECT_EQ(Dos(r).ax, 0xFFFF);
}

TEST_F(DosTest, EmptyFloppyRaisesDriveNotReady) {
  tmp.File("disk/file.txt", "on the diskette");
  BootOnDrive({"--drive=A:"});
  HookCritical(3);
  Regs r = PathCall(0x4E, "A:\\*.*", 0, 0);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 83) << "failed";
  EXPECT_EQ(g_crit.calls, 1);
  EXPECT_EQ(g_crit.code, 2);
  EXPECT_EQ(g_crit.al, 0);
  EXPECT_EQ(g_crit.ah & 0x80, 0) << "a disk";
  EXPECT_EQ(g_crit.ah & 0x18, 0x18) << "fail and retry allowed";

  // Ignore is not allowed there: DOS fails the call instead.
  HookCritical(0);
  EXPECT_EQ(PathCall(0x3D, "A:FILE.TXT").ax, 83);

  // Retry after the diskette went in.
  HookCritical(1);
  g_crit.before_answer = [&] { tazu::pc::InsertDiskette(tmp / "disk"); };
  EXPECT_EQ(Search("A:\\*.*", 0), std::vector<std::string>{"FILE.TXT"});
  EXPECT_EQ(g_crit.calls, 1);

  // Terminate ends the program.
  tazu::pc::EjectDiskette();
  HookCritical(2);
  EXPECT_THROW(PathCall(0x3D, "A:FILE.TXT"), tazu::pc::ProgramEnd);
}

TEST_F(DosTest, DefaultCriticalPromptAsksAbortRetryFail) {
  BootOnDrive({"--drive=A:"});
  pc->KeyAfter(10, 0x2166);  // f
  Regs r = PathCall(0x4E, "A:*.*", 0, 0);
  EXPECT_EQ(r.ax, 83);
  EXPECT_NE(pc->Screen().find("Not ready reading drive A"), std::string::npos) << pc->Screen();
  EXPECT_NE(pc->Screen().find("Abort, Retry, Fail?F"), std::string::npos) << pc->Screen();
}

TEST_F(DosTest, OneFloppyDriveAnswersToTwoLetters) {
  tmp.File("disk/x.txt");
  BootOnDrive({"--drive=A:" + (tmp / "disk")});
  auto map = [](uint8_t sub, uint8_t bl) {
    Regs r = Ah(0x44, sub);
    r.bl = bl;
    return Dos(r);
  };
  EXPECT_EQ(map(0x0E, 1).al, 1);
  EXPECT_EQ(map(0x0E, 2).al, 1) << "A: is the active letter";
  EXPECT_EQ(map(0x0E, 3).al, 0) << "C: has one letter";
  EXPECT_EQ(map(0x0E, 9).ax, 15);
  // Using B: while A: is active asks for the diskette and waits for a key.
  pc->KeyAfter(10, 0x1C0D);
  EXPECT_EQ(Search("B:*.*", 0), std::vector<std::string>{"X.TXT"});
  EXPECT_NE(pc->Screen().find("Insert diskette for drive B: and press any key when ready"), std::string::npos);
  EXPECT_EQ(map(0x0E, 1).al, 2);
  EXPECT_EQ(map(0x0F, 1).al, 1);
  EXPECT_EQ(Search("A:*.*", 0), std::vector<std::string>{"X.TXT"}) << "no question after 0Fh";
}

TEST_F(DosTest, PrinterAppendsEveryWrite) {
  tmp.File("spool.txt", "before\n");
  BootOnDrive({"--printer=" + (tmp / "spool.txt")});
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), "ORDER\r\n", 7);
  Regs r = Transfer(0x40, 4, 7);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(r.ax, 7);
  EXPECT_EQ(tmp.Read("spool.txt"), "before\nORDER\r\n") << "there before the program ends";
  Transfer(0x40, 4, 5);
  EXPECT_EQ(tmp.Read("spool.txt"), "before\nORDER\r\nORDER");
}

TEST_F(DosTest, PrinterSpoolRemovedWhileRunningIsMadeAnew) {
  BootOnDrive({"--printer=" + (tmp / "spool.txt")});
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), "FIRST\r\n", 7);
  Transfer(0x40, 4, 7);
  // The user takes the first print away, then prints again.
  std::filesystem::rename(tmp / "spool.txt", tmp / "kept.txt");
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), "AGAIN\r\n", 7);
  EXPECT_EQ(Transfer(0x40, 4, 7).ax, 7);
  EXPECT_EQ(tmp.Read("kept.txt"), "FIRST\r\n");
  EXPECT_EQ(tmp.Read("spool.txt"), "AGAIN\r\n");
  std::filesystem::remove(tmp / "spool.txt");
  Transfer(0x40, 4, 7);
  EXPECT_EQ(tmp.Read("spool.txt"), "AGAIN\r\n") << "not into a file nobody can see";
}

TEST_F(DosTest, PrinterRetriedAfterAFullDiskPrintsEveryByteOnce) {
  BootOnDrive({"--printer=" + (tmp / "spool.txt")});
  std::string data(1500, 0);
  for (size_t i = 0; i < data.size(); ++i) data[i] = char('A' + i % 26);
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), data.data(), data.size());
  // The spool file's disk fills up after 1000 bytes; the user makes room
  // and answers Retry.
  tazu::test::FileSizeLimit limit(1000);
  ASSERT_TRUE(limit.ok());
  HookCritical(1);
  g_crit.before_answer = [&limit] { limit.Lift(); };
  Regs r = Transfer(0x40, 4, uint16_t(data.size()));
  limit.Lift();
  EXPECT_EQ(g_crit.calls, 1);
  EXPECT_EQ(g_crit.code, 10);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(r.ax, data.size());
  std::string spooled = tmp.Read("spool.txt");
  EXPECT_EQ(spooled.size(), data.size()) << "nothing lost, nothing printed twice";
  EXPECT_TRUE(spooled == data);
}

// A spool that has become a FIFO cannot be printed to soon: with nobody
// reading it, or with a reader that has stopped reading, the printer is
// not ready, at once; Retry after the reader has caught up goes on where
// the print stopped.  (An alarm ends the test if a print waits instead.)
TEST_F(DosTest, PrinterThatCannotBeWrittenSoonIsNotReady) {
  BootOnDrive({"--printer=" + (tmp / "spool.txt")});
  std::string spool = tmp / "spool.txt";
  ASSERT_EQ(mkfifo(spool.c_str(), 0644), 0);
  alarm(20);
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), "ORDER\r\n", 7);
  HookCritical(3);
  Regs r = Transfer(0x40, 4, 7);
  EXPECT_TRUE(r.carry()) << "no reader";
  EXPECT_EQ(r.ax, 83);
  EXPECT_EQ(g_crit.calls, 1);
  EXPECT_EQ(g_crit.code, 10);
  EXPECT_EQ(g_crit.ah & 0x80, 0x80) << "the printer's not ready";

  // A reader that takes nothing: the pipe (one page) fills, the printer is
  // not ready; each time the reader catches up and the user answers Retry.
  static int reader;
  static std::string got;
  reader = open(spool.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 4096), 0);
  auto drain = [] {
    char buf[4096];
    for (ssize_t n; (n = read(reader, buf, sizeof buf)) > 0;) got.append(buf, size_t(n));
  };
  got.clear();
  std::string data(20000, 0);
  for (size_t i = 0; i < data.size(); ++i) data[i] = char('A' + i % 26);
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), data.data(), data.size());
  HookCritical(1);
  g_crit.before_answer = drain;
  r = Transfer(0x40, 4, uint16_t(data.size()));
  drain();
  alarm(0);
  close(reader);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(r.ax, data.size());
  EXPECT_GE(g_crit.calls, 1) << "more than the pipe holds";
  EXPECT_EQ(g_crit.code, 10);
  EXPECT_EQ(got.size(), data.size()) << "nothing lost, nothing printed twice";
  EXPECT_TRUE(got == data);
}

TEST_F(DosTest, OfflinePrinterIsACharacterDeviceNotReady) {
  BootOnDrive({"--printer=offline"});
  HookCritical(0);
  Regs r = Transfer(0x40, 4, 7);
  EXPECT_FALSE(r.carry()) << "ignored";
  EXPECT_EQ(r.ax, 7);
  EXPECT_EQ(g_crit.code, 10);
  EXPECT_EQ(g_crit.ah & 0x80, 0x80);
  EXPECT_EQ(g_crit.ah & 0x39, 0x39) << "a write; ignore, retry and fail allowed";
  HookCritical(3);
  r = Transfer(0x40, 4, 7);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 83);
}

TEST_F(DosTest, ConsoleOutputGoesThroughTheTeletype) {
  BootOnDrive({"--adapter=mda"});
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), "Hello$ignored", 13);
  Regs r = Ah(0x09);
  r.ds = kBufSeg;
  r.dx = kDataOff;
  EXPECT_EQ(Dos(r).al, '$');
  r = Ah(0x02);
  r.dl = '!';
  Dos(r);
  std::memcpy(tazu::pc::RealPtr(kBufSeg, kDataOff), " via handle 1", 13);
  EXPECT_EQ(Transfer(0x40, 1, 13).ax, 13);
  EXPECT_EQ(pc->Row(0), "Hello! via handle 1");
  EXPECT_EQ(pc->CursorCol(), 19);
}

TEST_F(DosTest, PendingBreakReachesInt23DuringConsoleAndFileCalls) {
  tmp.File("c/a.txt");
  BootOnDrive();
  static int calls = 0;
  tazu::pc::SetVector(0x23, tazu::pc::RegisterRoutine([](Regs&) { ++calls; }));
  pc->CtrlBreak();
  EXPECT_EQ(calls, 0) << "DOS only notes the break";
  Regs r = Ah(0x02);
  r.dl = 'x';
  Dos(r);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(pc->Row(0), "x") << "the call goes on when INT 23h returns";
  pc->CtrlBreak();
  EXPECT_EQ(Search("*.*", 0), std::vector<std::string>{"A.TXT"});
  EXPECT_EQ(calls, 2);
}

TEST_F(DosTest, DefaultBreakRoutineEndsTheProgram) {
  BootOnDrive();
  pc->CtrlBreak();
  EXPECT_THROW(PathCall(0x3D, "A.TXT"), tazu::pc::ProgramEnd);
}

TEST_F(DosTest, ConsoleReadsALineWithEcho) {
  BootOnDrive({"--adapter=mda"});
  uint32_t t = 10;
  for (uint16_t k : {0x1E61, 0x3062, 0x0E08, 0x2E63, 0x1C0D}) pc->KeyAfter(t += 10, k);  // a b BS c Enter
  Regs r = Transfer(0x3F, 0, 2);
  EXPECT_EQ(r.ax, 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(tazu::pc::RealPtr(kBufSeg, kDataOff)), 2), "ac");
  r = Transfer(0x3F, 0, 10);
  EXPECT_EQ(r.ax, 2) << "the rest of the line";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(tazu::pc::RealPtr(kBufSeg, kDataOff)), 2), "\r\n");
  EXPECT_EQ(pc->Row(0), "ac");
  EXPECT_EQ(pc->CursorRow(), 1);
}
