// The library's reference: every catalogue name declared, every public
// function described, docs/reference.md as the generator writes it, and the
// header reading and the writing it is built from.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "reference_doc.h"

namespace {

using namespace tazu::refdoc;

std::string Lines(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += "  " + n + "\n";
  return s;
}

struct ReferenceDoc : ::testing::Test {
  void SetUp() override {
    std::string error;
    headers = ReadHeaders(TAZU_SOURCE_DIR, HeaderFiles(), &error);
    ASSERT_EQ(error, "");
    ref = BuildReference(headers);
  }
  HeaderSet headers;
  Reference ref;
};

TEST_F(ReferenceDoc, EveryEntryNamesADeclaredFunction) {
  EXPECT_TRUE(ref.Undeclared.empty()) << ref.Undeclared.size()
                                      << " entries name functions that the headers do not declare:\n"
                                      << Lines(ref.Undeclared);
}

TEST_F(ReferenceDoc, EveryPublicFunctionHasAnEntry) {
  EXPECT_TRUE(ref.Uncatalogued.empty())
      << "functions of the headers with no row in the catalogue (lib/catalogue/catalogue.cpp):\n"
      << Lines(ref.Uncatalogued);
}

TEST_F(ReferenceDoc, DocsReferenceIsWhatTheGeneratorWrites) {
  std::ifstream in(std::string(TAZU_SOURCE_DIR) + "/docs/reference.md");
  ASSERT_TRUE(in) << "docs/reference.md is missing: `make reference` writes it";
  std::stringstream s;
  s << in.rdbuf();
  std::string want = RenderMarkdown(ref);
  if (s.str() == want) return;
  std::istringstream a(s.str()), b(want);
  std::string la, lb;
  int line = 0;
  while (true) {
    bool ga = bool(std::getline(a, la)), gb = bool(std::getline(b, lb));
    ++line;
    if (!ga || !gb || la != lb) {
      ADD_FAILURE() << "docs/reference.md differs from the sources at line " << line << ":\n  it has:  "
                    << (ga ? la : "(the end)") << "\n  written: " << (gb ? lb : "(the end)")
                    << "\n`make reference` writes it again";
      return;
    }
  }
}

// A name under two topics is described under the first and points there
// from the second.
TEST_F(ReferenceDoc, SecondEntryPointsAtTheFirst) {
  struct Twice {
    const char* name;
    int first, second;
  };
  for (const Twice& t : {Twice{"TagList2", 0, 6}, Twice{"SetShadowColor", 6, 7}}) {
    SCOPED_TRACE(t.name);
    int seen = 0;
    for (int topic = 0; topic < int(ref.Topics.size()); ++topic)
      for (const Entry& e : ref.Topics[size_t(topic)].Entries)
        if (e.Name == t.name) {
          EXPECT_EQ(topic, seen ? t.second : t.first);
          EXPECT_EQ(e.DescribedUnder, seen ? t.first : -1);
          ++seen;
        }
    EXPECT_EQ(seen, 2);
    std::string md = RenderMarkdown(ref);
    std::string heading = "\n### " + std::string(t.name) + "\n";
    size_t at = md.find(heading);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(md.find(heading, at + 1), std::string::npos) << "described twice";
  }
}

// Every link inside the page leads to a heading of it, as GitHub names them.
TEST_F(ReferenceDoc, InnerLinksLeadToHeadings) {
  std::string md = RenderMarkdown(ref);
  Anchors anchors;
  std::set<std::string> targets;
  std::istringstream in(md);
  bool fenced = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("```", 0) == 0) fenced = !fenced;
    if (fenced) continue;
    std::smatch m;
    if (std::regex_match(line, m, std::regex("#+ (.*)"))) {
      std::string text = m[1];
      text = std::regex_replace(text, std::regex("\\\\(.)"), "$1");
      targets.insert(anchors.Make(text));
    }
  }
  int links = 0;
  const std::regex link("\\]\\(#([^)]*)\\)");
  for (auto it = std::sregex_iterator(md.begin(), md.end(), link); it != std::sregex_iterator(); ++it, ++links)
    EXPECT_TRUE(targets.count((*it)[1])) << "#" << (*it)[1];
  EXPECT_GT(links, 10);

  std::string html = RenderHtml(ref);
  std::set<std::string> ids;
  const std::regex id("id=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
    EXPECT_TRUE(ids.insert((*it)[1]).second) << "id " << (*it)[1] << " twice";
  int hrefs = 0;
  const std::regex href("href=\"#([^\"]*)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it, ++hrefs)
    EXPECT_TRUE(ids.count((*it)[1])) << "#" << (*it)[1];
  EXPECT_GT(hrefs, 10);
}

// The checks themselves: a header that lacks a catalogue name or declares
// a function nobody described is caught.
TEST(ReferenceDocChecks, MismatchesAreFound) {
  HeaderSet set;
  ParseHeader("include/x.h", "void Box(int16_t attr);\nvoid Unlisted();\nusing FieldCheck = int (*)(int);\n", &set);
  Reference ref = BuildReference(set);
  auto has = [](const std::vector<std::string>& v, const char* n) { return std::find(v.begin(), v.end(), n) != v.end(); };
  EXPECT_FALSE(has(ref.Undeclared, "Box"));
  EXPECT_FALSE(has(ref.Undeclared, "FieldCheck")) << "a callback type stands for the routine a program writes";
  EXPECT_TRUE(has(ref.Undeclared, "Cls"));
  EXPECT_TRUE(has(ref.Undeclared, "F2_DefaultCheck"));
  EXPECT_EQ(ref.Uncatalogued, std::vector<std::string>{"Unlisted"});
}

// ---------------------------------------------------------- header reading

constexpr const char* kHeader = R"(// A family of functions.
//
// Its conventions.
#pragma once

#include <cstdint>

// ---------------------------------------------------------- first part
//
// What the part's functions share.

struct Rec {
  int16_t A;  // a member
  void (*Hook)(int16_t);
  int16_t Size() const { return A; }
};
enum : int16_t { ONE = 1, TWO = 2 };

extern int16_t Counter;
extern char (&Text)[6];
inline constexpr int16_t LIMIT = Max(3);
using Alias = Rec;
using Handler = int16_t (*)(Rec* rec);

// Draws a box; grow: from the centre.
void Grow(int16_t attr, int16_t row1,
          int16_t col1);  // the end of the line

// Not the comment of Plain: a blank line stands between.

int16_t Plain(const char* text = "a//b;{", char c = '"', int16_t n = 0);
int16_t Second();  // 0 = none
void(Broken);

// -------------------------------------------------------------- second

namespace tazu::inner {
bool Nested(uint16_t key);
}  // namespace tazu::inner

template <typename T>
class Keeper {
 public:
  T Get() const { return value_; }
  T value_{};
};

constexpr uint8_t Low(uint16_t key) { return uint8_t(key & 0xFF); }

#ifdef __cplusplus
extern "C" {
#endif
typedef void (*Hook)(int16_t code);
typedef struct Rec Rec;
void Linked(void);
#ifdef __cplusplus
}  // extern "C"
#endif
)";

TEST(ReferenceHeaders, ReadsDeclarationsCommentsAndSections) {
  HeaderSet set;
  ParseHeader("include/f.h", kHeader, &set);
  struct Want {
    const char* name;
    int line;
    const char* code;
    const char* comment;
    int section;
    bool callback;
  };
  const Want wants[] = {
      {"Handler", 23, "using Handler = int16_t (*)(Rec* rec);", "", 1, true},
      {"Grow", 26, "void Grow(int16_t attr, int16_t row1,\n          int16_t col1);",
       "Draws a box; grow: from the centre.\nthe end of the line", 1, false},
      {"Plain", 31, "int16_t Plain(const char* text = \"a//b;{\", char c = '\"', int16_t n = 0);", "", 1, false},
      {"Second", 32, "int16_t Second();", "0 = none", 1, false},
      {"tazu::inner::Nested", 38, "bool Nested(uint16_t key);", "", 2, false},
      {"Low", 48, "constexpr uint8_t Low(uint16_t key) { return uint8_t(key & 0xFF); }", "", 2, false},
      {"Hook", 53, "typedef void (*Hook)(int16_t code);", "", 2, true},
      {"Linked", 55, "void Linked(void);", "", 2, false},
  };
  ASSERT_EQ(set.Declarations.size(), std::size(wants));
  for (size_t i = 0; i < std::size(wants); ++i) {
    const Declaration& d = set.Declarations[i];
    SCOPED_TRACE(wants[i].name);
    EXPECT_EQ(d.Name, wants[i].name);
    EXPECT_EQ(d.Line, wants[i].line);
    EXPECT_EQ(d.Code, wants[i].code);
    EXPECT_EQ(d.Comment, wants[i].comment);
    EXPECT_EQ(d.Section, wants[i].section);
    EXPECT_EQ(d.Callback, wants[i].callback);
    EXPECT_EQ(d.File, "include/f.h");
  }
  ASSERT_EQ(set.Sections.size(), 3u);
  EXPECT_EQ(set.Sections[0].Title, "");
  EXPECT_EQ(set.Sections[0].Notes, "A family of functions.\n\nIts conventions.");
  EXPECT_EQ(set.Sections[1].Title, "first part");
  EXPECT_EQ(set.Sections[1].Notes, "What the part's functions share.");
  EXPECT_EQ(set.Sections[2].Title, "second");
  EXPECT_EQ(set.Sections[2].Notes, "");
}

// ------------------------------------------------------------------ writing

TEST(ReferenceAnchors, AsGitHubNamesHeadings) {
  Anchors a;
  const std::pair<const char*, const char*> cases[] = {
      {"Video", "video"},
      {"Video", "video-1"},  // the function under the topic of the same name
      {"LW_MoveTo", "lw_moveto"},
      {"include/tazu.h", "includetazuh"},
      {"GetFiles's list", "getfiless-list"},
      {"boxes, frames, lines and shadows", "boxes-frames-lines-and-shadows"},
      {"tazu::dialog::InKeyList", "tazudialoginkeylist"},
      {"User-interface", "user-interface"},
  };
  for (const auto& [heading, anchor] : cases) EXPECT_EQ(a.Make(heading), anchor) << heading;
}

TEST(ReferenceMarkdown, CommentTextStaysAsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {"path: C:\\DOC\\*.TXT", "path: C:\\DOC\\\\\\*.TXT"},
      {"\"C:\\\" and \"\\xF0 OK\" end\\", "\"C:\\\\\" and \"\\xF0 OK\" end\\\\"},
      {"a directory as '<' and its name (\"<X\")", "a directory as '<' and its name (\"\\<X\")"},
      {"rec->Path, a < b, </p>", "rec->Path, a < b, \\</p>"},
      {"> not a quote", "\\> not a quote"},
      {"MSE_LPress [1] _x_", "MSE_LPress \\[1\\] \\_x\\_"},
      {"- 1 when none", "\\- 1 when none"},
      {"-1 with a null Path", "-1 with a null Path"},
      {"# of them", "\\# of them"},
      {"12. then", "12\\. then"},
      {"12 set by SetUserBox", "12 set by SetUserBox"},
      {"===", "\\==="},
      {"= the rest", "= the rest"},
      {"a `width * 2` wide `a_b`", "a `width * 2` wide `a_b`"},
      {"one ` alone", "one \\` alone"},
  };
  for (const auto& [text, md] : cases) EXPECT_EQ(MarkdownEscape(text), md) << text;
}

TEST(ReferenceMarkdown, IndentedCommentLinesAreCode) {
  std::vector<Block> b = Blocks("In use:\n    Open(&x);\n    Close(&x);\nThen more.\n\nA second paragraph.");
  ASSERT_EQ(b.size(), 4u);
  EXPECT_FALSE(b[0].Code);
  EXPECT_TRUE(b[1].Code);
  EXPECT_EQ(b[1].Lines, (std::vector<std::string>{"Open(&x);", "Close(&x);"}));
  EXPECT_FALSE(b[2].Code);
  EXPECT_EQ(b[3].Lines, std::vector<std::string>{"A second paragraph."});
}

TEST(ReferenceHtml, TextIsEscapedAndCodeSpansMarked) {
  EXPECT_EQ(HtmlEscape("a < b && \"c\" > d"), "a &lt; b &amp;&amp; &quot;c&quot; &gt; d");
  EXPECT_EQ(HtmlProse("`a<b` or `c` and ` alone"), "<code>a&lt;b</code> or <code>c</code> and ` alone");
}

}  // namespace
