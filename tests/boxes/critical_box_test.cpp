// The critical-error trap: its box, its message table, the keys and the
// answer it gives DOS, and what a file function makes of it.
#include <gtest/gtest.h>

#include "dos/dos_drives.h"
#include "pc.h"
#include "support/screen_snapshot.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

using namespace tazu::test;
using tazu::pc::Regs;

namespace {

constexpr uint16_t kDiskFlags = 0x1800;  // AH: fail and retry allowed
constexpr uint16_t kPrinterFlags = 0xB900;  // character device, write, ignore/retry/fail

struct CriticalBoxTest : ::testing::TestWithParam<const char*> {
  tazu::HeadlessMachine pc{{GetParam()}};
  void SetUp() override {
    g_snap_pc = &pc;
    g_seen.reset();
    PatternScreen(pc);
    CursorOff();
    MCR_RegisterBackF(SeeOnce);
    TrapInt24();
  }
  // INT 24h as DOS raises it, with the keys arriving one after the other.
  uint16_t Raise(uint8_t code, uint16_t ax, std::initializer_list<uint16_t> keys) {
    uint32_t t = 10;
    for (uint16_t k : keys) pc.KeyAfter(t += 10, k);
    Regs r;
    r.ax = ax;
    r.di = code;
    tazu::pc::Interrupt(0x24, r);
    return r.ax;
  }
};
INSTANTIATE_TEST_SUITE_P(Adapters, CriticalBoxTest, ::testing::Values("--adapter=vga", "--adapter=mda"));

}  // namespace

TEST_P(CriticalBoxTest, MessagesByCode) {
  struct Case {
    uint8_t code;
    uint16_t ax;
    const char* message;
  };
  const Case cases[] = {
      {0, kDiskFlags, "Write-protected diskette!"},
      {2, kDiskFlags, "Drive not ready!"},
      {10, kPrinterFlags, "Printer not ready!"},
      {11, kPrinterFlags, "Printer not ready!"},
      {10, kDiskFlags, "Write fault"},
      {12, kDiskFlags, "General failure"},
      {1, kDiskFlags, "Unknown Critical Error"},
      {3, kDiskFlags, "Unknown Critical Error"},
      {5, kDiskFlags, "Unknown Critical Error"},
      {7, kDiskFlags, "Unknown Critical Error"},
  };
  for (const Case& c : cases) {
    g_seen.reset();
    Raise(c.code, c.ax, {K_ESC});
    ASSERT_TRUE(g_seen);
    EXPECT_EQ(g_seen->Trimmed(11, 22, 57), c.message) << int(c.code);
  }
}

TEST_P(CriticalBoxTest, TheBoxAndTheScreenAfterIt) {
  Snapshot before = Take();
  Raise(2, kDiskFlags, {K_ESC});
  ASSERT_TRUE(g_seen);
  const Snapshot& box = *g_seen;
  EXPECT_EQ(box.Char(8, 21), 0xC9) << "double frame";
  EXPECT_EQ(box.Char(16, 58), 0xBC);
  EXPECT_EQ(box.Attr(8, 21), 0x0F);
  EXPECT_EQ(box.Text(11, 32, 16), "Drive not ready!");
  EXPECT_EQ(box.Text(14, 27, 9), "\xF0 RETRY \xF0");
  EXPECT_EQ(box.Text(14, 42, 10), "\xF0 CANCEL \xF0");
  EXPECT_EQ(box.Attr(14, 28), 0x70) << "RETRY is current";
  EXPECT_EQ(box.Attr(14, 43), 0x0F);
  EXPECT_EQ(box.Char(12, 59), before.Char(12, 59)) << "no shadow by default";
  EXPECT_EQ(Take(), before) << "the screen and cursor come back";

  Int24ShadowOn();
  SetInt24Colors(0x4F, 0x1E);
  g_seen.reset();
  Raise(2, kDiskFlags, {K_ESC});
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Attr(9, 30), 0x4F);
  EXPECT_EQ(g_seen->Attr(14, 28), 0x1E);
  EXPECT_EQ(g_seen->Char(12, 59), before.Char(12, 59)) << "a shadow keeps the characters";
  EXPECT_NE(g_seen->Attr(12, 59), before.Attr(12, 59));
  EXPECT_EQ(Take(), before);
}

TEST_P(CriticalBoxTest, KeysAndTheAnswerForDos) {
  struct Case {
    std::initializer_list<uint16_t> keys;
    uint16_t ax;
    uint16_t answer;
    uint16_t failed;
    const char* why;
  };
  const Case cases[] = {
      {{0x1372}, kDiskFlags, 1, 0, "r selects RETRY at once"},
      {{0x1300}, kDiskFlags, 1, 0, "Alt-R"},
      {{K_ENTER}, kDiskFlags, 1, 0, "Enter on RETRY"},
      {{K_ESC}, kDiskFlags, 3, 1, "Esc: CANCEL, failed as ignore is not allowed"},
      {{0x2E63}, kPrinterFlags, 0, 1, "c: CANCEL, ignored where DOS allows it"},
      {{K_TAB, K_ENTER}, kDiskFlags, 3, 1, "Tab then Enter"},
      {{K_RIGHT, K_LEFT, K_PAD_ENTER}, kDiskFlags, 1, 0, "there and back"},
      {{K_ESC}, 0x0000, 2, 1, "nothing allowed: terminate"},
      {{0x1372}, 0x0800, 3, 1, "retry not allowed: fail"},
      {{0x1E61, 0x3B00, 0x2E43}, kDiskFlags, 3, 1, "other keys do nothing"},
  };
  for (const Case& c : cases) {
    Int24Failed = 7;
    EXPECT_EQ(Raise(2, c.ax, c.keys), c.answer) << c.why;
    EXPECT_EQ(Int24Failed, c.failed) << c.why;
  }
}

TEST_P(CriticalBoxTest, UserTextsAndKeys) {
  static const I24Message kGerman[] = {
      {2, "Laufwerk nicht bereit!"}, {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, nullptr},
      {0, nullptr},                  {0, nullptr}, {0, nullptr}, {0, nullptr}, {0, "Drucker!"},
      {0, "Unbekannt"},              {0, nullptr},
  };
  // The table ends at the first null message: everything but code 2 is
  // the default message at position 10.
  I24_SetUserLang("[WIEDER]", 2, 0x1100, "[ABBRUCH]", 20, 0x1E00, kGerman);
  EXPECT_EQ(Raise(2, kDiskFlags, {0x1177}), 1) << "w: the new retry key";
  ASSERT_TRUE(g_seen);
  EXPECT_EQ(g_seen->Trimmed(11, 22, 57), "Laufwerk nicht bereit!");
  EXPECT_EQ(g_seen->Text(14, 23, 8), "[WIEDER]");
  EXPECT_EQ(g_seen->Text(14, 41, 9), "[ABBRUCH]");
  g_seen.reset();
  EXPECT_EQ(Raise(10, kPrinterFlags, {0x1E61}), 0) << "a: the new cancel key";
  EXPECT_EQ(g_seen->Trimmed(11, 22, 57), "Drucker!");
}

TEST(CriticalBoxDos2, CancelIsAlwaysIgnore) {
  tazu::HeadlessMachine pc;
  // DOS 2 answers 30h with AL = 2.
  static tazu::pc::FarPtr dos = tazu::pc::GetVector(0x21);
  tazu::pc::SetVector(0x21, tazu::pc::RegisterRoutine([](Regs& r) {
    if (r.ah == 0x30) {
      r.ax = 0x0002;
      return;
    }
    tazu::pc::CallFar(dos, r);
  }));
  TrapInt24();
  pc.KeyAfter(10, K_ESC);
  Regs r;
  r.ax = 0x0000;  // DOS 2 passes no allowed actions
  r.di = 2;
  tazu::pc::Interrupt(0x24, r);
  EXPECT_EQ(r.ax, 0);
  EXPECT_EQ(Int24Failed, 1);
}

TEST(CriticalBoxFiles, EmptyDriveAnsweredCancelFailsTheSearch) {
  TempDir tmp;
  tmp.File("disk/game.exe");
  tazu::HeadlessMachine pc({"--drive=A:"});
  TrapInt24();
  pc.KeyAfter(10, K_ESC);
  FindData rec{};
  EXPECT_EQ(FindFirst("A:\\*.*", &rec, 0), -1);
  EXPECT_EQ(Int24Failed, 0);
  // RETRY once the diskette is in lets DOS read it.
  pc.KeyAfter(10, K_ENTER);
  static std::string disk = tmp / "disk";
  MCR_RegisterBackF([] { tazu::pc::InsertDiskette(disk); });
  EXPECT_EQ(FindFirst("A:\\*.*", &rec, 0), 0);
  EXPECT_STREQ(rec.Name, "GAME.EXE");
}
