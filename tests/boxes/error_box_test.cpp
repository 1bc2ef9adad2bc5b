// ErrorBox: the message rows, the tables and their precedence, the
// unknown-error text, the shadow and the restored screen.
#include <gtest/gtest.h>

#include "support/screen_snapshot.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

using namespace tazu::test;

namespace {

struct ErrorBoxTest : ::testing::TestWithParam<const char*> {
  tazu::HeadlessMachine pc{{GetParam()}};
  void SetUp() override {
    g_snap_pc = &pc;
    g_seen.reset();
    PatternScreen(pc);
    MCR_RegisterBackF(SeeOnce);
  }
  // The box for a code, seen while it waits; a key ends it.
  const Snapshot& Show(int16_t code) {
    g_seen.reset();
    pc.KeyAfter(100, K_ESC);  // after a few empty polls of the wait
    ErrorBox(code);
    EXPECT_TRUE(g_seen);
    return *g_seen;
  }
  static std::string Inside(const Snapshot& s, int row) { return s.Trimmed(row, 20, 59); }
};
INSTANTIATE_TEST_SUITE_P(Adapters, ErrorBoxTest, ::testing::Values("--adapter=vga", "--adapter=mda"));

}  // namespace

TEST_P(ErrorBoxTest, BuiltInMessagesOnTheirRows) {
  struct Case {
    int16_t code;
    const char* message;
  };
  const Case cases[] = {
      {2, "File not found"}, {4, "Not enough handles"}, {18, "No files found"},
      {29, "Write Error"},   {30, "Read Error"},        {255, "File too Big"},
      {-1, "DOS Critical Error"},
  };
  for (const Case& c : cases) {
    const Snapshot& s = Show(c.code);
    EXPECT_EQ(Inside(s, 8), c.message) << c.code;
    EXPECT_EQ(Inside(s, 10), "Press any key to continue...") << c.code;
    EXPECT_EQ(Inside(s, 7), "");
    EXPECT_EQ(Inside(s, 9), "");
  }
}

TEST_P(ErrorBoxTest, TheBoxAndTheScreenAfterIt) {
  Snapshot before = Take();
  const Snapshot& s = Show(2);
  EXPECT_EQ(s.Char(6, 19), 0xC9);
  EXPECT_EQ(s.Char(12, 60), 0xBC);
  EXPECT_EQ(s.Attr(6, 19), 0x70);
  EXPECT_EQ(s.Text(8, 33, 14), "File not found");
  EXPECT_EQ(s.Attr(8, 33), 0x70);
  EXPECT_EQ(s.cursor, "hidden");
  EXPECT_EQ(s.Char(9, 61), before.Char(9, 61)) << "no shadow by default";
  EXPECT_EQ(s.Attr(9, 61), before.Attr(9, 61));
  EXPECT_EQ(Take(), before);

  ErrorShadowOn();
  SetErrorBoxColor(0x47);
  const Snapshot& shaded = Show(3);
  EXPECT_EQ(shaded.Attr(8, 30), 0x47);
  EXPECT_EQ(shaded.Char(9, 61), before.Char(9, 61));
  EXPECT_NE(shaded.Attr(9, 61), before.Attr(9, 61));
  EXPECT_EQ(Take(), before);
}

TEST_P(ErrorBoxTest, UserTableComesFirst) {
  static const ErrorEntry kUser[] = {
      {256, "Order form not printed"},
      {2, "No such file here"},
      {1000, "The selected key is\nalready in use."},
      {0, nullptr},
  };
  InitUserError(kUser);
  EXPECT_EQ(Inside(Show(256), 8), "Order form not printed");
  EXPECT_EQ(Inside(Show(2), 8), "No such file here") << "the user's text wins";
  EXPECT_EQ(Inside(Show(3), 8), "Path not found") << "the rest from the built-in table";
  const Snapshot& two = Show(1000);
  EXPECT_EQ(Inside(two, 7), "The selected key is");
  EXPECT_EQ(Inside(two, 8), "");
  EXPECT_EQ(Inside(two, 9), "already in use.");
  EXPECT_EQ(Inside(two, 11), "Press any key to continue...");
}

TEST_P(ErrorBoxTest, LongAndManyLineMessages) {
  static const ErrorEntry kUser[] = {
      {1, "one\ntwo\nthree"},
      {2, "a\nb\nc\nd\ne\nf"},
      {3, "This message is much longer than forty characters"},
      {0, nullptr},
  };
  InitUserError(kUser);
  const Snapshot& three = Show(1);
  EXPECT_EQ(Inside(three, 7), "one");
  EXPECT_EQ(Inside(three, 8), "two");
  EXPECT_EQ(Inside(three, 9), "three");
  EXPECT_EQ(Inside(three, 11), "Press any key to continue...");
  const Snapshot& six = Show(2);
  EXPECT_EQ(Inside(six, 10), "d") << "four rows at most";
  EXPECT_EQ(Inside(six, 11), "Press any key to continue...");
  const Snapshot& wrapped = Show(3);
  EXPECT_EQ(Inside(wrapped, 7), "This message is much longer than forty c");
  EXPECT_EQ(Inside(wrapped, 9), "haracters") << "two lines: every other row";
}

TEST_P(ErrorBoxTest, UnknownCodesAndTranslatedTexts) {
  EXPECT_EQ(Inside(Show(1234), 8), "Unknown Error # 1234");
  EXPECT_EQ(Inside(Show(-7), 8), "Unknown Error # -7");
  EB_SetUserLang("Weiter mit einer Taste...", "Unbekannter Fehler Nr. ");
  const Snapshot& s = Show(1234);
  EXPECT_EQ(Inside(s, 8), "Unbekannter Fehler Nr. 1234");
  EXPECT_EQ(Inside(s, 10), "Weiter mit einer Taste...");
}

TEST(ErrorBoxMouse, AClickEndsTheWait) {
  tazu::HeadlessMachine pc;
  static int polls = 0;
  // The mouse driver's event routine reports a left press while the box waits.
  MCR_RegisterBackF([] {
    if (++polls == 3) MSE_LPress = 1;
  });
  ErrorBox(2);
  EXPECT_GE(polls, 3) << "no key was needed";
  EXPECT_EQ(MSE_LPress, 0) << "the press is consumed";
}
