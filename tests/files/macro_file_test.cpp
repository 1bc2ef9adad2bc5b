// Macro files: MCR_SaveMacro, MCR_ReadFile and MCR_CloseFile.  Macros saved
// by one process play again in another; a file that is not a whole macro
// file of this format loads nothing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "keyboard/read_keys.h"
#include "support/temp_dir.h"
#include "tazu.h"
#include "tazukeys.h"
#include "tazupc.h"

namespace {

using Keys = std::vector<uint16_t>;
constexpr uint16_t kA = 0x1E61, kB = 0x3062, kC = 0x2E63, kX = 0x2D78;

// The keys a program reads while the machine plays what was typed.
Keys Read(tazu::HeadlessMachine& pc, uint16_t typed) {
  pc.Key(typed);
  Keys got;
  keyboard_test::DrainKeys(got);
  return got;
}

uint16_t* HeapKeys(const Keys& keys) {
  auto* p = static_cast<uint16_t*>(std::malloc(keys.size() * 2));
  std::copy(keys.begin(), keys.end(), p);
  return p;
}

int MacroCount() {
  static int count;
  count = 0;
  MCR_Init(0, [](int16_t message, MacroDef*) -> int16_t {
    if (message == MCR_REPORT) ++count;
    return 0;
  });
  MCR_Report();
  return count;
}

struct MacroFileTest : ::testing::Test {
  tazu::test::TempDir tmp;
  std::vector<std::string> Options() {
    tmp.Dir("c");
    return {"--drive=C:" + (tmp / "c")};
  }
  // Runs `body` in a child process with a machine of its own; its result
  // is the child's exit code.
  int InChild(const std::function<int(tazu::HeadlessMachine&)>& body) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      int code;
      {
        tazu::HeadlessMachine pc(Options());
        code = body(pc);
      }
      _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
  }
  // A saved file of two macros, the second typing the first's hot key.
  std::string SavedFile() {
    int code = InChild([](tazu::HeadlessMachine&) {
      MCR_RegisterMacro(K_ALT_A, 3, HeapKeys({kA, kB, 0}));
      MCR_RegisterMacro(K_ALT_B, 4, HeapKeys({kC, K_ALT_A, kX, 0}));
      if (MCR_SaveMacro("C:\\KEYS.TZM") != 0) return 1;
      return MCR_CloseFile() == 0 ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    return tmp.Read("c/keys.tzm");
  }
};

TEST_F(MacroFileTest, SavedMacrosPlayInAnotherProcess) {
  std::string file = SavedFile();
  EXPECT_EQ(file.size(), 16u + 2 * (2 + 3) + 2 * (2 + 4) + 4);
  EXPECT_EQ(file.substr(0, 8), std::string("TAZUMCR\x1A", 8));
  tazu::HeadlessMachine pc(Options());
  EXPECT_EQ(MCR_MacroExist(K_ALT_A), 0);
  ASSERT_EQ(MCR_ReadFile("C:\\KEYS.TZM"), 0);
  EXPECT_EQ(MacroCount(), 2);
  EXPECT_EQ(Read(pc, K_ALT_A), (Keys{kA, kB}));
  EXPECT_EQ(Read(pc, K_ALT_B), (Keys{kC, kA, kB, kX}));
  EXPECT_EQ(MCR_CloseFile(), 0);
  EXPECT_EQ(MCR_CloseFile(), 6);
}

TEST_F(MacroFileTest, ARecordedMacroIsSavedAsItWasTyped) {
  int code = InChild([](tazu::HeadlessMachine& pc) {
    MCR_Init(K_F10, [](int16_t message, MacroDef* m) -> int16_t {
      if (message != MCR_START) return 0;
      m->HotKey = K_ALT_A;
      m->Keys = static_cast<uint16_t*>(std::calloc(100, 2));
      m->Count = 99;
      return 0;
    });
    for (uint16_t k : {K_F10, kX, K_ENTER, kA, K_F10}) Read(pc, k);
    return MCR_SaveMacro("C:\\TYPED.TZM");
  });
  ASSERT_EQ(code, 0);
  tazu::HeadlessMachine pc(Options());
  ASSERT_EQ(MCR_ReadFile("C:\\TYPED.TZM"), 0);
  EXPECT_EQ(Read(pc, K_ALT_A), (Keys{kX, K_ENTER, kA}));
}

// The CRC-32 that zip uses, for damaged files whose check still matches.
uint32_t Crc32(const std::string& s) {
  uint32_t crc = 0xFFFFFFFF;
  for (unsigned char c : s) {
    crc ^= c;
    for (int i = 0; i < 8; ++i) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}
std::string Resealed(std::string body) {
  uint32_t crc = Crc32(body);
  for (int i = 0; i < 4; ++i) body.push_back(char(crc >> (8 * i)));
  return body;
}

TEST_F(MacroFileTest, AFileThatIsNotAWholeMacroFileLoadsNothing) {
  std::string good = SavedFile();
  std::string body = good.substr(0, good.size() - 4);
  auto with = [&](size_t at, char c) {
    std::string b = body;
    b[at] = c;
    return Resealed(b);
  };
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"another program's", std::string("MZ\x90\x00\x03\x00\x00\x00\x04\x00\x00\x00\xFF\xFF\x00\x00\xB8\x00\x00\x00", 20)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"cut in the header", good.substr(0, 10)},
      {"a byte more", good + "x"},
      {"a key changed", [&] { std::string f = good; f[20] ^= 1; return f; }()},
      {"a later version", with(8, 2)},
      {"one macro more than it holds", with(10, 3)},
      {"one macro fewer", with(10, 1)},
      {"a count of 0", with(18, 0)},
      {"a count past the records", with(18, 100)},
      {"no 0 at the end of a macro", with(24, 1)},
      {"a 0 inside a macro", [&] { std::string b = body; b[20] = b[21] = 0; return Resealed(b); }()},
      {"a records length that is wrong", with(12, char(body[12] - 2))},
  };
  tazu::HeadlessMachine pc(Options());
  MCR_RegisterMacro(K_F1, 2, HeapKeys({kC, 0}));
  for (const Case& c : cases) {
    tmp.File("c/bad.tzm", c.file);
    EXPECT_EQ(MCR_ReadFile("C:\\BAD.TZM"), 13) << c.what;
    EXPECT_EQ(MacroCount(), 1) << c.what;
    EXPECT_EQ(MCR_MacroExist(K_ALT_A), 0) << c.what;
  }
  EXPECT_EQ(MCR_CloseFile(), 6) << "a refused file is not kept open";
  tmp.File("c/good.tzm", good);
  EXPECT_EQ(MCR_ReadFile("C:\\GOOD.TZM"), 0);
  EXPECT_EQ(MacroCount(), 3);
}

// Random damage, half of it with the check made to match again so that
// the records themselves are read: a file loads whole or not at all.
TEST_F(MacroFileTest, RandomlyDamagedFilesLoadWholeOrNotAtAll) {
  std::string good = SavedFile();
  tazu::HeadlessMachine pc(Options());
  uint32_t seed = 2027;
  auto next = [&] { return (seed = seed * 1103515245 + 12345) >> 8; };
  int loaded = 0, macros = 0;
  for (int run = 0; run < 400; ++run) {
    std::string body = good.substr(0, good.size() - 4);
    switch (next() % 3) {
      case 0: body[next() % body.size()] = char(next()); break;
      case 1: body.resize(next() % body.size()); break;
      default: body.insert(next() % body.size(), std::string(1 + next() % 6, char(next()))); break;
    }
    std::string file = next() % 2 ? Resealed(body) : body + good.substr(good.size() - 4);
    tmp.File("c/rand.tzm", file);
    int16_t result = MCR_ReadFile("C:\\RAND.TZM");
    ASSERT_TRUE(result == 0 || result == 13) << run << ": " << result;
    if (result == 0) {
      ++loaded;
      macros += uint8_t(file[10]) | uint8_t(file[11]) << 8;
    }
    ASSERT_EQ(MacroCount(), macros) << run;
  }
  EXPECT_GT(loaded, 0) << "some damage leaves a valid file (a changed key)";
  EXPECT_LT(loaded, 200);
}

// Macros that hold their own hot key, first and last, read from a valid
// file: each plays once, its hot key inside it a plain key, and the Esc
// typed after it reaches the program.
TEST_F(MacroFileTest, MacrosHoldingTheirOwnHotKeyPlayOnceFromAFile) {
  int code = InChild([](tazu::HeadlessMachine&) {
    MCR_RegisterMacro(K_ALT_F, 3, HeapKeys({K_ALT_F, kA, 0}));
    MCR_RegisterMacro(K_ALT_L, 3, HeapKeys({kB, K_ALT_L, 0}));
    return MCR_SaveMacro("C:\\SELF.TZM") == 0 && MCR_CloseFile() == 0 ? 0 : 1;
  });
  ASSERT_EQ(code, 0);
  tazu::HeadlessMachine pc(Options());
  ASSERT_EQ(MCR_ReadFile("C:\\SELF.TZM"), 0);
  for (auto [hot_key, played] : {std::pair{K_ALT_F, Keys{K_ALT_F, kA}}, std::pair{K_ALT_L, Keys{kB, K_ALT_L}}}) {
    pc.Key(hot_key);
    pc.KeyAfter(50, K_ESC);
    Keys got;
    for (uint16_t k = GetKey(); k != K_ESC && got.size() < 10; k = GetKey()) got.push_back(k);
    EXPECT_EQ(got, played) << hot_key;
  }
}

// The header is read first: a file bigger than the macros its header
// counts could fill, or a foreign one, is refused without being read, so
// reading it takes no memory to speak of.  Sparse files of 1.5 and 2 GB.
TEST_F(MacroFileTest, AHugeFileIsRefusedUnread) {
  std::string good = SavedFile();
  tazu::HeadlessMachine pc(Options());
  const uint64_t size = 1536ull << 20;  // 1.5 GB
  auto header = [&](uint16_t macros) {
    std::string h = good.substr(0, 16);
    h[10] = char(macros), h[11] = char(macros >> 8);
    uint32_t length = uint32_t(size - 20);
    for (int i = 0; i < 4; ++i) h[12 + i] = char(length >> (8 * i));
    return h;
  };
  struct Case {
    const char* what;
    std::string start;
    uint64_t size;
  } cases[] = {
      {"zeros", "", size},
      {"two macros in 1.5 GB", header(2), size},
      {"the most macros, none valid", header(0xFFFF), size},
      {"past what DOS's pointer reaches", good, 1ull << 31},
  };
  for (const Case& c : cases) {
    tmp.File("c/huge.tzm", c.start);
    std::filesystem::resize_file(tmp / "c/huge.tzm", c.size);
    struct rusage before {}, after {};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(MCR_ReadFile("C:\\HUGE.TZM"), 13) << c.what;
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << c.what << ": kilobytes more at the peak";
    EXPECT_EQ(MacroCount(), 0) << c.what;
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define TAZU_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAZU_ASAN 1
#endif
#endif

// A valid file of 16 MB of macros read with 8 MB of memory to spare:
// 8, nothing loaded, and the program goes on.
TEST_F(MacroFileTest, RunningShortOfMemoryAnswersEight) {
#ifdef TAZU_ASAN
  GTEST_SKIP() << "the address sanitizer's own memory cannot be limited";
#else
  int code = InChild([](tazu::HeadlessMachine&) {
    Keys longest(32768, kA);
    longest.back() = 0;
    for (uint16_t i = 0; i < 256; ++i) MCR_RegisterMacro(uint16_t(0x1000 + i), 32768, HeapKeys(longest));
    return MCR_SaveMacro("C:\\BIG.TZM") == 0 && MCR_CloseFile() == 0 ? 0 : 1;
  });
  ASSERT_EQ(code, 0);
  code = InChild([](tazu::HeadlessMachine&) {
    // The address space in use now, and 8 MB more as the limit.
    size_t used = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      unsigned long pages = 0;
      if (std::fscanf(f, "%lu", &pages) == 1) used = pages * size_t(sysconf(_SC_PAGESIZE));
      std::fclose(f);
    }
    if (used == 0) return 3;
    struct rlimit limit = {used + (8u << 20), used + (8u << 20)};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return 4;
    if (MCR_ReadFile("C:\\BIG.TZM") != 8) return 5;
    return MacroCount() == 0 ? 0 : 6;
  });
  EXPECT_EQ(code, 0);
  tazu::HeadlessMachine pc(Options());
  EXPECT_EQ(MCR_ReadFile("C:\\BIG.TZM"), 0) << "with the memory it needs, the file reads";
  EXPECT_EQ(MacroCount(), 256);
#endif
}

TEST_F(MacroFileTest, SaveRewritesTheOpenFile) {
  tazu::HeadlessMachine pc(Options());
  EXPECT_EQ(MCR_SaveMacro(nullptr), 3) << "no file open and no name";
  EXPECT_EQ(MCR_ReadFile("C:\\NONE.TZM"), 2);
  MCR_RegisterMacro(K_ALT_A, 3, HeapKeys({kA, kB, 0}));
  MCR_RegisterMacro(K_ALT_B, 2, HeapKeys({kC, 0}));
  ASSERT_EQ(MCR_SaveMacro("C:\\KEYS.TZM"), 0);
  size_t two = tmp.Read("c/keys.tzm").size();
  std::free(MCR_UnregisterMacro(K_ALT_A));
  // The open file is used, whatever name is given; it ends after the image.
  ASSERT_EQ(MCR_SaveMacro("C:\\OTHER.TZM"), 0);
  EXPECT_EQ(tmp.Read("c/keys.tzm").size(), two - 2 * (2 + 3));
  EXPECT_EQ(MCR_ReadFile("C:\\OTHER.TZM"), 2);
  ASSERT_EQ(MCR_CloseFile(), 0);
  std::free(MCR_UnregisterMacro(K_ALT_B));
  ASSERT_EQ(MCR_ReadFile("C:\\KEYS.TZM"), 0);
  EXPECT_EQ(MacroCount(), 1);
  EXPECT_EQ(Read(pc, K_ALT_B), (Keys{kC}));
}

TEST_F(MacroFileTest, AMacroTooLongForTheFileIsNotSaved) {
  tazu::HeadlessMachine pc(Options());
  Keys longest(32768, kA);
  longest.back() = 0;  // 32767 keys and the 0: the most a file holds
  MCR_RegisterMacro(K_ALT_A, 32768, HeapKeys(longest));
  ASSERT_EQ(MCR_SaveMacro("C:\\LONG.TZM"), 0);
  ASSERT_EQ(MCR_CloseFile(), 0);
  Keys longer(32769, kB);
  longer.back() = 0;
  MCR_RegisterMacro(K_ALT_B, 0, HeapKeys(longer));
  EXPECT_EQ(MCR_SaveMacro("C:\\LONGER.TZM"), 13);
  int16_t mode;
  EXPECT_EQ(GetFileMode("C:\\LONGER.TZM", &mode), 2) << "no file made";
}

}  // namespace
