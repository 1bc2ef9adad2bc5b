// Where DOS meets the host's limits: a path longer than DOS takes is
// refused, never cut; a directory the host will not let us read gives
// DOS's access denied; options naming such places are refused at start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "dos/dos.h"
#include "dos_test_util.h"
#include "machine.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "tazupc.h"

using namespace tazu::test;
using tazu::pc::Regs;

namespace {

struct DosLimits : ::testing::Test {
  TempDir tmp;
  std::unique_ptr<tazu::HeadlessMachine> pc;
  void SetUp() override {
    chmod(tmp.path().c_str(), 0755);  // reachable by the unprivileged user too
    tmp.Dir("c");
  }
  void Boot() { pc = std::make_unique<tazu::HeadlessMachine>(std::vector<std::string>{"--drive=C:" + (tmp / "c")}); }
  size_t HostEntries(const std::string& rel) {
    size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(tmp / rel)) n += !e.path().empty();
    return n;
  }
};

TEST_F(DosLimits, APathLongerThanDosTakesIsRefusedAndCreatesNothing) {
  Boot();
  // "C:" and 57 "\." make 116 characters; with "\NEWFIL.TXT" the path is
  // the longest DOS takes, one character more is one too many.
  std::string dots;
  for (int i = 0; i < 57; ++i) dots += "\\.";
  std::string longest = "C:" + dots + "\\NEWFIL.TXT";
  ASSERT_EQ(longest.size(), tazu::pc::kDosPathMax);
  for (uint8_t fn : {0x3C, 0x3D, 0x4E, 0x3B}) {
    Regs r = PathCall(fn, "C:" + dots + "\\NEWFILE.TXT", 0, 0);
    EXPECT_TRUE(r.carry()) << std::hex << int(fn);
    EXPECT_EQ(r.ax, tazu::pc::kDosPathNotFound) << std::hex << int(fn);
  }
  // The 132 characters that once made the host file "newfil".
  Regs r = PathCall(0x3C, "C:" + dots + "\\NEWFILE.TXT" + "XXXX", 0, 0);
  EXPECT_EQ(r.ax, tazu::pc::kDosPathNotFound);
  EXPECT_EQ(HostEntries("c"), 0u) << "nothing was created";

  r = PathCall(0x3C, longest, 0, 0);
  ASSERT_FALSE(r.carry()) << r.ax;
  EXPECT_TRUE(std::filesystem::exists(tmp / "c/newfil.txt"));
}

TEST_F(DosLimits, ACurrentDirectoryLongerThanDosKeepsIsRefused) {
  // Eight levels of eight-letter names: 71 characters, more than the 63 of
  // the current directory; seven levels (62) fit.
  std::string host = "c", dos = "C:";
  for (int i = 0; i < 8; ++i) {
    host += "/dirname" + std::to_string(i);
    dos += "\\DIRNAME" + std::to_string(i);
    tmp.Dir(host);
  }
  Boot();
  std::string seven = dos.substr(0, dos.rfind('\\'));
  EXPECT_FALSE(PathCall(0x3B, seven).carry());
  Regs r = PathCall(0x3B, dos);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, tazu::pc::kDosPathNotFound);
  r = Ah(0x47);
  r.ds = kBufSeg;
  r.si = kDataOff;
  r.dl = 0;
  Dos(r);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(tazu::pc::RealPtr(kBufSeg, kDataOff))), seven.substr(3));
}

TEST_F(DosLimits, HostPermissionErrorsAreAccessDenied) {
  tmp.File("c/shut/file.txt", "x");       // a directory that may not be read or searched
  tmp.File("c/blind/file.txt", "x");      // searched but not listed
  tmp.File("c/unlisted/file.txt", "x");   // listed but not searched
  chmod((tmp / "c/shut").c_str(), 0);
  chmod((tmp / "c/blind").c_str(), 0311);
  chmod((tmp / "c/unlisted").c_str(), 0644);
  ChildResult r = AsUnprivileged([&] {
    Boot();
    int wrong = 0;
    for (const char* dir : {"SHUT", "BLIND", "UNLISTED"}) {
      std::string path = std::string("C:\\") + dir + "\\FILE.TXT";
      uint16_t open = PathCall(0x3D, path).ax, create = PathCall(0x3C, path, 0, 0).ax;
      uint16_t find = PathCall(0x4E, std::string("C:\\") + dir + "\\*.*", 0, 0).ax;
      uint16_t deeper = PathCall(0x3D, std::string("C:\\") + dir + "\\SUB\\FILE.TXT").ax;
      std::fprintf(stderr, "%s: open %u create %u find %u deeper %u\n", dir, open, create, find, deeper);
      wrong += open != 5 || create != 5 || find != 5 || deeper != 5;
    }
    return wrong;
  });
  if (r.code == 77) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(DosLimits, OptionsNamingPlacesThatCannotBeUsedAreRefusedAtStart) {
  tmp.Dir("shut");
  tmp.Dir("readonly");
  tmp.File("readonly/spool.txt");
  tmp.Dir("open");
  chmod((tmp / "open").c_str(), 0777);
  chmod((tmp / "shut").c_str(), 0);
  chmod((tmp / "readonly").c_str(), 0555);
  chmod((tmp / "readonly/spool.txt").c_str(), 0444);
  ChildResult r = AsUnprivileged([&] {
    tazu::pc::MachineOptions opts;
    const std::string cases[] = {"--drive=D:" + (tmp / "shut"), "--printer=" + (tmp / "readonly/new.txt"),
                                 "--printer=" + (tmp / "readonly/spool.txt")};
    for (const std::string& c : cases) std::fprintf(stderr, "%s\n", tazu::pc::ParseMachineOption(c, opts).c_str());
    // The same places are fine for the options when they can be used.
    std::fprintf(stderr, "[%s]\n", tazu::pc::ParseMachineOption("--printer=" + (tmp / "open/new.txt"), opts).c_str());
    return 0;
  });
  if (r.code == 77) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(r.err, "--drive=D:" + (tmp / "shut") + ": cannot read the directory: Permission denied\n" +
                       "--printer=" + (tmp / "readonly/new.txt") + ": cannot write the spool file: Permission denied\n" +
                       "--printer=" + (tmp / "readonly/spool.txt") +
                       ": cannot write the spool file: Permission denied\n[]\n");
}

}  // namespace
