// DOS names: which host names fit 8.3, the aliases of those that do not,
// how DOS reads a path component, and wildcard matching.
#include <gtest/gtest.h>

#include "dos/dos_names.h"

using namespace tazu::pc;

TEST(DosNames, HostNamesThatFit) {
  struct Case {
    const char* host;
    const char* dos;  // "" = needs an alias
  };
  const Case cases[] = {
      {"readme.txt", "README.TXT"}, {"README", "README"},     {"a.b", "A.B"},
      {"12345678.123", "12345678.123"}, {"$money~.{x}", "$MONEY~.{X}"},
      {"123456789.txt", ""},        {"name.text", ""},        {"a.b.c", ""},
      {"two words.txt", ""},        {".profile", ""},         {"name.", ""},
      {"plus+.txt", ""},            {"caf\xc3\xa9.txt", ""},  {"semi;.txt", ""},
  };
  for (const Case& c : cases) {
    auto fit = FitDosName(c.host);
    EXPECT_EQ(fit.value_or(""), c.dos) << c.host;
  }
}

TEST(DosNames, AliasesAreShortAndAvoidTakenNames) {
  std::set<std::string> taken;
  EXPECT_EQ(MakeDosAlias("LongFileName.txt", taken), "LONGFI~1.TXT");
  taken.insert("LONGFI~1.TXT");
  EXPECT_EQ(MakeDosAlias("longfilething.txt", taken), "LONGFI~2.TXT");
  EXPECT_EQ(MakeDosAlias(".bashrc", {}), "BASHRC~1");
  EXPECT_EQ(MakeDosAlias("two words.html", {}), "TWOWOR~1.HTM");
  EXPECT_EQ(MakeDosAlias("a+b.c", {}), "A_B~1.C");
  EXPECT_EQ(MakeDosAlias("caf\xc3\xa9.txt", {}), "CAF_~1.TXT");
  EXPECT_EQ(MakeDosAlias("archive.tar.gz", {}), "ARCHIV~1.GZ");
  for (int n = 1; n <= 9; ++n) taken.insert("LONGFI~" + std::to_string(n) + ".TXT");
  EXPECT_EQ(MakeDosAlias("longfileagain.txt", taken), "LONGF~10.TXT");
}

TEST(DosNames, ComponentsAsDosReadsThem) {
  EXPECT_EQ(NormalizeComponent("readme.txt", false).value_or("?"), "README.TXT");
  EXPECT_EQ(NormalizeComponent("LongFileName.text", false).value_or("?"), "LONGFILE.TEX");
  EXPECT_EQ(NormalizeComponent("*.*", true).value_or("?"), "*.*");
  EXPECT_FALSE(NormalizeComponent("*.*", false));
  EXPECT_FALSE(NormalizeComponent("a.b.c", false));
  EXPECT_FALSE(NormalizeComponent("a:b", false));
  EXPECT_FALSE(NormalizeComponent(".txt", false));
}

TEST(DosNames, WildcardsMatchOnTheEightThreeForm) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.*", "README.TXT", true}, {"*.*", "README", true},      {"*", "README", true},
      {"*", "README.TXT", false},  {"*.TXT", "A.TXT", true},     {"*.TXT", "A.TX", false},
      {"R?AD*.T*", "READ.TXT", true}, {"R?AD*.T*", "RAD.TXT", false}, {"A*B.*", "AXXB.C", true},
      {"README.TXT", "README.TXT", true}, {"*.*", "..", true},  {"?", "AB", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FcbMatch(FcbName(c.pattern), c.name), c.match) << c.pattern << " " << c.name;
}
