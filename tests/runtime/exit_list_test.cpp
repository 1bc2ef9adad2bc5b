// The exit list: capacity, order, and that it runs however the program
// ends.
#include <gtest/gtest.h>

#include <string>

#include "machine.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

std::string g_ran;

TEST(ExitList, RunsNewestFirstWhenTheEntryReturns) {
  tazu::HeadlessMachine pc;
  int code = RunWithExitList([] {
    AtExit([] { g_ran += "a"; });
    AtExit([] { g_ran += "b"; });
    return 7;
  });
  EXPECT_EQ(code, 7);
  EXPECT_EQ(g_ran, "ba");
}

TEST(ExitList, RunsWhenTheProgramTerminates) {
  tazu::HeadlessMachine pc;
  try {
    RunWithExitList([] {
      AtExit([] { g_ran += "x"; });
      tazu::pc::Regs r;
      r.ax = 0x4C03;  // DOS: end the program with code 3
      tazu::pc::Interrupt(0x21, r);
      return 0;
    });
    FAIL() << "the program's end did not reach its starter";
  } catch (const tazu::pc::ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 3);
  }
  EXPECT_EQ(g_ran, "x");
}

TEST(ExitList, HasALimitedNumberOfEntries) {
  tazu::HeadlessMachine pc;
  for (int i = 0; i < kExitListSize; ++i) ASSERT_EQ(AtExit([] { g_ran += "."; }), 0);
  EXPECT_EQ(AtExit([] { g_ran += "!"; }), -1);
  RunWithExitList([] { return 0; });
  EXPECT_EQ(g_ran, std::string(kExitListSize, '.'));
}

TEST(ExitList, AFunctionThatEndsTheProgramDoesNotStopTheOthers) {
  tazu::HeadlessMachine pc;
  AtExit([] { g_ran += "first"; });
  AtExit([] { tazu::pc::Terminate(5); });
  try {
    RunWithExitList([] { return 0; });
    FAIL();
  } catch (const tazu::pc::ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 5);
  }
  EXPECT_EQ(g_ran, "first");
}

}  // namespace
