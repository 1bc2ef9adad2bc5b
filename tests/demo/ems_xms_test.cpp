// The memory report on machines with and without the memory managers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/others/ems_xms.h"
#include "pc.h"
#include "tazu.h"
#include "tazupc.h"

namespace {

struct Machine {
  const char* name;
  std::vector<std::string> options;
  const char* ems_version;  // the values at column 50, "0" where the text's zero stays
  const char* ems_free;
  const char* xms_version;
  const char* xms_free;
  const char* hma;
  const char* umb;
};

// The value written at column 50 of a row, up to the box's blank margin.
std::string ValueAt(tazu::HeadlessMachine& pc, int row) {
  std::string value = pc.Text(row, 50, 12);
  return value.substr(0, value.find("  "));
}

class EmsXmsReport : public testing::TestWithParam<Machine> {};

TEST_P(EmsXmsReport, ShowsWhatTheManagersReport) {
  const Machine& m = GetParam();
  tazu::HeadlessMachine pc(m.options);
  pc.KeyAfter(100, 0x1C0D);  // Enter on "< OK >"
  EmsXmsDemo();
  EXPECT_EQ(ValueAt(pc, 8), "640 KB");
  EXPECT_EQ(ValueAt(pc, 11), m.ems_version);
  EXPECT_EQ(ValueAt(pc, 12), m.ems_free);
  EXPECT_EQ(ValueAt(pc, 14), m.xms_version);
  EXPECT_EQ(ValueAt(pc, 15), m.xms_free);
  EXPECT_EQ(ValueAt(pc, 16), m.hma);
  EXPECT_EQ(ValueAt(pc, 17), m.umb);
  EXPECT_EQ(pc.Text(19, 37, 6), "< OK >");
}

INSTANTIATE_TEST_SUITE_P(
    Managers, EmsXmsReport,
    testing::Values(Machine{"none", {"--ems=none", "--xms=none"}, "NONE", "0", "NONE", "0", "0", "0"},
                    Machine{"ems4_1mb", {"--ems=1024"}, "4.0", "1,024 KB", "3.0", "15,360 KB", "0", "96 KB"},
                    Machine{"ems32", {"--ems-version=3.2", "--xms=none"}, "3.2", "2,048 KB", "NONE", "0", "0", "0"},
                    Machine{"xms2_hma_taken", {"--xms-version=2.0", "--hma=dos", "--umb=none"}, "4.0", "2,048 KB",
                            "2.0", "15,360 KB", "0", "0"},
                    Machine{"hma_free", {"--hma=free", "--xms=1024", "--umb=64"}, "4.0", "2,048 KB", "3.0",
                            "1,024 KB", "64 KB", "64 KB"}),
    [](const auto& info) { return std::string(info.param.name); });

// 560,000 bytes free in 640 KB: the free memory is shown in thousands.
TEST(EmsXmsReport, ConventionalMemoryInKilobytes) {
  tazu::HeadlessMachine pc;
  tazu::pc::Regs r;
  r.ah = 0x48;
  r.bx = 0xFFFF;  // too much: the answer is the largest block
  tazu::pc::Interrupt(0x21, r);
  uint16_t largest = r.bx;
  r = tazu::pc::Regs();
  r.ah = 0x48;
  r.bx = uint16_t(largest - 35000 - 1);  // leaves 35,000 paragraphs behind its header
  tazu::pc::Interrupt(0x21, r);
  ASSERT_FALSE(r.carry());
  ASSERT_EQ(GetFreeMem(), 560000u);
  pc.KeyAfter(100, 0x1C0D);
  EmsXmsDemo();
  EXPECT_EQ(ValueAt(pc, 8), "640 KB");
  EXPECT_EQ(ValueAt(pc, 9), "560 KB");
}

class EmsXmsColours : public testing::TestWithParam<bool> {};

TEST_P(EmsXmsColours, OnColourAndMonochromeScreens) {
  bool mono = GetParam();
  tazu::HeadlessMachine pc({mono ? "--adapter=mda" : "--adapter=vga"});
  SetShadowColor(0x08);  // as the program sets it at start
  pc.KeyAfter(100, 0x1C0D);
  EmsXmsDemo();
  EXPECT_EQ(pc.Char(0, 0), 0xB1);
  EXPECT_EQ(pc.Attr(0, 0), mono ? 0x07 : 0x02);
  EXPECT_EQ(pc.Attr(8, 20), mono ? 0x70 : 0x1B);
  EXPECT_EQ(pc.Attr(8, 50), mono ? 0x70 : 0x1B);
  EXPECT_EQ(pc.Attr(21, 63), 0x08) << "the box's shadow";
}

INSTANTIATE_TEST_SUITE_P(Screens, EmsXmsColours, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "mono" : "colour"; });

}  // namespace
