// FileBox3's detailed listing: the line layout, sorting by each key, the
// store and its allocation fallbacks, the drive information.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "files/drive_fixture.h"
#include "pc.h"

using tazu::test::Entries;
using tazu::test::DriveTest;
using Lines = std::vector<std::string>;

namespace {

// Lists a temporary host directory through a booted machine and checks the text lines, their order
// and the counts. The test sets the request in rec and the sort flags in store; a read then leaves
// the lines, the null-terminated Table and the drive details in store, and the counts in rec. Read
// allocates the store on first use and keeps it for later reads, so a test that wants a small
// store must allocate it beforehand. The later tests replace the store's heap with one of limited
// size to force its fallbacks.
struct DirListingTest : DriveTest {
  DirListing store{};
  char path[160] = "C:\\*.*";
  FB3Data rec{};

  void SetUp() override {
    rec.Path = path;
    rec.Attr = FA_DIREC;
    rec.Display = FB3_SIZE | FB3_DATE | FB3_TIME | FB3_ATTR;
    store.Sort = FB3_BY_NAME;
  }
  void TearDown() override {
    // Free first, then restore the heap: blocks from the budget heap must go back through
    // BudgetFree or its counts would be wrong for the next test.
    DirListingFree(&store);
    SetDirStoreHeap(nullptr);
  }
  int16_t Read(const char* p) {
    std::strcpy(path, p);
    // Lines is null until an allocation succeeds. EXPECT is used because ASSERT cannot return from
    // a function that gives a value.
    if (!store.Lines) {
      EXPECT_EQ(DirListingAlloc(&store), 0);
    }
    return DirListingRead(&store, &rec);
  }
  // The first word of every line, in list order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const std::string& l : Entries(store.Table)) out.push_back(l.substr(0, l.find(' ')));
    return out;
  }
};

}  // namespace

TEST_F(DirListingTest, LineLayoutFollowsTheDisplayFlags) {
  // DOS keeps file times in steps of two seconds, so the tests use even seconds that come back
  // unchanged.
  FileAt("c/doc/a.doc", 1234, 1995, 3, 7, 10, 15, 42);
  chmod((tmp / "c/doc/a.doc").c_str(), 0444);
  Boot();
  struct Case {
    int16_t display;
    const char* line;
  } cases[] = {
      {FB3_SIZE | FB3_DATE | FB3_TIME | FB3_ATTR, "A.DOC            1234  03-07-95  10:15:42  AR---"},
      {FB3_SIZE, "A.DOC            1234"},
      {0, "A.DOC                "},
      {FB3_DATE | FB3_DMY, "A.DOC                  07-03-95"},
      {FB3_DATE | FB3_YMD, "A.DOC                  95-03-07"},
      {FB3_TIME, "A.DOC                  10:15:42"},
      {FB3_ATTR, "A.DOC                  AR---"},
  };
  // Name and size always take the first 21 characters, blank where the size is not shown. The
  // other columns close up: date, time or attributes alone each start at 23, and all together they
  // start at 23, 33 and 43.
  for (const Case& c : cases) {
    rec.Display = c.display;
    store.DateOrder = int16_t(c.display & (FB3_DMY | FB3_YMD));
    ASSERT_EQ(Read("C:\\DOC\\*.DOC"), 0);
    ASSERT_EQ(rec.FileCount, 1);
    EXPECT_STREQ(store.Table[0], c.line);
  }
}

TEST_F(DirListingTest, DirectoryLines) {
  tmp.Dir("c/doc/sub");
  Touch("c/doc/sub", 2026, 12, 23, 8, 30, 4);
  Boot();
  ASSERT_EQ(Read("C:\\DOC\\*.*"), 0);
  EXPECT_EQ(rec.FileCount, 0);
  // The parent entry counts as a directory, so SUB makes two.
  EXPECT_EQ(rec.DirCount, 2);
  Lines lines = Entries(store.Table);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 21), "PARENT-DIR      <DIR>");
  EXPECT_EQ(lines[1], "SUB" + std::string(13, ' ') + "<DIR>  12-23-26  08:30:04  ----D");
  EXPECT_EQ(lines[1][16], '<') << "where the box tells a directory";
  EXPECT_STREQ(store.Count, "2");
}

TEST_F(DirListingTest, EverySortKey) {
  // name       ext   size  date        attributes
  FileAt("c/d/readme", 300, 1999, 5, 1);
  FileAt("c/d/b.txt", 10, 2005, 1, 1);
  FileAt("c/d/a.c", 2000, 1999, 5, 1, 9);
  FileAt("c/d/makefile", 5, 1985, 2, 2);
  FileAt("c/d/zz.bas", 77, 2026, 6, 30);
  chmod((tmp / "c/d/b.txt").c_str(), 0444);
  tmp.Dir("c/d/y");
  tmp.Dir("c/d/x");
  Boot();
  struct Case {
    int16_t sort;
    std::vector<std::string> names;
  } cases[] = {
      {FB3_BY_NAME, {"A.C", "B.TXT", "MAKEFILE", "README", "ZZ.BAS", "PARENT-DIR", "X", "Y"}},
      {FB3_BY_NAME | FB3_REVERSE, {"ZZ.BAS", "README", "MAKEFILE", "B.TXT", "A.C", "PARENT-DIR", "Y", "X"}},
      // No extension first, in the order read; the directories have none.
      {FB3_BY_EXT, {"MAKEFILE", "README", "ZZ.BAS", "A.C", "B.TXT", "PARENT-DIR", "X", "Y"}},
      {FB3_BY_SIZE, {"MAKEFILE", "B.TXT", "ZZ.BAS", "README", "A.C", "PARENT-DIR", "X", "Y"}},
      // 1985, then 1999 at 09:00 before 12:00, 2005, 2026.
      {FB3_BY_DATE, {"MAKEFILE", "A.C", "README", "B.TXT", "ZZ.BAS", "PARENT-DIR", "X", "Y"}},
      // The two directories' keys are equal: reversed, the later comes first.
      {FB3_BY_SIZE | FB3_REVERSE | FB3_DIRS_FIRST,
       {"PARENT-DIR", "Y", "X", "A.C", "README", "ZZ.BAS", "B.TXT", "MAKEFILE"}},
      {FB3_BY_NAME | FB3_DIRS_FIRST, {"PARENT-DIR", "X", "Y", "A.C", "B.TXT", "MAKEFILE", "README", "ZZ.BAS"}},
      {0, {"A.C", "B.TXT", "MAKEFILE", "README", "ZZ.BAS", "PARENT-DIR", "X", "Y"}},
  };
  // One store serves all rounds. The counts stay at 5 and 3, the parent included, so a read must
  // replace the old list and not add to it.
  for (const Case& c : cases) {
    store.Sort = c.sort;
    ASSERT_EQ(Read("C:\\D\\*.*"), 0);
    EXPECT_EQ(Names(), c.names) << "sort flags " << c.sort;
    EXPECT_EQ(rec.FileCount, 5);
    EXPECT_EQ(rec.DirCount, 3);
  }
}

// The date key is year, month, day wherever the date order shows them.
TEST_F(DirListingTest, SortByDateInEveryDateOrder) {
  FileAt("c/dec.txt", 1, 1991, 12, 1);
  FileAt("c/may5.txt", 1, 1991, 5, 5);
  FileAt("c/jan.txt", 1, 1992, 1, 3);
  FileAt("c/may20.txt", 1, 1991, 5, 20);
  FileAt("c/old.txt", 1, 1985, 7, 30);
  FileAt("c/new.txt", 1, 2003, 2, 1);
  Boot();
  // Comparing the shown text would fail here: 01-03-92 would come before 12-01-91, and the year
  // 2003, shown as 03, before 1985.
  const std::vector<std::string> oldest_first = {"OLD.TXT", "MAY5.TXT", "MAY20.TXT", "DEC.TXT", "JAN.TXT", "NEW.TXT"};
  store.Sort = FB3_BY_DATE;
  for (int16_t order : {0, int(FB3_DMY), int(FB3_YMD)}) {
    SCOPED_TRACE(order);
    rec.Display = int16_t(FB3_SIZE | FB3_DATE | order);
    store.DateOrder = order;
    ASSERT_EQ(Read("C:\\*.TXT"), 0);
    EXPECT_EQ(Names(), oldest_first);
  }
  // The last round's year-first order is still set. All six dates differ, so the reversed list is
  // an exact mirror.
  store.Sort = FB3_BY_DATE | FB3_REVERSE;
  ASSERT_EQ(Read("C:\\*.TXT"), 0);
  EXPECT_EQ(Names(), std::vector<std::string>(oldest_first.rbegin(), oldest_first.rend()));
}

// Sizes too long for the column are shown in K or M in its 7 characters,
// so the columns after it stay where they are; the size sort takes the
// sizes themselves, not the text.  DOS's 32-bit size reports a file of 4 GB
// or more as FFFFFFFFh bytes.
TEST_F(DirListingTest, LargeSizesKeepTheColumnsAndTheirOrder) {
  struct Case {
    const char* name;
    uint64_t size;
    const char* shown;
  } cases[] = {
      {"G.DAT", 9'999'999, "9999999"},           {"C.DAT", 10'000'000, "  9765K"},
      {"A.DAT", 99'999'999, " 97656K"},          {"H.DAT", 123'456'789, "120563K"},
      {"B.DAT", 1'023'999'999, "999999K"},       {"F.DAT", 1'024'000'000, "   976M"},
      {"E.DAT", 4'294'967'294, "  4095M"},       {"D.DAT", 5ull << 30, " >4095M"},
  };
  // The table runs from the smallest size to the largest, with names out of alphabetical order so
  // that a name sort would show. Units are of 1024 and rounded down: 10,000,000 bytes give 9765K.
  // 1,024,000,000 bytes would be 1000000K, eight characters, so they become 976M.
  for (const Case& c : cases) FileAt(std::string("c/") + c.name, c.size, 2001, 2, 3, 4, 5, 6);
  Boot();
  store.Sort = FB3_BY_SIZE;
  ASSERT_EQ(Read("C:\\*.DAT"), 0);
  std::vector<std::string> by_size;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    by_size.push_back(c.name);
    auto line = std::find_if(store.Table, store.Table + rec.FileCount,
                             [&](const char* l) { return std::strncmp(l, c.name, 5) == 0; });
    ASSERT_NE(line, store.Table + rec.FileCount);
    // The name is padded to 13 characters, then come one blank and the 7 of the size, which makes
    // the same 21 as in every other line.
    EXPECT_EQ(std::string(*line), std::string(c.name) + std::string(13 - 5 + 1, ' ') + c.shown + "  02-03-01  04:05:06  A----");
  }
  EXPECT_EQ(Names(), by_size);
  store.Sort = FB3_BY_SIZE | FB3_REVERSE;
  ASSERT_EQ(Read("C:\\*.DAT"), 0);
  EXPECT_EQ(Names(), std::vector<std::string>(by_size.rbegin(), by_size.rend()));
}

TEST_F(DirListingTest, SortByAttributes) {
  tmp.File("c/b.txt");
  tmp.File("c/a.txt");
  tmp.File("c/.hidden");
  chmod((tmp / "c/a.txt").c_str(), 0444);
  Boot();
  store.Sort = FB3_BY_ATTR;
  rec.Attr = FA_HIDDEN;
  ASSERT_EQ(Read("C:\\*.*"), 0);
  Lines lines = Entries(store.Table);
  ASSERT_EQ(lines.size(), 3u);
  // The order is that of the shown text, where a dash comes before a letter: A----, A--H-, AR---.
  // By the DOS attribute bits read-only (1) would come before hidden (2).
  EXPECT_EQ(lines[0].substr(0, 5), "B.TXT");
  EXPECT_EQ(lines[1].substr(43), "A--H-");
  EXPECT_EQ(lines[2].substr(0, 5), "A.TXT");
}

TEST_F(DirListingTest, TheTimeDecidesEqualDatesOnlyWhenShown) {
  FileAt("c/a.txt", 1, 2020, 4, 4, 15);
  FileAt("c/b.txt", 1, 2020, 4, 4, 9);
  Boot();
  store.Sort = FB3_BY_DATE;
  ASSERT_EQ(Read("C:\\*.TXT"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"B.TXT", "A.TXT"}));
  // Without FB3_TIME the two keys are equal, although the files are six hours apart.
  rec.Display = FB3_SIZE | FB3_DATE | FB3_ATTR;
  ASSERT_EQ(Read("C:\\*.TXT"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.TXT", "B.TXT"})) << "equal: kept as read";
}

TEST_F(DirListingTest, DriveInformation) {
  tmp.File("c/a.txt");
  tmp.File("c/doc/b.txt");
  Boot({"--label=C:MYDISK"});
  char free_text[15];
  // Drive 3 is C:, counting from A: as 1. The number is turned into text here so that it can be
  // compared with the store's string.
  Bin2Ascii(GetDiskFreeSpace(3), free_text);

  ASSERT_EQ(Read("C:\\*.*"), 0);
  EXPECT_TRUE(store.DriveRead);
  EXPECT_STREQ(store.Label, "MYDISK");
  EXPECT_STREQ(store.FreeBytes, free_text);
  EXPECT_STREQ(store.Count, "2");

  ASSERT_EQ(Read("c:\\DOC\\*.*"), 0);
  EXPECT_STREQ(store.FreeBytes, free_text) << "a small drive letter is the same drive";
  EXPECT_STREQ(store.Label, "") << "the label lives in the root";

  rec.Attr = 0;  // no directory search, so no label search either
  ASSERT_EQ(Read("C:\\*.*"), 0);
  EXPECT_STREQ(store.Label, "");
}

TEST_F(DirListingTest, NothingListed) {
  tmp.File("c/a.txt");
  tmp.File("c/doc/b.txt");
  Boot();
  EXPECT_EQ(Read("C:\\DOC\\*.XYZ"), 0) << "a subdirectory still has its parent";
  EXPECT_EQ(Names(), (std::vector<std::string>{"PARENT-DIR"}));
  // The store still holds the line of the read before, so these checks also show that a failed
  // read clears the list. The count becomes empty text, not "0".
  EXPECT_EQ(Read("C:\\NOPE\\*.*"), 3);
  EXPECT_EQ(store.Table[0], nullptr);
  EXPECT_STREQ(store.Count, "");
  EXPECT_EQ(rec.FileCount + rec.DirCount, 0);
}

TEST_F(DirListingTest, ARootWithoutSubdirectoriesAndNoMatch) {
  tmp.File("c/a.txt");
  Boot();
  // A root has no parent entry to list, so no match at all gives DOS's 18, no more files. The
  // drive did answer, which is why DriveRead is still set.
  EXPECT_EQ(Read("C:\\*.XYZ"), 18);
  EXPECT_EQ(store.Table[0], nullptr);
  EXPECT_STREQ(store.Count, "");
  EXPECT_TRUE(store.DriveRead);
}

TEST_F(DirListingTest, ACriticalErrorListsNothing) {
  Boot({"--drive=A:"});
  // Answer the critical error with Fail, as the box's CANCEL does.
  tazu::pc::SetVector(0x24, tazu::pc::RegisterRoutine([](tazu::pc::Regs& r) {
    // The flag tells the library that the error was not resolved, and AL tells DOS to fail the
    // call.
    Int24Failed = 1;
    r.al = 3;
  }));
  // The result is negative, which keeps a critical error apart from DOS codes such as 3 and 18.
  EXPECT_EQ(Read("A:\\*.*"), -1);
  EXPECT_EQ(store.Table[0], nullptr);
  EXPECT_FALSE(store.DriveRead) << "the drive was not read";
  EXPECT_STREQ(store.Count, "");
}

// A heap of a fixed number of bytes, to make the store's allocations fail.
size_t g_budget, g_in_use, g_blocks_left;
// Size of each live block by address, since resizing and freeing are given only the pointer.
std::map<void*, size_t> g_blocks;
void* BudgetAlloc(size_t n) {
  // Two separate limits: the bytes in use, and the number of allocations still granted. A refused
  // request uses up neither, and freeing a block does not give its allocation back.
  if (g_in_use + n > g_budget || g_blocks_left == 0) return nullptr;
  void* p = std::malloc(n);
  g_blocks[p] = n;
  g_in_use += n;
  --g_blocks_left;
  return p;
}
// Counts the old block as returned before it checks the budget, so shrinking works even on a full
// heap. A refusal leaves the old block as it was, and a resize does not use up an allocation.
void* BudgetResize(void* p, size_t n) {
  if (g_in_use - g_blocks[p] + n > g_budget) return nullptr;
  void* q = std::realloc(p, n);
  g_in_use = g_in_use - g_blocks[p] + n;
  // Erase before storing the new size: realloc may return the same address, and the other order
  // would then lose the entry.
  g_blocks.erase(p);
  g_blocks[q] = n;
  return q;
}
// A null pointer changes nothing, as the map gives it size 0 and std::free ignores it.
void BudgetFree(void* p) {
  g_in_use -= g_blocks[p];
  g_blocks.erase(p);
  std::free(p);
}
constexpr DirStoreHeap kBudgetHeap = {BudgetAlloc, BudgetResize, BudgetFree};

TEST_F(DirListingTest, TheStoreTakesWhatTheHeapGives) {
  constexpr size_t kLine = kDirLineSize, kPtr = sizeof(char*);
  // A store of n lines needs n line buffers and n + 1 pointers, the last one for the null at the
  // end of the table. If the line buffers do not fit, 1024 is halved, down to 128. If they fit but
  // the table does not, the lines shrink to (budget - kPtr) / (kLine + kPtr): one byte short of
  // the full 1024 gives 1023.
  struct Case {
    size_t budget, blocks;
    int16_t result;
    uint16_t limit;
  } cases[] = {
      {1 << 20, 2, 0, 1024},
      {1024 * kLine + 1025 * kPtr - 1, 2, 0, uint16_t((1024 * kLine + 1025 * kPtr - 1 - kPtr) / (kLine + kPtr))},
      {1024 * kLine - 1, 2, 0, 512},
      {128 * kLine + 129 * kPtr, 2, 0, 128},
      {128 * kLine + 50, 2, 0, uint16_t((128 * kLine + 50 - kPtr) / (kLine + kPtr))},
      {128 * kLine - 1, 2, -1, 0},  // 64 lines would be too few
      {1 << 20, 1, -1, 0},          // the table never fits
  };
  SetDirStoreHeap(&kBudgetHeap);
  for (const Case& c : cases) {
    g_budget = c.budget;
    g_blocks_left = c.blocks;
    // A local store, so that the fixture's own stays unallocated and TearDown has nothing of this
    // heap to free.
    DirListing d{};
    EXPECT_EQ(DirListingAlloc(&d), c.result) << c.budget;
    EXPECT_EQ(d.Limit, c.limit) << c.budget;
    EXPECT_EQ(d.Lines == nullptr, c.result != 0);
    if (c.result != 0) {
      // This test does not call Boot, so the read has to give up before it asks DOS for anything.
      EXPECT_EQ(DirListingRead(&d, &rec), -2) << "no store, nothing read";
    }
    DirListingFree(&d);
    EXPECT_EQ(g_in_use, 0u) << "nothing kept after a failure or a free";
  }
}

TEST_F(DirListingTest, ASmallStoreKeepsTheDirectories) {
  // File i is i bytes long, so all 300 sizes differ, and the files alone are more than the store
  // can hold.
  for (int i = 0; i < 300; ++i) tmp.File("c/big/f" + std::to_string(i) + ".dat", std::string(size_t(i), 'x'));
  tmp.Dir("c/big/x");
  Boot();
  SetDirStoreHeap(&kBudgetHeap);
  // Room for 128 line buffers but only 50 bytes for their table, so the limit ends up below 128.
  // This must be set up before Read, which would otherwise allocate a full store.
  g_budget = 128 * kDirLineSize + 50;
  g_blocks_left = 2;
  ASSERT_EQ(DirListingAlloc(&store), 0);
  ASSERT_LT(store.Limit, 128);
  store.Sort = FB3_BY_SIZE | FB3_REVERSE | FB3_DIRS_FIRST;
  ASSERT_EQ(Read("C:\\BIG\\*.*"), 0);
  EXPECT_TRUE(store.Cut);
  EXPECT_EQ(rec.DirCount, 2);
  EXPECT_EQ(rec.FileCount + rec.DirCount, store.Limit);
  Lines lines = Entries(store.Table);
  ASSERT_EQ(lines.size(), store.Limit);
  EXPECT_EQ(lines[0].substr(0, 10), "PARENT-DIR");
  EXPECT_EQ(lines[1].substr(0, 1), "X");
  for (size_t i = 3; i < lines.size(); ++i) EXPECT_GE(lines[i - 1].substr(13, 8), lines[i].substr(13, 8));
  for (char** l = store.Table; *l; ++l) {
    ASSERT_GE(*l, store.Lines);
    ASSERT_LE(*l + std::strlen(*l), store.Lines + store.Limit * kDirLineSize);
  }
  EXPECT_TRUE(store.DriveRead);
}

TEST_F(DirListingTest, ListingWritesNothingOnTheHost) {
  // Names that do not fit 8.3, and two that differ only in case and so would share CASE.TXT. All
  // five must still be listed.
  const char* host[] = {"my file.txt", "a.b.c.txt", "\xc3\xbcn\xc3\xaf.txt", "Case.TXT", "case.txt"};
  for (const char* h : host) tmp.File(std::string("c/odd/") + h, "data");
  tmp.Dir("c/odd/sub dir");
  Boot();
  // Taken after Boot, so that a difference can come only from the listing.
  auto before = HostState();
  ASSERT_EQ(Read("C:\\ODD\\*.*"), 0);
  EXPECT_EQ(rec.FileCount, 5);
  EXPECT_EQ(rec.DirCount, 2);
  EXPECT_EQ(HostState(), before);
}
