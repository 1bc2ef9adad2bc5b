// The terminal's description read from the terminfo database: whether its
// erases keep the background colour (bce).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "terminal/terminfo.h"

using tazu::host::BackgroundColorErase;

namespace {

// A compiled entry: the header, the names, `booleans` flags with bce (the
// 29th) as given, and no numbers or strings.
std::string Entry(uint16_t magic, int booleans, bool bce) {
  const std::string names("tazu-test|a made-up terminal", 29);  // with its NUL
  std::string e;
  for (int n : {int(magic), int(names.size()), booleans, 0, 0, 0}) {
    e += char(n & 0xFF);
    e += char(n >> 8);
  }
  e += names;
  for (int i = 0; i < booleans; ++i) e += char(i == 28 && bce);
  return e;
}

TEST(Terminfo, BackgroundColourEraseFromTheEntry) {
  const struct {
    const char* what;
    std::string folder, entry;
    bool bce;
  } kCases[] = {
      {"bce set", "t", Entry(0432, 29, true), true},
      {"bce not set", "t", Entry(0432, 29, false), false},
      {"32-bit numbers, bce set", "t", Entry(01036, 38, true), true},
      {"an old entry without that many flags", "t", Entry(0432, 20, false), false},
      {"under the letter's code in hexadecimal", "74", Entry(0432, 29, true), true},
      {"no terminfo entry", "t", "#!/bin/sh\n", false},
      {"cut short", "t", Entry(0432, 29, true).substr(0, 40), false},
  };
  for (const auto& c : kCases) {
    tazu::test::TempDir dir;
    dir.File(c.folder + "/tazu-test", c.entry);
    setenv("TERMINFO", dir.path().c_str(), 1);
    EXPECT_EQ(BackgroundColorErase("tazu-test"), c.bce) << c.what;
  }
}

TEST(Terminfo, NamesThatAreNoTerminalsHaveNoBce) {
  tazu::test::TempDir dir;
  dir.File("t/tazu-test", Entry(0432, 29, true));
  setenv("TERMINFO", dir.path().c_str(), 1);
  for (const char* name : {"no-such-terminal", "", "../t/tazu-test", "t/tazu-test"})
    EXPECT_FALSE(BackgroundColorErase(name)) << name;
  EXPECT_FALSE(BackgroundColorErase(nullptr));
}

// The system's own descriptions: GNU screen's says its erases do not keep
// the colour, xterm's that they do.
TEST(Terminfo, ScreenHasNoBceAndXtermHas) {
  unsetenv("TERMINFO");
  unsetenv("TERMINFO_DIRS");
  bool found = false;
  for (const char* folder : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"})
    found = found || (std::filesystem::exists(std::string(folder) + "/s/screen") &&
                      std::filesystem::exists(std::string(folder) + "/x/xterm"));
  if (!found) GTEST_SKIP() << "no terminfo entries for screen and xterm here (Debian: ncurses-base)";
  EXPECT_FALSE(BackgroundColorErase("screen"));
  EXPECT_TRUE(BackgroundColorErase("xterm"));
}

}  // namespace
