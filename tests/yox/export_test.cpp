// The exports: the screen-dump array draws the design with ScreenDump in
// every mode, and its C source compiles as C99 and as C++ and holds the
// very same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor.h"
#include "export.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "tazupc.h"
#include "yox_main.h"

namespace {

using yox::Design;

Design Patterned(const yox::TextMode& mode) {
  Design d = yox::EmptyDesign(mode, 0x17);
  for (int r = 0; r < d.rows; ++r)
    for (int c = 0; c < d.columns; ++c) {
      d.Char(r, c) = uint8_t(0x20 + (r * 3 + c) % 0xDF);
      d.Attr(r, c) = uint8_t(r * 16 + c);
    }
  return d;
}

TEST(Export, ScreenDumpDrawsTheDesignInEveryMode) {
  for (const char* adapter : {"--adapter=vga", "--adapter=ega", "--adapter=mda"}) {
    tazu::HeadlessMachine pc({adapter});
    yox::StartScreen();
    for (const yox::TextMode& mode : yox::kTextModes) {
      if (!yox::AdapterHas(mode)) continue;
      SCOPED_TRACE(std::string(adapter) + " " + mode.name);
      ASSERT_TRUE(yox::SetTextMode(mode));
      const Design d = Patterned(mode);
      const std::vector<uint8_t> dump = yox::DumpImage(d);
      EXPECT_EQ(dump.size(), size_t(d.rows) * d.columns * 2 + d.rows);
      ScreenDump(0, 0, dump.data());
      ASSERT_EQ(pc.Rows(), d.rows);
      ASSERT_EQ(pc.Columns(), d.columns);
      for (int r = 0; r < d.rows; ++r)
        for (int c = 0; c < d.columns; ++c) {
          ASSERT_EQ(pc.Char(r, c), d.Char(r, c)) << r << "," << c;
          ASSERT_EQ(pc.Attr(r, c), d.Attr(r, c)) << r << "," << c;
        }
    }
  }
}

TEST(Export, ArraysAreNamedAfterTheirFiles) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\SCREENS\\MENU.C", "MENU"}, {"menu.c", "menu"},   {"A:FORM", "FORM"},       {"MY-FORM.C", "MY_FORM"},
      {"1ST.C", "Screen1ST"},          {".C", "Screen"},     {"dir/x_y.c", "x_y"},
  };
  for (const auto& [file, name] : cases) EXPECT_EQ(yox::ArrayName(file), name) << file;
}

std::string Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return status == 0 ? "" : command + " (status " + std::to_string(status) + ")";
}

TEST(Export, TheCSourceBuildsAndHoldsTheArray) {
  if (std::string(TAZU_CC).find("NOTFOUND") != std::string::npos) GTEST_SKIP() << "no C compiler (cc)";
  tazu::test::TempDir tmp;
  for (const yox::TextMode* mode : {&yox::kTextModes[0], &yox::kTextModes[3], &yox::kTextModes[4]}) {
    SCOPED_TRACE(mode->name);
    const Design d = Patterned(*mode);
    std::ofstream(tmp / "screen.c") << yox::DumpSource(d, "Screen");
    // A program of the user's: it writes the array out as it holds it.
    std::ofstream(tmp / "main.c") << "#include <stdio.h>\n"
                                     "extern const unsigned char Screen[];\n"
                                     "int main(void) {\n"
                                     "  fwrite(Screen, 1, sizeof(unsigned char) * " +
                                         std::to_string(yox::DumpImage(d).size()) +
                                         ", stdout);\n"
                                         "  return 0;\n"
                                         "}\n";
    const std::string cc = std::string(TAZU_CC) + " -std=c99 -Wall -Wextra -Werror -pedantic ";
    ASSERT_EQ(Shell(cc + tmp / "screen.c " + tmp / "main.c -o " + tmp / "prog"), "");
    ASSERT_EQ(Shell(std::string(TAZU_CXX) + " -std=c++20 -fsyntax-only -Wall -Wextra -Werror -pedantic -x c++ " +
                  tmp / "screen.c"),
              "");
    ASSERT_EQ(Shell(tmp / "prog > " + tmp / "out.bin"), "");
    std::ifstream in(tmp / "out.bin", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(bytes == yox::DumpImage(d));
  }
}

}  // namespace
