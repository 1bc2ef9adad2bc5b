// Ordering Information and the order form: the checks before printing, the
// printed bytes, the ways out that print nothing, an off-line printer, and
// the colours on both kinds of screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "answers.h"
#include "demo/tazu/ordering.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

constexpr uint16_t kTab = 0x0F09, kShiftTab = 0x0F00, kF1 = 0x3B00, kRight = 0x4D00;
constexpr uint16_t kCancelKey = 0x2E63;  // C in the critical-error box

// The program's traps and mouse, on a machine whose printer spools into a
// file of the test's own.
struct Program {
  tazu::test::TempDir dir;
  std::string spool = dir / "spool.txt";
  tazu::HeadlessMachine pc;

  explicit Program(const std::string& printer = "", const std::string& adapter = "vga")
      : pc({"--adapter=" + adapter, "--printer=" + (printer.empty() ? spool : printer)}) {
    InitVideo();
    CursorOff();
    TrapInt24();
    SetShadowColor(0x08);
    InitMouse(0);
  }

  bool Printed() const { return std::ifstream(spool).good(); }
  std::string Spool() const {
    std::ifstream in(spool, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The second button of the ordering screen opens the form.
std::vector<Answer> ToTheForm(std::vector<Answer> then) {
  std::vector<Answer> steps = {{"< PRINT ORDER FORM >", kTab}, {"< PRINT ORDER FORM >", kEnter}};
  for (Answer& a : then) steps.push_back(std::move(a));
  return steps;
}

// What the user enters: the items tagged, the media, the texts.
struct Entries {
  bool borland = false, microsoft = false, source = false;
  bool small_disks = false;  // 3 1/2 inches
  std::string name;
  std::string address[4];
};

// Field by field from the first item with Tab, filling in the entries,
// and on to "< PRINT >" (field 9).
std::vector<Answer> Fill(tazu::HeadlessMachine& pc, const Entries& e) {
  std::vector<Answer> steps = {{"< F1 HELP >", 0}};
  for (bool tag : {e.borland, e.microsoft, e.source}) {
    if (tag) steps.push_back({"", kSpace});
    steps.push_back({"", kTab});
  }
  if (e.small_disks) steps.push_back({"", kRight});
  steps.push_back({"", kTab});
  for (const std::string* text : {&e.name, &e.address[0], &e.address[1], &e.address[2], &e.address[3]}) {
    if (!text->empty()) steps.push_back({"", 0, [&pc, t = *text] { pc.Type(t); }});
    steps.push_back({"", kTab});
  }
  return steps;
}

std::vector<Answer> Then(std::vector<Answer> steps, std::vector<Answer> more) {
  for (Answer& a : more) steps.push_back(std::move(a));
  return steps;
}

const std::string kHeading = "\r\n\r\n\r\n\r\n\t\t\t\tTAZU LIBRARY ORDER FORM\r\n\r\n\r\n\r\n";
const std::string kPayment =
    "\r\n\tInclude check or money order payable in U.S dollars to:\r\n\r\n"
    "\t\tThe Tazu Software Works\r\n\t\tP.O. Box 0000\r\n\t\tAnytown, ST 00000, U.S.A.\f";

struct PrintCase {
  const char* name;
  Entries entries;
  std::string body;  // between the heading and the payment text
};

class Printing : public testing::TestWithParam<PrintCase> {};

TEST_P(Printing, ThePrinterGetsTheFormAsEntered) {
  const PrintCase& c = GetParam();
  Program p;
  Answers user(p.pc, ToTheForm(Then(Fill(p.pc, c.entries), {{"", kEnter}})));
  OrderingInfo();
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(p.Spool(), kHeading + c.body + kPayment);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Printing,
    testing::Values(
        // The order of the example: Microsoft with the source code on 3 1/2
        // inch diskettes.  The empty second address line ends the address.
        PrintCase{"MicrosoftWithSource",
                  {false, true, true, true, "Ann Smith", {"12 Elm Street", "", "Springfield", ""}},
                  "\tTAZU Microsoft Version\r\n\tTAZU Source Code\r\n\r\n\tTOTAL: $60.00\r\n\r\n"
                  "\t3 1/2 inches diskettes\r\n\r\n\tORDERED BY:\tAnn Smith\r\n\t\t\t12 Elm Street\r\n"},
        PrintCase{"BothVersions",
                  {true, true, false, false, "Bob Jones", {"Flat 2", "3 Mill Road", "Leeds", "England"}},
                  "\tTAZU Borland Version\r\n\tTAZU Microsoft Version\r\n\r\n\tTOTAL: $30.00\r\n\r\n"
                  "\t5 1/4 inches diskettes\r\n\r\n\tORDERED BY:\tBob Jones\r\n"
                  "\t\t\tFlat 2\r\n\t\t\t3 Mill Road\r\n\t\t\tLeeds\r\n\t\t\tEngland\r\n"},
        PrintCase{"SourceAlone",
                  {false, false, true, false, "C. Lee", {"PO Box 9", "", "", ""}},
                  "\tTAZU Source Code\r\n\r\n\tTOTAL: $30.00\r\n\r\n"
                  "\t5 1/4 inches diskettes\r\n\r\n\tORDERED BY:\tC. Lee\r\n\t\t\tPO Box 9\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  Entries entries;
  const char* message;
  int row, col;  // where the cursor goes: the field to mend
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, PrintWithSomethingMissingSaysWhatAndGoesThere) {
  const RefusalCase& c = GetParam();
  Program p;
  int row = -1, col = -1;
  Answers user(p.pc, ToTheForm(Then(Fill(p.pc, c.entries),
                                    {{"", kEnter},
                                     {c.message, kEnter, nullptr, 1},
                                     {"< F1 HELP >", 0,
                                      [&] {
                                        row = p.pc.CursorRow();
                                        col = p.pc.CursorCol();
                                      },
                                      2},
                                     {"", kEsc}})));
  OrderingInfo();
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(row, c.row);
  EXPECT_EQ(col, c.col);
  EXPECT_FALSE(p.Printed());
}

INSTANTIATE_TEST_SUITE_P(
    Missing, Refusal,
    testing::Values(
        RefusalCase{"NothingTagged", {false, false, false, false, "Ann", {"Elm St"}},
                    "At least one item must be selected!", 4, 14},
        RefusalCase{"NoName", {true, false, false, false, "", {"Elm St"}}, "Your must specify your name", 15, 22},
        RefusalCase{"NoFirstAddressLine", {false, false, true, false, "Ann", {"", "Elm St"}},
                    "Please enter your address", 16, 22}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way out but PRINT leaves without printing, whatever was entered.
struct LeaveCase {
  const char* name;
  std::vector<Answer> (*steps)(tazu::HeadlessMachine& pc);
  bool form_seen;
};

const Entries kComplete = {true, false, false, false, "Ann", {"Elm St"}};

class Leaving : public testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, PrintsNothing) {
  const LeaveCase& c = GetParam();
  Program p;
  bool form_seen = false;
  Answers user(p.pc, c.steps(p.pc));
  user.each_tick = [&] { form_seen = form_seen || p.pc.Screen().find("Send to:") != std::string::npos; };
  OrderingInfo();
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(form_seen, c.form_seen);
  EXPECT_FALSE(p.Printed());
  EXPECT_EQ(p.pc.Char(22, 40), ' ') << "the screen is cleared";
  EXPECT_EQ(p.pc.Attr(22, 40), 0x07);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Leaving,
    testing::Values(
        LeaveCase{"EscOnTheOrderingScreen",
                  [](tazu::HeadlessMachine&) { return std::vector<Answer>{{"< PRINT ORDER FORM >", kEsc}}; }, false},
        LeaveCase{"EscOnThePrintOrderFormButton",
                  [](tazu::HeadlessMachine&) {
                    return std::vector<Answer>{{"< PRINT ORDER FORM >", kTab}, {"< PRINT ORDER FORM >", kEsc}};
                  },
                  false},
        LeaveCase{"ContinueButton",
                  [](tazu::HeadlessMachine&) { return std::vector<Answer>{{"< PRINT ORDER FORM >", kEnter}}; }, false},
        // Tab from the last address line reaches PRINT, Esc there.
        LeaveCase{"EscOnPrint",
                  [](tazu::HeadlessMachine& pc) { return ToTheForm(Then(Fill(pc, kComplete), {{"", kEsc}})); }, true},
        LeaveCase{"EscInTheName",
                  [](tazu::HeadlessMachine& pc) {
                    return ToTheForm({{"< F1 HELP >", kTab}, {"", kTab}, {"", kTab}, {"", kTab},
                                      {"", 0, [&pc] { pc.Type("Ann"); }}, {"", kEsc}});
                  },
                  true},
        LeaveCase{"EnterOnCancel",
                  [](tazu::HeadlessMachine& pc) {
                    return ToTheForm(Then(Fill(pc, kComplete), {{"", kTab}, {"", kEnter}}));
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// The printer is off: the critical-error box asks, Cancel ends printing
// without another box, and the form still holds every entry when it opens
// again.
TEST(OrderForm, AnOffLinePrinterLosesNothingTheUserEntered) {
  Program p("offline");
  bool error_box = false;
  Entries e = {false, true, true, true, "Ann Smith", {"12 Elm Street", "Springfield"}};
  Answers user(p.pc, ToTheForm(Then(Fill(p.pc, e), {{"", kEnter}, {"Printer not ready!", kCancelKey}})));
  user.each_tick = [&] { error_box = error_box || p.pc.Screen().find("Press any key") != std::string::npos; };
  OrderingInfo();
  ASSERT_TRUE(user.Done());
  EXPECT_FALSE(error_box);

  std::vector<std::string> rows;
  Answers again(p.pc, ToTheForm({{"< F1 HELP >", 0,
                                  [&] {
                                    for (int r : {4, 5, 10, 15, 16}) rows.push_back(p.pc.Row(r));
                                  },
                                  2},
                                 {"", kEsc}}));
  OrderingInfo();
  ASSERT_TRUE(again.Done());
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_NE(rows[0].find("( ) TAZU Borland Version    (√) TAZU Microsoft Version"), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("(√) TAZU Source Code"), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find("( ) 5 1/4    (√) 3 1/2"), std::string::npos) << rows[2];
  EXPECT_NE(rows[3].find("Name & Ann Smith"), std::string::npos) << rows[3];
  EXPECT_NE(rows[4].find("Address 12 Elm Street"), std::string::npos) << rows[4];
}

// F1 in a field shows its help, Enter on "< F1 HELP >" the button's own.
struct HelpCase {
  const char* name;
  std::vector<Answer> before;  // from the first item to the field
  std::string lines;           // the help's own lines, before the common part
  uint16_t key = kF1;
};

class Help : public testing::TestWithParam<HelpCase> {};

TEST_P(Help, ShowsTheCurrentFieldsHelp) {
  const HelpCase& c = GetParam();
  Program p;
  std::string screen;
  std::vector<Answer> steps = c.before;
  steps.insert(steps.begin(), {"< F1 HELP >", 0});
  steps.push_back({"", c.key});
  steps.push_back({"ESC CANCEL", kEnter, [&] { screen = p.pc.Screen(); }, 1});
  steps.push_back({"", kEsc});
  Answers user(p.pc, ToTheForm(steps));
  OrderingInfo();
  ASSERT_TRUE(user.Done());
  EXPECT_NE(screen.find("TAB, SHIFT-TAB next/previous field"), std::string::npos) << screen;
  for (const char* line : {"Use SPACEBAR or MOUSE to tag/untag", "Use ARROW KEYS or MOUSE to select",
                           "Press ENTER to PRINT", "Press ENTER to CANCEL", "Move Cursor to desired Field",
                           "Press F1 for HELP"}) {
    bool own = c.lines.find(line) != std::string::npos;
    EXPECT_EQ(screen.find(line) != std::string::npos, own) << line << "\n" << screen;
  }
  EXPECT_FALSE(p.Printed());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Help,
    testing::Values(HelpCase{"Item", {}, "Use SPACEBAR or MOUSE to tag/untag"},
                    HelpCase{"Media", {{"", kTab}, {"", kTab}, {"", kTab}}, "Use ARROW KEYS or MOUSE to select"},
                    HelpCase{"Name", {{"", kTab}, {"", kTab}, {"", kTab}, {"", kTab}}, ""},
                    HelpCase{"Print", {{"", kShiftTab}, {"", kShiftTab}, {"", kShiftTab}}, "Press ENTER to PRINT"},
                    HelpCase{"Cancel", {{"", kShiftTab}, {"", kShiftTab}}, "Press ENTER to CANCEL"},
                    HelpCase{"HelpButtonByEnter", {{"", kShiftTab}}, "Move Cursor to desired Field\nPress F1 for HELP",
                             kEnter}),
    [](const auto& info) { return std::string(info.param.name); });

// The screens' colours: the ordering screen in 70h on both; the form in
// 30h with 03h inputs in colour, 07h with 70h inputs on monochrome.
class Colours : public testing::TestWithParam<bool> {};

TEST_P(Colours, OfTheOrderingScreenAndTheForm) {
  bool mono = GetParam();
  Program p("", mono ? "mda" : "vga");
  std::vector<uint8_t> screen, form;
  Answers user(p.pc, {{"< PRINT ORDER FORM >", kTab,
                       [&] {
                         for (auto [r, c] : {std::pair{0, 0}, {5, 5}, {22, 22}, {22, 38}, {24, 79}})
                           screen.push_back(p.pc.Attr(r, c));
                       }},
                      {"< PRINT ORDER FORM >", kEnter},
                      {"< F1 HELP >", kTab,
                       [&] {
                         // frame, title, item, prompt, input, button, shadow
                         for (auto [r, c] : {std::pair{1, 10}, {1, 35}, {4, 13}, {15, 15}, {15, 40}, {21, 34},
                                             {23, 30}})
                           form.push_back(p.pc.Attr(r, c));
                       },
                       2},
                      {"", kEsc}});
  OrderingInfo();
  ASSERT_TRUE(user.Done());
  // The first button is the current one: it shows reversed.
  EXPECT_EQ(screen, (std::vector<uint8_t>{0x70, 0x70, 0x07, 0x70, 0x70}));
  if (mono)
    EXPECT_EQ(form, (std::vector<uint8_t>{0x07, 0x07, 0x07, 0x07, 0x70, 0x07, 0x08}));
  else
    EXPECT_EQ(form, (std::vector<uint8_t>{0x30, 0x30, 0x30, 0x30, 0x03, 0x30, 0x08}));
}

INSTANTIATE_TEST_SUITE_P(Screens, Colours, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "mono" : "colour"; });

}  // namespace
