// FileBox, WFileBox and FileBox3 on host directories: the layouts, entering
// a directory, going up, choosing a file, an empty floppy drive, searches
// that find nothing, paths that would not fit, large directories, hidden
// files, a directory removed while the box is open, and FileBox3 short of
// memory.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/drive_fixture.h"
#include "ports.h"
#include "support/unprivileged.h"
#include "tazukeys.h"

using tazu::test::DriveTest;

namespace {

constexpr uint16_t kLook = K_F9;  // a trap key: keeps the screen as it is then

tazu::HeadlessMachine* g_pc = nullptr;
std::vector<std::string> g_looks;  // the screens kLook kept
int g_beeps = 0;                   // 440 Hz tones started

enum Kind { kFileBox, kWFileBox, kFileBox3 };
const char* const kKindNames[] = {"FileBox", "WFileBox", "FileBox3"};

// One box of any kind with the path buffer it works on.  Bytes past the
// 160 of the buffer are a guard that no box may touch.
struct AnyBox {
  Kind kind;
  FBData fb{};
  FB3Data fb3{};
  char buffer[kFileBoxPathSize + 32];

  explicit AnyBox(Kind k) : kind(k) { std::memset(buffer, 0x55, sizeof buffer); }
  char* path() { return buffer; }
  bool GuardIntact() const {
    for (size_t i = kFileBoxPathSize; i < sizeof buffer; ++i)
      if (buffer[i] != 0x55) return false;
    return true;
  }
  int16_t Send(int16_t msg) {
    switch (kind) {
      case kFileBox: return FileBox(msg, &fb);
      case kWFileBox: return WFileBox(msg, &fb);
      default: return FileBox3(msg, &fb3);
    }
  }
  // INIT, the path, colours 1Fh / 70h, DRAW.
  void Open(const char* start, std::function<void(AnyBox&)> more = nullptr) {
    ASSERT_EQ(Send(INIT), 0);
    std::memset(buffer, 0, kFileBoxPathSize);
    std::strcpy(buffer, start);
    fb.Path = fb3.Path = buffer;
    fb.Color = fb3.Color = 0x1F;
    fb.SelColor = fb3.SelColor = 0x70;
    if (more) more(*this);
    ASSERT_EQ(Send(DRAW), 0);
  }
  int16_t Run() { return Send(FB_RUN); }
};

struct FileBoxTest : DriveTest {
  void SetUp() override {
    g_looks.clear();
    g_beeps = 0;
  }
  void Start(std::vector<std::string> more = {}) {
    Boot(std::move(more));
    g_pc = pc.get();
    MCR_RegisterTrapKey(kLook, [] { g_looks.push_back(g_pc->Screen()); });
    tazu::pc::SetSpeakerObserver([] {
      static bool on = false;
      tazu::pc::SpeakerPorts s = tazu::pc::GetSpeakerPorts();
      bool now = (s.port61 & 3) == 3;
      if (now && !on) ++g_beeps;
      on = now;
    });
  }
  // C:\R.TXT, C:\DOC\A.DOC, X.TXT, SUB\Y.TXT, SUB\Z.DOC.
  void StartDoc(std::vector<std::string> more = {}) {
    tmp.File("c/r.txt");
    tmp.File("c/doc/a.doc");
    tmp.File("c/doc/x.txt");
    tmp.File("c/doc/sub/y.txt");
    tmp.File("c/doc/sub/z.doc");
    Start(std::move(more));
  }
  // Keys one after another in virtual time, from now on.  A trap key
  // empties the BIOS buffer, so keys after one come with room between.
  void Keys(std::initializer_list<uint16_t> keys, uint32_t gap = 5) {
    uint32_t t = 5;
    for (uint16_t k : keys) pc->KeyAfter(t += gap, k);
  }
};

}  // namespace

// Where each box puts its parts with the record's defaults: the double
// frame, the prompt and path, the list, the two captions, LOAD active.
TEST_F(FileBoxTest, EachBoxIsLaidOutFromItsRecord) {
  tmp.File("c/a.txt");
  Start();
  struct Case {
    Kind kind;
    int top, left, bottom, right;
    int list_bottom, list_right;
    int load_row, load_col, cancel_row, cancel_col;
  } cases[] = {
      {kFileBox, 5, 20, 19, 59, 18, 42, 11, 47, 15, 46},
      {kWFileBox, 0, 0, 24, 79, 20, 77, 22, 5, 22, 17},
      {kFileBox3, 1, 5, 22, 73, 21, 57, 17, 62, 20, 61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kKindNames[c.kind]);
    AnyBox box(c.kind);
    box.Open("");
    EXPECT_EQ(pc->Char(c.top, c.left), 0xC9);
    EXPECT_EQ(pc->Char(c.bottom, c.right), 0xBC);
    EXPECT_EQ(pc->Text(c.top + 1, c.left + 2, 11), "DIR: C:\\*.*") << "an empty buffer: the current directory";
    EXPECT_STREQ(box.path(), "C:\\*.*");
    EXPECT_EQ(pc->Attr(c.top + 1, c.left + 7), 0x70);
    EXPECT_EQ(pc->Char(c.top + 2, c.left + 2), 0xDA);
    EXPECT_EQ(pc->Char(c.list_bottom, c.list_right), 0xD9);
    EXPECT_EQ(pc->Text(c.top + 3, c.left + 3, 5), "A.TXT");
    EXPECT_EQ(pc->Text(c.load_row, c.load_col, 8), "\xF0 LOAD \xF0");
    EXPECT_EQ(pc->Text(c.cancel_row, c.cancel_col, 10), "\xF0 CANCEL \xF0");
    EXPECT_EQ(pc->Attr(c.load_row, c.load_col), 0x70) << "LOAD starts active";
    EXPECT_EQ(pc->Attr(c.cancel_row, c.cancel_col), 0x1F);
  }
  EXPECT_EQ(pc->Text(4, 60, 11), "Volume name");
  EXPECT_EQ(pc->Text(8, 60, 10), "bytes free");
  EXPECT_EQ(pc->Text(10, 60, 9), "Files: 1 ");
}

// Enter on a directory enters it and the list starts at its first entry;
// Enter on a file ends the run with the directory and the name.  Nothing
// on the host changes.
TEST_F(FileBoxTest, EnteringADirectoryAndChoosingAFile) {
  StartDoc();
  auto before = HostState();
  for (Kind kind : {kFileBox, kWFileBox, kFileBox3}) {
    SCOPED_TRACE(kKindNames[kind]);
    AnyBox box(kind);
    box.Open("C:\\*.*");
    // R.TXT, DOC: Tab to the list, Down to DOC, in; x jumps to X.TXT.
    Keys({K_TAB, K_DOWN, K_ENTER, kLook, 'x', K_ENTER});
    EXPECT_EQ(box.Run(), 0);
    EXPECT_STREQ(box.path(), "C:\\DOC\\X.TXT");
    ASSERT_EQ(g_looks.size(), 1u);
    EXPECT_NE(g_looks[0].find("DIR: C:\\DOC\\*.*"), std::string::npos);
    EXPECT_NE(g_looks[0].find("A.DOC"), std::string::npos) << "C:\\DOC listed";
    EXPECT_TRUE(box.GuardIntact());
    g_looks.clear();
  }
  EXPECT_EQ(HostState(), before);
}

// The parent entry takes the last directory off and keeps the pattern;
// the focus stays in the list, so the next Enter chooses from C:\DOC.
TEST_F(FileBoxTest, GoingUpFromASubdirectory) {
  StartDoc();
  for (Kind kind : {kFileBox, kWFileBox, kFileBox3}) {
    SCOPED_TRACE(kKindNames[kind]);
    AnyBox box(kind);
    box.Open("C:\\DOC\\SUB\\*.TXT");
    // Y.TXT, then the parent ("<.." or PARENT-DIR).
    Keys({K_TAB, K_DOWN, K_ENTER, kLook, K_ENTER});
    EXPECT_EQ(box.Run(), 0);
    ASSERT_EQ(g_looks.size(), 1u);
    EXPECT_NE(g_looks[0].find("DIR: C:\\DOC\\*.TXT"), std::string::npos);
    EXPECT_EQ(g_looks[0].find("A.DOC"), std::string::npos) << "the pattern still applies";
    EXPECT_STREQ(box.path(), "C:\\DOC\\X.TXT");
    g_looks.clear();
  }
}

// Esc ends every box with -1; FileBox and WFileBox keep the last path,
// FileBox3 zeroes the buffer.  The relative path DOC\ goes up to nothing.
TEST_F(FileBoxTest, CancelAndGoingUpARelativePath) {
  StartDoc();
  for (Kind kind : {kFileBox, kWFileBox, kFileBox3}) {
    SCOPED_TRACE(kKindNames[kind]);
    AnyBox box(kind);
    box.Open("DOC\\*.*");
    // A.DOC, X.TXT, then the parent: up to "*.*", the root.
    Keys({K_TAB, K_DOWN, K_DOWN, K_ENTER, kLook, K_ESC});
    EXPECT_EQ(box.Run(), -1);
    ASSERT_EQ(g_looks.size(), 1u);
    EXPECT_NE(g_looks[0].find("DIR: *.*  "), std::string::npos);
    EXPECT_NE(g_looks[0].find("R.TXT"), std::string::npos);
    if (kind == kFileBox3)
      EXPECT_EQ(std::string(box.path(), kFileBoxPathSize), std::string(kFileBoxPathSize, '\0'));
    else
      EXPECT_STREQ(box.path(), "*.*");
    EXPECT_TRUE(box.GuardIntact());
    g_looks.clear();
  }
}

// A:\*.* typed with no diskette in the drive: the critical-error box over
// "Reading..."; after CANCEL the list is empty and unusable, Tab only
// beeps and the typing goes on in the path field; Esc still cancels.
TEST_F(FileBoxTest, AnEmptyFloppyDriveMakesTheListUnusable) {
  StartDoc({"--drive=A:"});
  TrapInt24();
  AnyBox box(kWFileBox);  // its list is not under the critical-error box
  box.Open("C:\\*.*");
  uint32_t t = 5;
  auto at = [&](uint16_t k) { pc->KeyAfter(t += 5, k); };
  for (int i = 0; i < 6; ++i) at(K_BACKSPACE);
  for (char ch : std::string("A:\\*.*")) at(uint8_t(ch));
  at(K_ENTER);
  at(kLook);  // in the critical-error box
  at(K_ESC);  // its CANCEL
  at(kLook);
  at(K_TAB);
  at('Z');
  at(K_ESC);
  EXPECT_EQ(box.Run(), -1);
  ASSERT_EQ(g_looks.size(), 2u);
  EXPECT_NE(g_looks[0].find("Drive not ready!"), std::string::npos);
  EXPECT_NE(g_looks[0].find("Reading..."), std::string::npos);
  EXPECT_EQ(g_looks[1].find("Reading..."), std::string::npos);
  EXPECT_EQ(g_looks[1].find("R.TXT"), std::string::npos) << "the list is empty";
  EXPECT_EQ(g_beeps, 1) << "Tab beeped";
  EXPECT_STREQ(box.path(), "A:\\*.*Z") << "the focus stayed on the path";
}

// *.XYZ in a root without subdirectories: the search's message, and the
// list and LOAD are out of reach until a directory is read.
TEST_F(FileBoxTest, APatternThatMatchesNothingInARootWithoutSubdirectories) {
  tmp.File("c/a.txt");
  Start();
  for (Kind kind : {kFileBox, kWFileBox, kFileBox3}) {
    SCOPED_TRACE(kKindNames[kind]);
    g_beeps = 0;
    AnyBox box(kind);
    pc->KeyAfter(10, kLook);  // in the error box, which DRAW shows
    pc->KeyAfter(20, K_ENTER);
    box.Open("C:\\*.XYZ");
    ASSERT_EQ(g_looks.size(), 1u);
    bool message = g_looks[0].find("No files found") != std::string::npos ||
                   g_looks[0].find("File not found") != std::string::npos;
    EXPECT_TRUE(message) << g_looks[0];
    // Tab and Shift-Tab only beep.
    Keys({K_TAB, K_SHIFT_TAB, K_ESC});
    EXPECT_EQ(box.Run(), -1);
    EXPECT_EQ(g_beeps, 2);
    g_looks.clear();
  }
}

// A path typed to the field's end without Enter, then a choice in the
// list: entering DOC or choosing R.TXT would pass the 160 bytes, so each is
// refused with a message and the box stays as it was.
TEST_F(FileBoxTest, AChoiceWhosePathWouldNotFitIsRefused) {
  StartDoc();
  std::string typed = "C:\\";
  for (int i = 0; i < 17; ++i) typed += "ABCDEFGH\\";
  typed += "*.*";
  ASSERT_EQ(typed.size(), size_t(kFileBoxPathSize - 1));
  struct Case {
    const char* what;
    std::vector<uint16_t> keys;  // in the list, which holds R.TXT and <DOC
  } cases[] = {{"entering DOC", {K_DOWN, K_ENTER}}, {"choosing R.TXT", {K_ENTER}}};
  for (Kind kind : {kFileBox, kWFileBox, kFileBox3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kKindNames[kind]) + ", " + c.what);
      AnyBox box(kind);
      box.Open("C:\\*.*");
      uint32_t t = 5;
      auto at = [&](uint16_t k) { pc->KeyAfter(t += 5, k); };
      for (int i = 0; i < 6; ++i) at(K_BACKSPACE);
      for (char ch : typed) at(uint8_t(ch));
      at(K_TAB);
      for (uint16_t k : c.keys) at(k);
      at(kLook);  // in the message box
      at(K_ENTER);
      at(kLook);
      at(K_ESC);
      EXPECT_EQ(box.Run(), -1);
      ASSERT_EQ(g_looks.size(), 2u);
      EXPECT_NE(g_looks[0].find("Path too long"), std::string::npos);
      EXPECT_NE(g_looks[1].find("R.TXT"), std::string::npos) << "the list as it was";
      if (kind != kFileBox3) {
        EXPECT_EQ(box.path(), typed);
      }
      EXPECT_TRUE(box.GuardIntact());
      g_looks.clear();
    }
  }
}

// Entering a directory would make a path that the field holds but DOS
// does not take: "Path too long", and the box stays where it was, its
// list and the way up still there to choose from.
TEST_F(FileBoxTest, EnteringADirectoryPastWhatDosTakes) {
  StartDoc();
  std::string start = "C:\\";
  while (start.size() < 117) start += ".\\";
  start += "DOC\\*.*";
  ASSERT_EQ(start.size(), 124u);  // SUB's would be 128
  const char* parent[] = {"<..", "<..", "PARENT-DIR"};
  for (Kind kind : {kFileBox, kWFileBox, kFileBox3}) {
    SCOPED_TRACE(kKindNames[kind]);
    AnyBox box(kind);
    box.Open(start.c_str());
    // A.DOC, X.TXT, the parent, SUB.
    Keys({K_TAB, K_DOWN, K_DOWN, K_DOWN, K_ENTER, kLook, K_ENTER, kLook, 'x', K_ENTER});
    EXPECT_EQ(box.Run(), 0);
    ASSERT_EQ(g_looks.size(), 2u);
    EXPECT_NE(g_looks[0].find("Path too long"), std::string::npos);
    EXPECT_NE(g_looks[1].find("X.TXT"), std::string::npos) << "the list as it was";
    EXPECT_NE(g_looks[1].find(parent[kind]), std::string::npos) << "and the way up";
    EXPECT_EQ(std::string(box.path()), start.substr(0, start.size() - 3) + "X.TXT");
    EXPECT_TRUE(box.GuardIntact());
    g_looks.clear();
  }
}

// Sizes of eight digits and more, and one past what DOS's 32-bit size
// holds, keep every line inside the list with its attribute letters, and
// the largest first under the demonstration's sort flags.
TEST_F(FileBoxTest, FileBox3KeepsItsColumnsWithLargeFiles) {
  FileAt("c/big/mid.dat", 123'456'789, 2024, 6, 1);
  FileAt("c/big/huge.img", 5ull << 30, 2024, 6, 2);
  FileAt("c/big/nine.dat", 9'999'999, 2024, 6, 3);
  FileAt("c/big/small.txt", 10, 2024, 6, 4);
  Start();
  AnyBox box(kFileBox3);
  box.Open("C:\\BIG\\*.*", [](AnyBox& b) { b.fb3.Sort = FB3_BY_SIZE | FB3_REVERSE | FB3_DIRS_FIRST; });
  const char* rows[] = {
      "PARENT-DIR      <DIR>  ",
      "HUGE.IMG       >4095M  06-02-24  12:00:00  A----",
      "MID.DAT       120563K  06-01-24  12:00:00  A----",
      "NINE.DAT      9999999  06-03-24  12:00:00  A----",
      "SMALL.TXT          10  06-04-24  12:00:00  A----",
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    std::string want = rows[i];
    EXPECT_EQ(pc->Text(4 + i, 8, int(want.size())), want);
    EXPECT_EQ(pc->Char(4 + i, 57), 0xB3) << "the list's frame where it was";
  }
  Keys({K_ESC});
  EXPECT_EQ(box.Run(), -1);
}

// 2,000 files with long and odd host names: the list stops at its limit
// with the directories kept, the last entry can be chosen, nothing is
// written past the buffer.
TEST_F(FileBoxTest, ThousandsOfFilesWithOddNames) {
  const char* const stems[] = {"a file with spaces", "several.dots.in.it", "Ünïcödé", "CaseOnly", "caseonly"};
  for (int i = 0; i < 2000; ++i)
    tmp.File("c/big/" + std::string(stems[i % 5]) + " " + std::to_string(i) + ".long-extension");
  tmp.Dir("c/big/zsub");
  Start();
  for (Kind kind : {kFileBox, kWFileBox, kFileBox3}) {
    SCOPED_TRACE(kKindNames[kind]);
    AnyBox box(kind);
    box.Open("C:\\BIG\\*.*");
    if (kind != kFileBox3) {
      EXPECT_TRUE(FileListCut);
      EXPECT_EQ(FileCount, kFileListEntries);
    } else {
      EXPECT_EQ(pc->Text(10, 60, 12), "Files: 1,024") << "a full store, the count uncut";
    }
    // The last entry is the directory ZSUB: in, and up again; the first
    // file is then chosen.
    Keys({K_TAB, K_END, K_ENTER, kLook, K_DOWN, K_ENTER, K_HOME, K_ENTER});
    EXPECT_EQ(box.Run(), 0);
    ASSERT_EQ(g_looks.size(), 1u);
    EXPECT_NE(g_looks[0].find("DIR: C:\\BIG\\ZSUB\\*.*"), std::string::npos);
    std::string chosen = box.path();
    EXPECT_EQ(chosen.rfind("C:\\BIG\\", 0), 0u) << chosen;
    EXPECT_LE(chosen.size(), 7u + 12u);
    EXPECT_TRUE(box.GuardIntact());
    g_looks.clear();
  }
}

// The demonstration's masks: 17h lists hidden files, 10h does not.
TEST_F(FileBoxTest, HiddenFilesOnlyWithTheirBit) {
  tmp.File("c/.hidden");
  tmp.File("c/plain.txt");
  Start();
  AnyBox box(kFileBox);
  box.Open("", [](AnyBox& b) { b.fb.Attr = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_DIREC; });
  EXPECT_EQ(FileCount, 2);
  AnyBox wide(kWFileBox);
  wide.Open("");
  EXPECT_EQ(FileCount, 1);
  EXPECT_STREQ(FileList[0], "PLAIN.TXT");
}

// A directory that goes away while the box is open: the DOS message, an
// unusable list, Esc still cancels.
TEST_F(FileBoxTest, ADirectoryRemovedWhileTheBoxIsOpen) {
  StartDoc();
  AnyBox box(kFileBox);
  box.Open("C:\\DOC\\*.*");
  std::filesystem::remove_all(tmp / "c/doc/sub");
  // A.DOC, X.TXT, <.., <SUB.
  Keys({K_TAB, K_END, K_ENTER, kLook, K_ENTER, K_ESC});
  EXPECT_EQ(box.Run(), -1);
  ASSERT_EQ(g_looks.size(), 1u);
  EXPECT_NE(g_looks[0].find("Path not found"), std::string::npos);
  EXPECT_STREQ(box.path(), "C:\\DOC\\SUB\\*.*");
}

// A subdirectory that may not be read: "Access denied" when it is entered.
TEST_F(FileBoxTest, AnUnreadableSubdirectory) {
  tmp.File("c/a.txt");
  tmp.Dir("c/locked");
  chmod(tmp.path().c_str(), 0755);
  chmod((tmp / "c/locked").c_str(), 0);
  tazu::test::ChildResult r = tazu::test::AsUnprivileged([&] {
    Start();
    AnyBox box(kFileBox);
    box.Open("C:\\*.*");
    Keys({K_TAB, K_END, K_ENTER, kLook, K_ENTER, K_ESC});
    int16_t result = box.Run();
    bool denied = g_looks.size() == 1 && g_looks[0].find("Access denied") != std::string::npos;
    std::fprintf(stderr, "result %d, looks %zu\n", result, g_looks.size());
    return result == -1 && denied ? 0 : 1;
  });
  if (r.code == 77) GTEST_SKIP() << "cannot run as an ordinary user here";
  EXPECT_EQ(r.code, 0) << r.err;
}

// Without memory for its entries FileBox3 draws and runs nothing.
TEST_F(FileBoxTest, FileBox3WithoutMemory) {
  tmp.File("c/a.txt");
  Start();
  static int live = 0;
  static bool refuse = true;
  static const DirStoreHeap kHeap = {
      [](size_t n) -> void* {
        if (refuse) return nullptr;
        ++live;
        return std::malloc(n);
      },
      [](void* p, size_t n) { return std::realloc(p, n); },
      [](void* p) {
        --live;
        std::free(p);
      }};
  SetDirStoreHeap(&kHeap);
  char path[kFileBoxPathSize] = "C:\\*.*";
  FB3Data fb{};
  fb.Color = 0x33;
  EXPECT_EQ(FileBox3(INIT, &fb), -1);
  EXPECT_EQ(fb.Color, 0x33) << "the record is left as it was";
  fb.Path = path;
  std::string screen = pc->Screen();
  EXPECT_EQ(FileBox3(DRAW, &fb), -2);
  EXPECT_EQ(FileBox3(FB_RUN, &fb), -2);
  EXPECT_EQ(pc->Screen(), screen) << "nothing drawn";

  refuse = false;
  ASSERT_EQ(FileBox3(INIT, &fb), 0);
  fb.Path = path;
  ASSERT_EQ(FileBox3(DRAW, &fb), 0);
  EXPECT_EQ(live, 2);
  pc->KeyAfter(10, K_ESC);
  EXPECT_EQ(FileBox3(FB_RUN, &fb), -1);
  EXPECT_EQ(live, 0) << "the run gave the store back";
  EXPECT_EQ(FileBox3(FB_RUN, &fb), -2) << "and the next run needs a DRAW";
  SetDirStoreHeap(nullptr);
}

// Other captions, prompt and button places.
TEST_F(FileBoxTest, SetUserLangMovesTheButtons) {
  tmp.File("c/a.txt");
  Start();
  const FBPrompts spanish = {"< CARGAR >", "< ANULAR >", "DIR.", 2, 20};
  WF_SetUserLang(&spanish);
  AnyBox box(kWFileBox);
  box.Open("");
  EXPECT_EQ(pc->Text(1, 2, 4), "DIR.");
  EXPECT_EQ(pc->Text(22, 2, 10), "< CARGAR >");
  EXPECT_EQ(pc->Text(22, 20, 10), "< ANULAR >");
  WF_SetUserLang(nullptr);
  box.Open("");
  EXPECT_EQ(pc->Text(22, 5, 8), "\xF0 LOAD \xF0");
}

namespace {

// Presses that kPress makes, one each time it is pressed: column, row,
// whether it is the second of a double click.
struct PressAt {
  int16_t col, row;
  bool double_click;
};
std::vector<PressAt> g_presses;
constexpr uint16_t kPress = K_F10;

void NextPress() {
  if (g_presses.empty()) return;
  PressAt p = g_presses.front();
  g_presses.erase(g_presses.begin());
  MSE_LpX.Store(p.col);
  MSE_LpY.Store(p.row);
  MSE_DoubleClick.Store(p.double_click ? 1 : 0);
  MSE_LPress.Store(1);
}

}  // namespace

// While the list is unusable a press on it or on LOAD only beeps and the
// path field keeps the keys; a press on CANCEL cancels.  Once a directory
// is listed, a double click enters one and a click on LOAD chooses.
TEST_F(FileBoxTest, PressesOnTheListAndTheButtons) {
  StartDoc();
  MCR_RegisterTrapKey(kPress, NextPress);
  AnyBox box(kFileBox);  // list rows 7-18 from column 22, LOAD (11, 47-54), CANCEL (15, 46-55)
  pc->KeyAfter(10, K_ENTER);  // the error box of DRAW
  box.Open("C:\\NOPE\\*.*");
  g_beeps = 0;
  g_presses = {{25, 9, false}, {50, 11, false}, {50, 15, false}};
  Keys({kPress, kPress, 'Q', kPress}, 50);
  EXPECT_EQ(box.Run(), -1);
  EXPECT_EQ(g_beeps, 2);
  EXPECT_STREQ(box.path(), "C:\\NOPE\\*.*Q");

  // R.TXT on row 8, <DOC on row 9; in C:\DOC A.DOC is the first entry.
  box.Open("C:\\*.*");
  g_presses = {{25, 9, false}, {25, 9, true}, {50, 11, false}};
  Keys({kPress, kPress, kPress}, 50);
  EXPECT_EQ(box.Run(), 0);
  EXPECT_STREQ(box.path(), "C:\\DOC\\A.DOC");
}
