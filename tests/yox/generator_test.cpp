// The source YOX writes: the two samples give the listings of the show's
// steps 19 and 20 (the same calls, items and fields, but for the lengths
// of three fields, which are the design's), what the generator cannot
// express is refused with its reason, the names it takes, and the texts
// written as C strings.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "design_file.h"
#include "editor.h"
#include "demo/others/yox_data.h"
#include "source.h"
#include "source_calls.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"
#include "yox_main.h"

namespace {

yox::Design Sample(const std::string& name) {
  std::ifstream in(std::string(TAZU_SOURCE_DIR) + "/examples/yox/" + name, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  yox::Design d;
  uint16_t version = 0;
  EXPECT_EQ(yox::ReadDesign(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &d, &version),
            yox::FileVerdict::kDesign);
  return d;
}

// The source of a design, written on a headless PC of the design's mode.
yox::Source Generate(const yox::Design& d) {
  tazu::HeadlessMachine pc({"--adapter=vga"});
  yox::StartScreen();
  return yox::GenerateSource(d, false);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) out.push_back(text.substr(from, at - from));
  return out;
}

// The lines of the function's body, without the braces.
std::vector<std::string> Body(const std::vector<std::string>& lines, const std::string& function) {
  std::vector<std::string> body;
  bool in = false;
  for (const std::string& l : lines) {
    if (l == "int " + function + "(void)") in = true;
    if (in && l == "}") break;
    if (in && l != "{" && l.rfind("int ", 0) != 0) body.push_back(l);
  }
  return body;
}

// The initialisers of an array's rows, each split at its commas.
std::vector<std::vector<std::string>> Rows(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> rows;
  static const std::regex kRow(R"(^\s*\{(.*)\},?\s*(/\*.*)?$)");
  for (const std::string& l : lines) {
    std::smatch m;
    if (!std::regex_match(l, m, kRow) || l.find("ExitKeys") != std::string::npos) continue;
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : m[1].str()) {
      if (c == '"') quoted = !quoted;
      if (c == ',' && !quoted) {
        cells.push_back(cell);
        cell.clear();
      } else if (quoted || c != ' ') {
        cell += c;
      }
    }
    cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

TEST(YoxSource, TheMenuSampleGivesTheShowsFirstListing) {
  const yox::Source s = Generate(Sample("menu.yox"));
  ASSERT_EQ(s.refusal, "");
  const std::vector<std::string> ours = Lines(s.text);
  const std::vector<std::string> show(yox::kMenuListing.begin(), yox::kMenuListing.end());
  // The same calls, argument for argument, the seven in the show's order.
  EXPECT_EQ(Body(ours, "Screen1"), Body(show, "Screen1"));
  EXPECT_EQ(Body(ours, "Screen1").size(), 7u);
  EXPECT_NE(std::find(ours.begin(), ours.end(), "static const char *Title = \"MAIN MENU\";"), ours.end());
  // The same items, at rows 8-16 of column 34 with the hot letters L S P
  // N E; the show pads the texts to ten, the design's items end where
  // their text does (the panel's blanks after them are not the items').
  const auto mine = Rows(ours), theirs = Rows(show);
  ASSERT_EQ(mine.size(), 5u);
  ASSERT_EQ(theirs.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(theirs[i][2]);
    EXPECT_EQ(mine[i][0], theirs[i][0]);
    EXPECT_EQ(mine[i][1], "34");
    EXPECT_EQ(mine[i][3], theirs[i][3]);
    std::string padded = mine[i][2].substr(0, mine[i][2].size() - 1);
    padded.resize(11, ' ');
    EXPECT_EQ(padded + "\"", theirs[i][2]);
  }
}

TEST(YoxSource, TheFormSampleGivesTheShowsSecondListingWithTheDesignsFieldLengths) {
  const yox::Design d = Sample("form.yox");
  const yox::Source s = Generate(d);
  ASSERT_EQ(s.refusal, "");
  const std::vector<std::string> ours = Lines(s.text);
  const std::vector<std::string> show(yox::kFormListing.begin(), yox::kFormListing.end());
  EXPECT_EQ(Body(ours, "Screen2"), Body(show, "Screen2"));
  EXPECT_NE(std::find(ours.begin(), ours.end(), "static const unsigned ExitKeys[] = {K_F10, 0};"), ours.end());
  EXPECT_EQ(K_F10, 0x4400);
  const auto mine = Rows(ours), theirs = Rows(show);
  ASSERT_EQ(mine.size(), 6u);  // five fields and the end
  ASSERT_EQ(theirs.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(theirs[i][2]);
    ASSERT_EQ(mine[i].size(), 8u);
    for (size_t k : {0, 1, 2, 3, 4, 6, 7}) EXPECT_EQ(mine[i][k], theirs[i][k]) << k;
    if (i == 5) continue;
    // The length is the run of field-coloured cells the design shows at
    // column 27 (Fields draws that many): 30, 40, 20, 20, 16, where the
    // show's listing says 30, 40, 22, 22, 15.
    int run = 0;
    while (d.Attr(8 + 2 * int(i), 27 + run) == 0x30) ++run;
    EXPECT_EQ(mine[i][5], std::to_string(run));
    EXPECT_EQ(mine[i][5] == theirs[i][5], i < 2);
    const std::string buffer = mine[i][6] + "[" + std::to_string(run + 1) + "]";
    EXPECT_NE(s.text.find(buffer), std::string::npos) << buffer;
  }
}

// A design of 80 x 25 blanks, with what the case puts on it.
yox::Design Blank() { return yox::EmptyDesign(yox::kTextModes[0], 0x17); }
void Put(yox::Design& d, int row, int col, const std::string& text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i) {
    d.Char(row, col + int(i)) = uint8_t(text[i]);
    d.Attr(row, col + int(i)) = attr;
  }
}
// A menu of `count` one-letter items, as its colours draw them.
void Menu(yox::Design& d, int count) {
  d.menu = {0x17, 0x17, 0x71, {}};
  for (int i = 0; i < count; ++i) {
    const int16_t row = int16_t(i % 25), col = int16_t(i / 25 * 2);
    Put(d, row, col, "X", 0x17);
    d.menu.items.push_back({row, col, 1, 'X'});
  }
}
// A form of one field, Name, labelled and drawn as Fields draws it.
void Form(yox::Design& d, int16_t col = 10, int16_t length = 20) {
  Put(d, 5, 2, "Name:", 0x1F);
  d.form = {0x1F, 0x30, {K_F10}, {{5, 2, 5, 5, col, length, CC_ANY, "Name"}}};
  for (int c = col; c < col + length && c < 80; ++c) d.Attr(5, c) = 0x30;
}

TEST(YoxSource, WhatTheGeneratorCannotExpressIsRefusedWithItsReason) {
  const struct {
    const char* what;
    void (*make)(yox::Design&);
    const char* reason;  // "" for a design that is written
  } cases[] = {
      {"127 items", [](yox::Design& d) { Menu(d, 127); }, ""},
      {"128 items", [](yox::Design& d) { Menu(d, 128); }, "a menu of 128 items: MouseMenu takes 127 at most"},
      {"a menu and a form", [](yox::Design& d) { Menu(d, 1), Form(d); }, "the menu or the form, not both"},
      {"an item past its row's end",
       [](yox::Design& d) { Menu(d, 1), d.menu.items[0].col = 75, d.menu.items[0].length = 10; },
       "the menu's item at row 0, column 75 runs past its row's end"},
      {"an item not in the menu's colours", [](yox::Design& d) { Menu(d, 3), d.Attr(1, 0) = 0x1E; },
       "the menu's item at row 1, column 0 is not as MouseMenu draws it"},
      {"a field as long as its row allows", [](yox::Design& d) { Form(d, 60, 20); }, ""},
      {"a field past its row's end", [](yox::Design& d) { Form(d, 60, 21); },
       "the field Name at row 5, column 60 is 21 characters long and runs past its row's end (column 79)"},
      {"a label past its row's end", [](yox::Design& d) { Form(d), d.form.fields[0].label_col = 78; },
       "has a label that runs past its row's end"},
      {"a label not in the labels' colour", [](yox::Design& d) { Form(d), d.Attr(5, 3) = 0x1E; },
       "the field Name is not as Fields draws it"},
      {"no exit key", [](yox::Design& d) { Form(d), d.form.exit_keys.clear(); }, "has no key that ends it"},
      {"a buffer of the library's name", [](yox::Design& d) { Form(d), d.form.fields[0].name = "Box"; },
       "Box is a name of the library"},
      {"a buffer named as the source's data", [](yox::Design& d) { Form(d), d.form.fields[0].name = "InputFields"; },
       "the source names something else InputFields already"},
      {"two buffers of one name",
       [](yox::Design& d) {
         Form(d);
         Put(d, 7, 2, "Name:", 0x1F);
         d.form.fields.push_back({7, 2, 5, 7, 10, 5, CC_ANY, "Name"});
         for (int c = 10; c < 15; ++c) d.Attr(7, c) = 0x30;
       },
       "the field Name at row 7, column 10: the source names something else Name already"},
      {"a screen named as a window's buffer", [](yox::Design& d) { d.screen_name = "Window2"; },
       "is a name the source gives its data"},
      {"a screen of a small name", [](yox::Design& d) { d.screen_name = "screen"; },
       "does not begin with a capital letter and hold a small one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yox::Design d = Blank();
    c.make(d);
    const yox::Source s = Generate(d);
    if (*c.reason == 0) {
      EXPECT_EQ(s.refusal, "");
      EXPECT_NE(s.text.find(" Screen1(void)\n"), std::string::npos);
    } else {
      EXPECT_NE(s.refusal.find(c.reason), std::string::npos) << s.refusal;
      EXPECT_EQ(s.text, "");
    }
  }
}

TEST(YoxSource, NamesAreCNamesWithACapitalThatAreNotTheLibrarys) {
  for (const char* good : {"Name", "ZipCode", "Screen2", "Phone_1", "Ab"}) EXPECT_EQ(yox::NameFault(good), "") << good;
  for (const char* bad : {"name", "ID", "_Name", "2Name", "Zip code", "Cls", "MenuOpt", "K_F10", "SetVideo4350",
                          "PC_RunProgram", "VideoInfo"})
    EXPECT_NE(yox::NameFault(bad), "") << bad;
  const struct {
    const char* label;
    const char* name;
  } labels[] = {{"     Name:", "Name"}, {"Zip code:", "ZipCode"}, {"2nd line", "NdLine"},
                {"Box:", "Field3"},    {"", "Field3"},          {"\x84rger:", "Rger"}};
  for (const auto& l : labels) EXPECT_EQ(yox::BufferName(l.label, 3), l.name) << l.label;
}

TEST(YoxSource, TextsAreWrittenAsCStrings) {
  const struct {
    const char* text;
    const char* c;
  } cases[] = {
      {"MAIN MENU", R"("MAIN MENU")"},
      {"a \"b\" \\c", R"("a \"b\" \\c")"},
      {"what?\?!", R"("what?\?!")"},  // no trigraph in C99
      {"\xC4\xC4" "AB", R"("\xC4\xC4" "AB")"},  // a hex escape does not run on into a digit
      {"\xC4" "g\x01", R"("\xC4g\x01")"},
      {"\x7F~", R"("\x7F~")"},
  };
  for (const auto& c : cases) EXPECT_EQ(yox::CString(c.text), c.c) << c.text;
  EXPECT_EQ(yox::CChar('L'), "'L'");
  EXPECT_EQ(yox::CChar('\''), "0x27");
  EXPECT_EQ(yox::CChar(0xC4), "0xC4");
}

}  // namespace
